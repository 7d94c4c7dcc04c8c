// The plug-in's two thread timers: positions while playing, and the wait before an empty stop turns
// into idle. Their callbacks find the plug-in through the process-wide instance and do nothing without
// one.

#include "mediaplugin/wmp_plugin.h"
#include "platform/windowing/timers.h"

namespace mediaplugin {
namespace {

constexpr platform::DWORD kPositionPeriodMs = 250;
constexpr platform::DWORD kIdleDelayMs = 2000;

}  // namespace

platform::HRESULT CWmpPlugin::StartPositionTimer() {
  StopPositionTimer();
  position_timer_ = platform::SetTimer(platform::HWND(), 0, kPositionPeriodMs, &OnPositionTimer);
  return position_timer_ ? platform::S_OK : platform::E_FAIL;
}

void CWmpPlugin::StopPositionTimer() {
  if (position_timer_) {
    static_cast<void>(platform::KillTimer(platform::HWND(), position_timer_));
    position_timer_ = 0;
  }
}

platform::HRESULT CWmpPlugin::StartIdleTimer() {
  StopIdleTimer();
  if (State() == media::MediaPlayState::MEDIA_STATE_IDLE) {
    return platform::S_OK;
  }
  idle_timer_ = platform::SetTimer(platform::HWND(), 0, kIdleDelayMs, &OnIdleTimer);
  return idle_timer_ ? platform::S_OK : platform::E_FAIL;
}

void CWmpPlugin::StopIdleTimer() {
  if (idle_timer_) {
    static_cast<void>(platform::KillTimer(platform::HWND(), idle_timer_));
    idle_timer_ = 0;
  }
}

void CWmpPlugin::OnPositionTimer(platform::HWND /*window*/, platform::UINT /*message*/, platform::UINT_PTR id,
                                 platform::DWORD /*tick_count*/) {
  CWmpPlugin* plugin = instance_;
  if (!plugin || plugin->position_timer_ != id) {
    return;
  }
  const platform::RefPtr<CWmpPlugin> hold(plugin);
  plugin->PublishPosition();
}

void CWmpPlugin::OnIdleTimer(platform::HWND /*window*/, platform::UINT /*message*/, platform::UINT_PTR id,
                             platform::DWORD /*tick_count*/) {
  CWmpPlugin* plugin = instance_;
  if (!plugin || plugin->idle_timer_ != id) {
    return;
  }
  const platform::RefPtr<CWmpPlugin> hold(plugin);
  plugin->StopIdleTimer();
  if (plugin->State() != media::MediaPlayState::MEDIA_STATE_IDLE) {
    plugin->state_.play_state = media::MediaPlayState::MEDIA_STATE_IDLE;
    plugin->StopPositionTimer();
    plugin->PublishState();
  }
}

}  // namespace mediaplugin
