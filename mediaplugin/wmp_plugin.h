#pragma once

// CWmpPlugin: the plug-in the media player creates through the library's class factory. It mirrors the
// player's state to one receiver window, its target (a lock-screen program's window wins over the home
// screen's event window), and carries out the commands that receivers post to its hidden command
// window, in the formats of include/media/media_records.h.
//
// Everything runs on the player's thread: player events, the command window's messages and the two
// thread timers. Records go out by synchronous send, so a receiver may re-enter the command window
// while one is on its way; the busy flag keeps a target switch from nesting. One object serves a
// process: the timer callbacks find it through the process-wide instance, which the first object holds
// until it dies; a second object fails at its command window and leaves the first alone.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "include/media/media_records.h"
#include "include/media/player_interfaces.h"
#include "mediaplugin/xme_memory.h"
#include "platform/base/bstr.h"
#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/windowing/messages.h"

namespace mediaplugin {

class CWmpPlugin final : public platform::ComObject<media::IWMPPluginUI, media::IWMPEvents>, public XmeAllocated {
 public:
  // Makes the object and its command window and hands out `iid`. The window's failure (the platform's
  // last error as an HRESULT) or a refused `iid` destroys the object.
  static platform::HRESULT New(const platform::IID& iid, void** object);

  // Always S_OK. A new core gets the player's events and a target search: a target found gets an
  // attach and the full state.
  platform::HRESULT SetCore(media::IWMPCore* core) override;
  platform::HRESULT Create(platform::HWND parent, platform::HWND* window) override;
  // The player unloads the plug-in: timers stop, the target gets the state "none" and a detach, and
  // nothing more is sent.
  platform::HRESULT Destroy() override;
  platform::HRESULT DisplayPropertyPage(platform::HWND parent) override;
  platform::HRESULT GetProperty(std::u16string_view name, platform::VARIANT* value) override;
  platform::HRESULT SetProperty(std::u16string_view name, const platform::VARIANT* value) override;
  platform::HRESULT TranslateAccelerator(platform::MSG* message) override;

  void OpenStateChange(std::int32_t open_state) override;
  void PlayStateChange(std::int32_t player_state) override;
  void CurrentPlaylistChange(std::int32_t change) override;
  void MediaError(platform::IUnknown* media) override;

 private:
  CWmpPlugin();
  ~CWmpPlugin() override;

  // Command window (command_window.cpp).
  platform::HRESULT CreateCommandWindow();
  void DestroyCommandWindow();
  static platform::LRESULT CommandWindowProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                             platform::LPARAM lparam);
  platform::HRESULT HandleCommand(media::MediaCommand command, platform::WPARAM wparam, platform::LPARAM lparam);
  platform::HRESULT Register(platform::WPARAM kind, platform::LPARAM window);
  platform::HRESULT Skip(bool forward);
  void PostOwnCommand(media::MediaCommand command);

  // Targets (targets.cpp).
  void UpdateTargets(bool search);
  void SwitchTarget(media::MediaTarget kind, platform::HWND window);
  void NotifyTarget(media::MediaRecordKind kind);
  bool SendRecord(std::span<const std::byte> record, platform::HWND window);
  bool SendToTarget(std::span<const std::byte> record);

  // Records (publishing.cpp).
  void PublishState();
  void PublishPosition();
  void SendItem(std::int32_t index, media::MediaRecordKind kind);
  void SendItemRecord(std::span<std::byte> record, media::MediaItemInfo& info);
  platform::HRESULT SendControls();

  // Playback (playback.cpp).
  void Play(media::MediaCommand command, std::int32_t index);
  void PlayCurrentMedia(std::int32_t index);
  void PlayLibrary();
  void ApplyPlayerState(media::PlayerState player_state);

  // Timers (plugin_timers.cpp).
  platform::HRESULT StartPositionTimer();
  void StopPositionTimer();
  platform::HRESULT StartIdleTimer();
  void StopIdleTimer();
  static void OnPositionTimer(platform::HWND window, platform::UINT message, platform::UINT_PTR id,
                              platform::DWORD tick_count);
  static void OnIdleTimer(platform::HWND window, platform::UINT message, platform::UINT_PTR id,
                          platform::DWORD tick_count);

  void ResetStateRecord();
  media::MediaPlayState State() const { return state_.play_state; }

  platform::HWND command_window_;
  platform::HWND home_window_;
  platform::HWND lock_window_;
  media::MediaTarget target_ = media::MediaTarget::MEDIA_TARGET_NONE;
  // The window that got the current target's attach; none with kind kNone.
  platform::HWND target_window_;
  platform::RefPtr<media::IWMPCore> core_;
  platform::RefPtr<media::IConnectionPoint> events_point_;
  std::uint32_t advise_cookie_ = 0;
  // Kept in the form in which it is sent.
  media::MediaStateRecord state_;
  platform::UINT_PTR idle_timer_ = 0;
  platform::UINT_PTR position_timer_ = 0;
  // The player's name of the item whose art went out with the last state record, for the current target.
  std::optional<std::u16string> art_name_;
  bool busy_ = false;
  // After Destroy: no target, nothing more is sent.
  bool destroyed_ = false;

  // The object the timer callbacks reach: the first one made, until it dies.
  static inline constinit CWmpPlugin* instance_ = nullptr;
};

}  // namespace mediaplugin
