// Choosing the one receiver the plug-in reports to, and sending it records.

#include <array>
#include <string_view>

#include "include/media/media_records.h"
#include "mediaplugin/wmp_plugin.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"

namespace mediaplugin {

using media::MediaTarget;
using platform::HWND;

namespace {

// Longer than any class name looked for, so that a longer name never compares equal.
constexpr std::size_t kClassNameChars = 64;

bool HasClass(HWND window, std::u16string_view class_name) {
  std::array<char16_t, kClassNameChars> buffer{};
  const int length = platform::GetClassName(window, buffer);
  return length > 0 && std::u16string_view(buffer.data(), static_cast<std::size_t>(length)) == class_name;
}

// The first child of `parent` of that class, compared exactly.
HWND FindChild(HWND parent, std::u16string_view class_name) {
  for (HWND child = platform::GetWindow(parent, platform::GW_CHILD); child;
       child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
    if (HasClass(child, class_name)) {
      return child;
    }
  }
  return HWND();
}

HWND FindHomeEventWindow() {
  const HWND desktop = platform::GetDesktopWindow();
  if (!desktop) {
    return HWND();
  }
  HWND host = FindChild(desktop, media::kHomeHostWindowClass);
  if (!host) {
    host = FindChild(platform::GetWindow(desktop, platform::GW_CHILD), media::kHomeHostWindowClass);
  }
  return host ? FindChild(host, media::kHomeEventWindowClass) : HWND();
}

HWND FindLockScreenWindow() {
  const HWND window = platform::FindWindow(media::kLockScreenWindowClass, {});
  return window && platform::IsWindowVisible(window) ? window : HWND();
}

}  // namespace

void CWmpPlugin::UpdateTargets(bool search) {
  if (busy_ || destroyed_) {
    return;
  }
  const MediaTarget old_kind = target_;
  if (!platform::IsWindow(lock_window_)) {
    lock_window_ = search ? FindLockScreenWindow() : HWND();
  }
  if (!platform::IsWindow(home_window_)) {
    home_window_ = search ? FindHomeEventWindow() : HWND();
  }
  // A live lock screen wins; a new window of the current kind (a receiver started again) is a change
  // too, while the same window again stays silent.
  if (lock_window_) {
    if (target_ != MediaTarget::MEDIA_TARGET_LOCKSCREEN || target_window_ != lock_window_) {
      SwitchTarget(MediaTarget::MEDIA_TARGET_LOCKSCREEN, lock_window_);
    }
  } else if (home_window_) {
    if (target_ != MediaTarget::MEDIA_TARGET_HOME || target_window_ != home_window_) {
      SwitchTarget(MediaTarget::MEDIA_TARGET_HOME, home_window_);
    }
  } else {
    target_ = MediaTarget::MEDIA_TARGET_NONE;
    target_window_ = HWND();
  }
  if (old_kind == MediaTarget::MEDIA_TARGET_NONE && target_ != MediaTarget::MEDIA_TARGET_NONE &&
      State() == media::MediaPlayState::MEDIA_STATE_PLAYING) {
    static_cast<void>(StartPositionTimer());
  }
}

void CWmpPlugin::SwitchTarget(MediaTarget kind, HWND window) {
  busy_ = true;
  NotifyTarget(media::MediaRecordKind::MEDIA_REC_DETACH);
  target_ = kind;
  target_window_ = window;
  // The new target holds no art yet.
  art_name_.reset();
  NotifyTarget(media::MediaRecordKind::MEDIA_REC_ATTACH);
  busy_ = false;
}

void CWmpPlugin::NotifyTarget(media::MediaRecordKind kind) {
  const media::MediaRecordHeader header{sizeof(media::MediaRecordHeader), kind};
  SendToTarget(std::as_bytes(std::span(&header, 1)));
  if (kind == media::MediaRecordKind::MEDIA_REC_ATTACH) {
    PublishState();
  }
}

bool CWmpPlugin::SendToTarget(std::span<const std::byte> record) {
  return target_ != MediaTarget::MEDIA_TARGET_NONE && SendRecord(record, target_window_);
}

bool CWmpPlugin::SendRecord(std::span<const std::byte> record, HWND window) {
  if (destroyed_ || !window || (window != lock_window_ && window != home_window_)) {
    return false;
  }
  platform::COPYDATASTRUCT copy;
  copy.dwData = window == lock_window_ ? media::MEDIA_PLAYER_LOCKSCREEN_COPYDATA_ID : media::MEDIA_PLAYER_COPYDATA_ID;
  copy.cbData = static_cast<platform::DWORD>(record.size());
  copy.lpData = record.data();
  platform::SendMessage(window, platform::WM_COPYDATA, static_cast<platform::WPARAM>(command_window_.Id()),
                        reinterpret_cast<platform::LPARAM>(&copy));
  return true;
}

}  // namespace mediaplugin
