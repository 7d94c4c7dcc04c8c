// The player source's elapsed time: a watch on the player's "Elapsed" value, turned into elapsed-time
// records for the sinks whenever the whole seconds change.

#include <array>

#include "home/host/events/player_source.h"
#include "home/host/util/text_format.h"
#include "include/media/media_records.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr platform::DWORD kMillisecondsPerSecond = 1000;

}  // namespace

platform::HRESULT CPlayerSource::StartWatch() {
  platform::RefPtr<IRegistryNotifier> notifier;
  if (!manager_) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(manager_->QueryInterface(platform::IidOf<IRegistryNotifier>(), notifier.PutVoid()));
  WatchCookie cookie = 0;
  const platform::HRESULT result = notifier->Register(static_cast<IRegistrySink*>(this), platform::HKEY_CURRENT_USER,
                                                      media::kPlayerStateKey, media::kElapsedValue, &cookie);
  // A cookie of 0 stands for "no watch", so after a failed registration the next StartElapsedWatch
  // tries again.
  elapsed_cookie_ = platform::Succeeded(result) ? cookie : 0;
  return result;
}

void CPlayerSource::EndWatch() {
  const WatchCookie cookie = elapsed_cookie_;
  // Cleared before unregistering, so a change reported meanwhile no longer matches in
  // OnRegistryChange, and a second EndWatch finds nothing to do.
  elapsed_cookie_ = 0;
  platform::RefPtr<IRegistryNotifier> notifier;
  if (cookie != 0 && manager_ &&
      platform::Succeeded(manager_->QueryInterface(platform::IidOf<IRegistryNotifier>(), notifier.PutVoid()))) {
    static_cast<void>(notifier->Unregister(static_cast<IRegistrySink*>(this), cookie));
  }
}

void CPlayerSource::OnRegistryChange(WatchCookie cookie) {
  if (cookie != 0 && cookie == elapsed_cookie_) {
    OnElapsedChanged();
  }
}

void CPlayerSource::OnElapsedChanged() {
  platform::DWORD elapsed_ms = 0;
  // Reads through the key that Connect opened. A value that cannot be read counts as 0 ms.
  if (platform::Failed(platform::RegistryGetDWORD(state_key_.Get(), {}, media::kElapsedValue, &elapsed_ms))) {
    elapsed_ms = 0;
  }
  // The division drops the fraction: 61000 to 61999 ms all give 61, so changes within that second
  // produce no record.
  const platform::DWORD seconds = elapsed_ms / kMillisecondsPerSecond;
  if (seconds == last_elapsed_seconds_) {
    return;
  }
  // Remembered before formatting, so a time that cannot be formatted is not tried again until the
  // second changes.
  last_elapsed_seconds_ = seconds;
  std::array<char16_t, kElapsedTextChars> text{};
  if (platform::Failed(FormatElapsedTime(seconds, text))) {
    return;
  }
  media::MediaElapsedRecord record;
  record.header = {sizeof(record), media::MediaRecordKind::MEDIA_REC_ELAPSED};
  // The text lives on this stack frame. Deliver calls the sinks before it returns, so the pointer
  // holds only during their call and a sink must copy what it keeps.
  record.text = text.data();
  Deliver(sizeof(record), &record);
}

}  // namespace home
