#include "mediaplugin/wmp_plugin.h"

#include <new>

#include "mediaplugin/module_count.h"

namespace mediaplugin {

using media::MediaCommand;
using media::MediaPlayState;
using platform::HRESULT;

CWmpPlugin::CWmpPlugin() {
  ResetStateRecord();
  AddModuleObject();
  if (!instance_) {
    instance_ = this;
  }
}

CWmpPlugin::~CWmpPlugin() {
  if (events_point_) {
    static_cast<void>(events_point_->Unadvise(advise_cookie_));
  }
  DestroyCommandWindow();
  RemoveModuleObject();
  events_point_.Reset();
  core_.Reset();
  StopIdleTimer();
  StopPositionTimer();
  if (instance_ == this) {
    instance_ = nullptr;
  }
}

HRESULT CWmpPlugin::New(const platform::IID& iid, void** object) {
  auto* plugin = new (std::nothrow) CWmpPlugin();
  if (!plugin) {
    return platform::E_OUTOFMEMORY;
  }
  const auto hold = platform::RefPtr<CWmpPlugin>::Adopt(plugin);
  RETURN_IF_FAILED(plugin->CreateCommandWindow());
  return plugin->QueryInterface(iid, object);
}

void CWmpPlugin::ResetStateRecord() {
  state_ = media::MediaStateRecord{};
  state_.header = {sizeof(media::MediaStateRecord), media::MediaRecordKind::MEDIA_REC_STATE};
  state_.play_state = MediaPlayState::MEDIA_STATE_NONE;
}

HRESULT CWmpPlugin::SetCore(media::IWMPCore* core) {
  if (core_ && events_point_) {
    static_cast<void>(events_point_->Unadvise(advise_cookie_));
    events_point_.Reset();
    advise_cookie_ = 0;
  }
  core_ = platform::RefPtr<media::IWMPCore>(core);
  if (!core_) {
    return platform::S_OK;
  }
  // Without the player's events the plug-in still answers commands.
  platform::RefPtr<media::IConnectionPointContainer> container;
  platform::RefPtr<media::IConnectionPoint> point;
  if (platform::Succeeded(core_.As(&container)) &&
      platform::Succeeded(container->FindConnectionPoint(platform::IidOf<media::IWMPEvents>(), point.Put())) && point &&
      platform::Succeeded(point->Advise(static_cast<media::IWMPEvents*>(this), &advise_cookie_))) {
    events_point_ = point;
  }
  UpdateTargets(true);
  return platform::S_OK;
}

HRESULT CWmpPlugin::Destroy() {
  StopIdleTimer();
  StopPositionTimer();
  ResetStateRecord();
  PublishState();
  NotifyTarget(media::MediaRecordKind::MEDIA_REC_DETACH);
  target_ = media::MediaTarget::MEDIA_TARGET_NONE;
  target_window_ = platform::HWND();
  destroyed_ = true;
  return platform::S_OK;
}

HRESULT CWmpPlugin::Create(platform::HWND /*parent*/, platform::HWND* /*window*/) {
  return platform::E_NOTIMPL;
}

HRESULT CWmpPlugin::DisplayPropertyPage(platform::HWND /*parent*/) {
  return platform::E_NOTIMPL;
}

HRESULT CWmpPlugin::GetProperty(std::u16string_view /*name*/, platform::VARIANT* /*value*/) {
  return platform::S_OK;
}

HRESULT CWmpPlugin::SetProperty(std::u16string_view /*name*/, const platform::VARIANT* /*value*/) {
  return platform::S_OK;
}

HRESULT CWmpPlugin::TranslateAccelerator(platform::MSG* /*message*/) {
  return platform::S_FALSE;
}

void CWmpPlugin::OpenStateChange(std::int32_t open_state) {
  const auto state = static_cast<media::PlayerOpenState>(open_state);
  if (state == media::PlayerOpenState::kPlaylistOpenNoMedia || state == media::PlayerOpenState::kMediaOpen) {
    PostOwnCommand(MediaCommand::MEDIA_CMD_REFRESH);
  }
}

void CWmpPlugin::CurrentPlaylistChange(std::int32_t /*change*/) {
  PostOwnCommand(MediaCommand::MEDIA_CMD_REFRESH);
}

void CWmpPlugin::MediaError(platform::IUnknown* /*media*/) {
  static_cast<void>(StartIdleTimer());
  state_.play_state = MediaPlayState::MEDIA_STATE_IDLE;
  // Positions go out only while playing.
  StopPositionTimer();
  PublishState();
}

void CWmpPlugin::PlayStateChange(std::int32_t player_state) {
  ApplyPlayerState(static_cast<media::PlayerState>(player_state));
}

}  // namespace mediaplugin
