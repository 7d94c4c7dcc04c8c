/*
 * Carries records from the player to the sinks and commands from the home screen to the player's
 * command window. Connect comes first, as it supplies the manager, the event window and the state
 * key that the rest relies on. Outside records are checked in OnPlayerRecord and then passed to
 * Deliver, which the elapsed-time code calls directly. One registry watch serves all sinks that
 * want elapsed time, and watch_count_ decides when it ends.
 */
#include "home/host/events/player_source.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "include/media/media_records.h"
#include "platform/registry/registry.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_tree.h"

namespace home {
namespace {

using media::MediaCommand;
using platform::HRESULT;

// Longer than the command window's class name, so that a longer name never compares equal.
constexpr std::size_t kClassNameChars = 260;

constexpr platform::UINT CommandId(MediaCommand command) {
  return static_cast<platform::UINT>(command);
}

}  // namespace

platform::RefPtr<CPlayerSource> CPlayerSource::New() {
  return platform::RefPtr<CPlayerSource>::Adopt(new CPlayerSource());
}

HRESULT CPlayerSource::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  return manager_ ? manager_->QueryInterface(iid, object) : platform::E_NOINTERFACE;
}

// Takes no lock itself; its callers already hold lock_.
bool CPlayerSource::IsSubscribed(IPlayerSink* sink) const {
  return std::any_of(sinks_.begin(), sinks_.end(), [sink](const auto& entry) { return entry.Get() == sink; });
}

HRESULT CPlayerSource::AddSink(IPlayerSink* sink) {
  const platform::CriticalSectionLock hold(lock_);
  // Refusing duplicates means that Deliver calls a sink once per record and that one RemoveSink
  // takes it out completely.
  if (!sink || IsSubscribed(sink)) {
    return platform::E_INVALIDARG;
  }
  sinks_.emplace_back(sink);
  return kSinkAdded;
}

HRESULT CPlayerSource::RemoveSink(IPlayerSink* sink) {
  const platform::CriticalSectionLock hold(lock_);
  const auto found =
      std::find_if(sinks_.begin(), sinks_.end(), [sink](const auto& entry) { return entry.Get() == sink; });
  if (!sink || found == sinks_.end()) {
    return platform::E_INVALIDARG;
  }
  // The watch count is left as it is, so a sink that started the elapsed watch must stop it before
  // this call: StopElapsedWatch refuses a sink that is no longer listed.
  sinks_.erase(found);
  return platform::S_OK;
}

// The watch itself is started and ended outside the lock: the event manager calls Deliver, which takes
// the lock, while it holds its own watch lock.
HRESULT CPlayerSource::StartElapsedWatch(IPlayerSink* sink) {
  {
    const platform::CriticalSectionLock hold(lock_);
    if (!sink || !IsSubscribed(sink)) {
      return platform::E_INVALIDARG;
    }
    // Counts calls, not sinks: a sink that starts twice must stop twice.
    ++watch_count_;
  }
  return elapsed_cookie_ ? platform::S_OK : StartWatch();
}

HRESULT CPlayerSource::StopElapsedWatch(IPlayerSink* sink) {
  bool last = false;
  {
    const platform::CriticalSectionLock hold(lock_);
    if (!sink || !IsSubscribed(sink)) {
      return platform::E_INVALIDARG;
    }
    // The count is unsigned and must not drop below 0. A surplus stop leaves it at 0 and goes on
    // to EndWatch, which does nothing without a cookie.
    if (watch_count_ > 0) {
      --watch_count_;
    }
    last = watch_count_ == 0;
  }
  if (last) {
    EndWatch();
  }
  return platform::S_OK;
}

platform::HWND CPlayerSource::FindCommandWindow() {
  if (command_window_) {
    std::array<char16_t, kClassNameChars> name{};
    const int length = platform::GetClassName(command_window_, name);
    // The cached handle may belong to a window that has since been destroyed, or to another one
    // that reuses the handle, so its class name is checked before each use. On a mismatch the
    // search below replaces it.
    if (length > 0 &&
        std::u16string_view(name.data(), static_cast<std::size_t>(length)) == media::kCommandWindowClass) {
      return command_window_;
    }
  }
  command_window_ = platform::FindWindow(media::kCommandWindowClass, media::kCommandWindowTitle);
  return command_window_;
}

HRESULT CPlayerSource::SendCommand(platform::UINT command, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (command == CommandId(MediaCommand::MEDIA_CMD_REGISTER)) {
    wparam = static_cast<platform::WPARAM>(media::MediaTarget::MEDIA_TARGET_HOME);
  }
  const platform::HWND window = FindCommandWindow();
  if (!window) {
    return platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND);
  }
  // Posting does not wait, so S_OK means that the command was queued, not that the player has
  // carried it out.
  return platform::PostMessage(window, command, wparam, lparam) ? platform::S_OK : platform::E_FAIL;
}

HRESULT CPlayerSource::Connect(platform::IUnknown* manager, platform::HWND event_window) {
  manager_ = manager;
  event_window_ = event_window;
  // A player that is not running yet is no problem: its attach record makes OnPlayerRecord
  // register the window again.
  static_cast<void>(SendCommand(CommandId(MediaCommand::MEDIA_CMD_REGISTER), 0, event_window_.Id()));
  const platform::LONG error =
      platform::RegCreateKeyEx(platform::HKEY_CURRENT_USER, media::kPlayerStateKey, platform::REG_OPTION_VOLATILE,
                               platform::KEY_ALL_ACCESS, state_key_.Put(), nullptr);
  return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
}

void CPlayerSource::Disconnect() {
  // Must come before manager_ is cleared, because EndWatch gets the notifier through it.
  EndWatch();
  std::vector<platform::RefPtr<IPlayerSink>> released;
  {
    const platform::CriticalSectionLock hold(lock_);
    // The sinks are moved out under the lock but released only when the method returns, so a sink
    // that calls back while being released finds an empty list and a free lock.
    released.swap(sinks_);
  }
  static_cast<void>(SendCommand(CommandId(MediaCommand::MEDIA_CMD_REGISTER), 0, 0));
  // The manager may go before the sinks let go of the source.
  manager_ = nullptr;
}

HRESULT CPlayerSource::OnPlayerRecord(std::uint32_t size, const void* record) {
  if (!record) {
    return platform::E_POINTER;
  }
  media::MediaRecordHeader header;
  // The size must cover a whole header before one is read. The header is copied out, so `record`
  // need not be aligned.
  if (size < sizeof(header)) {
    return platform::E_INVALIDARG;
  }
  std::memcpy(&header, record, sizeof(header));
  // An elapsed record carries a pointer into this process: only this source may make one.
  if (header.size != size || header.kind == media::MediaRecordKind::MEDIA_REC_ELAPSED) {
    return platform::E_INVALIDARG;
  }
  if (header.kind == media::MediaRecordKind::MEDIA_REC_ATTACH) {
    static_cast<void>(SendCommand(CommandId(MediaCommand::MEDIA_CMD_REGISTER), 0, event_window_.Id()));
  } else if (header.kind == media::MediaRecordKind::MEDIA_REC_DETACH) {
    // Forgets the window of the departing player, so the next command searches afresh. Attach and
    // detach records still go on to the sinks.
    command_window_ = platform::HWND();
  }
  Deliver(size, record);
  return platform::S_OK;
}

void CPlayerSource::Deliver(std::uint32_t size, const void* record) {
  std::vector<platform::RefPtr<IPlayerSink>> sinks;
  {
    const platform::CriticalSectionLock hold(lock_);
    // The copy also holds references, so a sink removed during the walk stays alive and still gets
    // this record. The calls run without the lock, which lets sinks call back into the source.
    sinks = sinks_;
  }
  for (const auto& sink : sinks) {
    static_cast<void>(sink->OnPlayerEvent(size, record));
  }
}

}  // namespace home
