// CPlugin: host events, commands, view refreshes and the model's requests.

#include "framework/core/host/perf_sessions.h"
#include "home/plugins/plugin_base.h"
#include "include/home/home_frame.h"

namespace home {

int CPlugin::PageCount() const {
  return model_ ? model_->GetCount(CountKind::kPages) : 0;
}

// Marks the expanded view active and clears the updated mark before the checks, so both hold even
// when this returns E_UNEXPECTED. The page is moved only if there are pages and the record does
// not ask to keep the current one: keep_page 1 leaves the position alone, while 0 or a null record
// applies the reset settings.
platform::HRESULT CPlugin::OnActivated(HostEventArg argument) {
  expanded_active_ = true;
  ClearUpdated();
  if (!model_ || !expanded_view_) {
    return platform::E_UNEXPECTED;
  }
  const auto* record = reinterpret_cast<const ActivationRecord*>(argument);
  if (PageCount() > 0 && (!record || record->keep_page == 0)) {
    // Going to the first page wins when both settings are on; with neither, the current page
    // stays.
    if (expanded_settings_.reset_to_first_page != 0) {
      RETURN_IF_FAILED(model_->SetCurrentPage(0, PositionMode::kAbsolute));
    } else if (expanded_settings_.reset_to_first_new_page != 0) {
      RETURN_IF_FAILED(model_->SetCurrentPage(0, PositionMode::kFirstNew));
    }
  }
  return expanded_view_->ShowPage(model_.Get(), expanded_settings_.show_transition, ViewKind::kExpanded);
}

platform::HRESULT CPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  switch (event) {
    case HostEvent::kActivated:
      return OnActivated(argument);
    case HostEvent::kDeactivated:
      // Cleared even without a view, as RefreshViews reads it to decide whether to draw the
      // expanded page.
      expanded_active_ = false;
      return expanded_view_ ? expanded_view_->OnPluginEvent(event, argument) : platform::S_OK;
    case HostEvent::kRefreshCondensed:
      return condensed_view_
                 ? condensed_view_->ShowPage(model_.Get(), condensed_settings_.show_transition, ViewKind::kCondensed)
                 : platform::S_OK;
    case HostEvent::kCondensedRowEvent:
      return condensed_view_ ? condensed_view_->OnPluginEvent(event, argument) : platform::S_OK;
    case HostEvent::kLayoutChanged:
      // The condensed view hears of the change first, and its failure keeps the event from the
      // expanded view.
      if (condensed_view_) {
        RETURN_IF_FAILED(condensed_view_->OnPluginEvent(event, argument));
      }
      return expanded_view_ ? expanded_view_->OnPluginEvent(event, argument) : platform::S_OK;
    case HostEvent::kFrameActivation:
      // A null argument leaves frame_active_ as it was; the view still gets the event.
      if (const auto* record = reinterpret_cast<const FrameActivationRecord*>(argument)) {
        frame_active_ = record->active;
      }
      return expanded_view_ ? expanded_view_->OnPluginEvent(event, argument) : platform::S_OK;
    case HostEvent::kLockChanged:
    case HostEvent::kEndKey:
    case HostEvent::kHeldRefresh:
    case HostEvent::kPowerChanged:
      return expanded_view_ ? expanded_view_->OnPluginEvent(event, argument) : platform::S_OK;
    default:
      return platform::S_OK;
  }
}

platform::HRESULT CPlugin::MovePageWithMarker(bool backward) {
  framework::BeginHomeScreenMarker(framework::HomeScreenMarker::kPageSwitching);
  const platform::HRESULT hr = MovePage(backward);
  if (platform::Succeeded(hr)) {
    framework::EndHomeScreenMarker(framework::HomeScreenMarker::kPageSwitching);
  }
  return hr;
}

// Acts on the current page, which is what a relative offset of 0 selects. The cast relies on
// PageAction using the same numeric values as the four commands that HandleCommand sends here.
platform::HRESULT CPlugin::DoPageAction(PluginCommand command) {
  if (!model_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(model_->GetPage(0, PositionMode::kRelative, &page));
  return page->DoAction(static_cast<PageAction>(command));
}

platform::HRESULT CPlugin::HandleCommand(PluginCommand command) {
  switch (command) {
    case PluginCommand::kPreviousPage:
      return MovePageWithMarker(true);
    case PluginCommand::kNextPage:
      return MovePageWithMarker(false);
    case PluginCommand::kAction:
    case PluginCommand::kSoftKey2:
    case PluginCommand::kTalk:
    case PluginCommand::kEndKey:
      return DoPageAction(command);
    case PluginCommand::kLeftReleased:
    case PluginCommand::kRightReleased:
      // The release of either key ends the repeat, with or without a model.
      key_repeating_ = false;
      return platform::S_OK;
  }
  return platform::E_NOTIMPL;
}

// Draws the condensed view first, then the expanded one if it is active. With kBoth and an
// inactive expanded view, the condensed page is drawn and the result is S_FALSE, a success code
// for the part left out. A condensed failure returns before the expanded view is reached.
platform::HRESULT CPlugin::RefreshViews(RefreshKind kind) {
  if (!model_) {
    return platform::S_OK;
  }
  platform::HRESULT hr = platform::S_OK;
  if ((kind == RefreshKind::kBoth || kind == RefreshKind::kCondensed) && condensed_view_) {
    hr = condensed_view_->ShowPage(model_.Get(), condensed_settings_.show_transition, ViewKind::kCondensed);
    RETURN_IF_FAILED(hr);
  }
  if (kind == RefreshKind::kCondensed) {
    return hr;
  }
  if (kind != RefreshKind::kBoth && kind != RefreshKind::kExpanded) {
    return platform::S_OK;
  }
  if (!expanded_active_ || !expanded_view_) {
    return platform::S_FALSE;
  }
  return expanded_view_->ShowPage(model_.Get(), ViewTransition::kModelRefresh, ViewKind::kExpanded);
}

void CPlugin::OnTimer(TimerId id, TimerArgument argument) {
  // A request may fire after the model was dropped (a failed or finished Initialize): nothing to relay.
  if (!model_) {
    return;
  }
  // The model is asked first, since a timer it claims must not reach the views. An id it does not
  // claim goes to both views, so each has to recognise its own.
  if (model_->TakeNotifyFrameTimer(id)) {
    if (frame_) {
      static_cast<void>(frame_->PostPluginUpdate(&GetClassId(), PluginUpdateKind::kStateChanged));
    }
    return;
  }
  if (model_->TakeRefreshTimer(id)) {
    // The timer's argument carries the refresh kind, so whoever starts this timer must pass a
    // RefreshKind value.
    static_cast<void>(RefreshViews(static_cast<RefreshKind>(argument)));
    return;
  }
  if (expanded_view_) {
    expanded_view_->OnTimer(id, argument);
  }
  if (condensed_view_) {
    condensed_view_->OnTimer(id, argument);
  }
}

}  // namespace home
