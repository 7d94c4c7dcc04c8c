#include "home/plugins/music/music_plugin.h"

#include "platform/clock/tick_count.h"

namespace home {
namespace {

constexpr char16_t kMusicPluginName[] = u"Music";
// Stepping needs a neighbour.
constexpr int kTracksToStep = 2;

}  // namespace

platform::RefPtr<IPlugin> CMusicPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CMusicPlugin());
}

CMusicPlugin::CMusicPlugin() : CPlugin(&kMusicPluginId, kMusicPluginName) {}

platform::HRESULT CMusicPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  platform::RefPtr<CMusic> music = CMusic::Create(this);
  if (!music) {
    return platform::E_OUTOFMEMORY;
  }
  *model = std::move(music);
  return platform::S_OK;
}

platform::HRESULT CMusicPlugin::Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                                           CRegistryKey* key) {
  RETURN_IF_FAILED(CPlugin::Initialize(frame, host, container, key));
  refresh_transition_ = ExpandedSettings().show_transition;
  ExpandedSettings().reset_to_first_page = 0;
  if (!ExpandedView() || platform::Failed(ExpandedView()->QueryInterface(
                             IElapsedTimeView::kIid, reinterpret_cast<void**>(elapsed_view_.Put())))) {
    return platform::E_NOINTERFACE;
  }
  return platform::S_OK;
}

platform::HRESULT CMusicPlugin::Uninitialize() {
  elapsed_view_.Reset();
  return CPlugin::Uninitialize();
}

platform::HRESULT CMusicPlugin::OnActivated() {
  RETURN_IF_FAILED(Music()->RefreshFromPlayer());
  return Music()->ResumeElapsedWatch();
}

platform::HRESULT CMusicPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  refresh_transition_ = ExpandedSettings().show_transition;
  if (!Music()) {
    return CPlugin::OnHostEvent(event, argument);
  }
  switch (event) {
    case HostEvent::kActivated:
      RETURN_IF_FAILED(CPlugin::OnHostEvent(event, argument));
      return OnActivated();
    case HostEvent::kHeldRefresh:
      // A refresh held back during an animation is an activation without its record.
      RETURN_IF_FAILED(CPlugin::OnHostEvent(HostEvent::kActivated, 0));
      return OnActivated();
    case HostEvent::kDeactivated:
      RETURN_IF_FAILED(CPlugin::OnHostEvent(event, argument));
      return Music()->PauseElapsedWatch();
    case HostEvent::kFrameActivation:
      RETURN_IF_FAILED(CPlugin::OnHostEvent(event, argument));
      if (!IsFrameActive()) {
        return platform::S_OK;
      }
      refresh_transition_ = ViewTransition::kModelRefresh;
      return Music()->RefreshFromPlayer();
    default:
      return CPlugin::OnHostEvent(event, argument);
  }
}

platform::HRESULT CMusicPlugin::HandleCommand(PluginCommand command) {
  if (command == PluginCommand::kLeftReleased || command == PluginCommand::kRightReleased) {
    key_repeating_ = false;
  }
  if (!Music()) {
    return CPlugin::HandleCommand(command);
  }
  int running = 0;
  RETURN_IF_FAILED(Music()->EnsurePlayerRunning(&running));
  if (running == 0) {
    return platform::E_FAIL;
  }
  if (command != PluginCommand::kAction && command != PluginCommand::kSoftKey2) {
    return CPlugin::HandleCommand(command);
  }
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(Music()->GetDefaultPage(&page));
  return page->DoAction(static_cast<PageAction>(command));
}

platform::HRESULT CMusicPlugin::MovePage(bool backward) {
  if (!Music()) {
    return platform::E_UNEXPECTED;
  }
  const platform::DWORD now = platform::GetTickCount();
  if (key_repeating_ && now - last_move_tick_ < kKeyRepeatDebounceMs) {
    return platform::S_FALSE;
  }
  platform::HRESULT hr = platform::S_OK;
  if (Music()->PlaylistCount() >= kTracksToStep) {
    const bool repeating = key_repeating_ || (Frame() && Frame()->IsKeyRepeating());
    hr = Music()->StepPage(backward, repeating);
  }
  key_repeating_ = true;
  last_move_tick_ = now;
  return hr;
}

platform::HRESULT CMusicPlugin::RefreshViews(RefreshKind kind) {
  if (!Model()) {
    return platform::S_OK;
  }
  // The refresh the step lock waited for has come.
  Music()->EndStepLock();
  if ((kind == RefreshKind::kBoth || kind == RefreshKind::kCondensed) && CondensedView()) {
    RETURN_IF_FAILED(CondensedView()->ShowPage(Model(), CondensedSettings().show_transition, ViewKind::kCondensed));
  }
  if (kind == RefreshKind::kCondensed) {
    return platform::S_OK;
  }
  if (!IsExpandedActive() || !ExpandedView()) {
    return platform::S_FALSE;
  }
  if (release_page_) {
    release_page_ = false;
    ExpandedView()->ReleaseCurrentPage();
  }
  return ExpandedView()->ShowPage(Model(), refresh_transition_, ViewKind::kExpanded);
}

void CMusicPlugin::SetTransition(MusicTransition kind) {
  switch (kind) {
    case MusicTransition::kShow:
      refresh_transition_ = ExpandedSettings().show_transition;
      return;
    case MusicTransition::kPrevious:
      refresh_transition_ = ExpandedSettings().previous_transition;
      return;
    case MusicTransition::kNext:
      refresh_transition_ = ExpandedSettings().next_transition;
      return;
    case MusicTransition::kRefresh:
      refresh_transition_ = ViewTransition::kModelRefresh;
      return;
  }
}

void CMusicPlugin::SetElapsedTime(const char16_t* text) {
  if (elapsed_view_) {
    elapsed_view_->SetElapsedTime(text);
  }
}

void CMusicPlugin::OnTimer(TimerId id, TimerArgument argument) {
  if (Music() && Music()->TakeStepTimer(id)) {
    return;
  }
  if (Music() && Music()->TakeDelayedRefreshTimer(id)) {
    Music()->SendPendingRefresh();
    return;
  }
  CPlugin::OnTimer(id, argument);
}

}  // namespace home
