// List events and focus changes: plug-in commands, the expanded views' show animations, the operator bar
// and the page indicators.

#include "framework/core/base/event_result.h"
#include "framework/core/host/image.h"
#include "home/host/navbar/nav_bar.h"
#include "home/host/util/display_style.h"

namespace home {
namespace {

using framework::NavigateCode;
using framework::NavigatePhase;

// Quartz grows a newly shown expanded view from this share of its size.
constexpr float kQuartzStartScale = 0.7F;
constexpr float kHalf = 0.5F;

struct NavigateCommand {
  NavigateCode code;
  NavigatePhase phase;
  PluginCommand command;
};
constexpr NavigateCommand kNavigateCommands[] = {
    {NavigateCode::NAV_ACTION, NavigatePhase::PHASE_BEGIN, PluginCommand::kAction},
    {NavigateCode::NAV_RIGHT, NavigatePhase::PHASE_BEGIN, PluginCommand::kNextPage},
    {NavigateCode::NAV_RIGHT, NavigatePhase::PHASE_END, PluginCommand::kRightReleased},
    {NavigateCode::NAV_LEFT, NavigatePhase::PHASE_BEGIN, PluginCommand::kPreviousPage},
    {NavigateCode::NAV_LEFT, NavigatePhase::PHASE_END, PluginCommand::kLeftReleased},
};

constexpr const char16_t* kIndicatorNames[2][2] = {{u"NPI.Left", u"MPI.Left"}, {u"NPI.Right", u"MPI.Right"}};
constexpr const char16_t* kIndicatorGroups[] = {u"MPI", u"NPI"};

// A plug-in of the focus change with its views.
struct FocusSide {
  platform::RefPtr<IPlugin> plugin;
  platform::RefPtr<framework::CControl> expanded;
  platform::RefPtr<framework::CControl> condensed;
};

platform::HRESULT FetchSide(IHomeFrame* frame, int id, bool with_condensed, FocusSide* side) {
  if (id < 0) {
    return platform::S_OK;
  }
  RETURN_IF_FAILED(frame->GetPlugin(id, &side->plugin));
  RETURN_IF_FAILED(side->plugin->GetView(ViewKind::kExpanded, &side->expanded));
  return with_condensed ? side->plugin->GetView(ViewKind::kCondensed, &side->condensed) : platform::S_OK;
}

float HeightOf(const FocusSide& side) {
  return side.condensed ? static_cast<float>(side.condensed->GetHeight()) : 0;
}

}  // namespace

platform::HRESULT CNavBar::OnNavigate(framework::CBaseListView* sender, NavigateCode code, NavigatePhase phase) {
  if (!sender || !sender->IsKindOf(framework::CListView::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  for (const NavigateCommand& entry : kNavigateCommands) {
    if (entry.code == code && entry.phase == phase) {
      return ForwardCommand(entry.command);
    }
  }
  const bool focus_phase = phase == NavigatePhase::PHASE_BEGIN || phase == NavigatePhase::PHASE_REPEAT ||
                           phase == NavigatePhase::PHASE_MOVE_STARTED || phase == NavigatePhase::PHASE_MOVE_ENDED;
  if (code == NavigateCode::NAV_FOCUS && focus_phase && activation_.keep_page == 0) {
    return ChangeSelection(static_cast<framework::CListView*>(sender), phase);
  }
  return platform::S_OK;
}

platform::HRESULT CNavBar::ChangeSelection(framework::CListView* list, NavigatePhase phase) {
  if (!list) {
    return platform::E_INVALIDARG;
  }
  const int previous = list->GetPreviousFocusRow() * list->GetColumns() + list->GetPreviousFocusColumn();
  const framework::CListViewItem* old_item = list->GetItem(previous);
  const framework::CListViewItem* new_item = list->GetItem(list->GetFocusIndex());
  const int old_id = old_item ? old_item->GetId() : -1;
  const int new_id = new_item ? new_item->GetId() : -1;
  const bool downward = new_id > old_id;
  RETURN_IF_FAILED(MoveOperatorBar(old_id, new_id, phase));

  FocusSide next;
  FocusSide last;
  RETURN_IF_FAILED(FetchSide(frame_, new_id, true, &next));
  RETURN_IF_FAILED(FetchSide(frame_, old_id, false, &last));
  // The old side is left only when it shows another view than the new one.
  const bool leave_old = last.plugin && last.expanded != next.expanded;
  const HostEventArg activation = ActivationArgument();
  switch (phase) {
    case NavigatePhase::PHASE_BEGIN: {
      HideIndicators();
      const bool was_moving = moving_;
      moving_ = !was_moving;
      if (leave_old) {
        RETURN_IF_FAILED(last.plugin->OnHostEvent(HostEvent::kDeactivated, 0));
        RETURN_IF_FAILED(HideView(last.expanded.Get(), true));
      }
      if (next.plugin) {
        RETURN_IF_FAILED(next.plugin->OnHostEvent(HostEvent::kActivated, activation));
        RETURN_IF_FAILED(
            was_moving ? ShowExpandedView(next.expanded.Get(), 0, 0, true, downward)
                       : ShowExpandedView(next.expanded.Get(), kExpandedShowSeconds, HeightOf(next), true, downward));
      }
      return platform::S_OK;
    }
    case NavigatePhase::PHASE_REPEAT:
      HideIndicators();
      if (leave_old) {
        RETURN_IF_FAILED(HideView(last.expanded.Get(), true));
        RETURN_IF_FAILED(last.plugin->OnHostEvent(HostEvent::kDeactivated, 0));
      }
      moving_ = false;
      if (next.plugin) {
        RETURN_IF_FAILED(next.plugin->OnHostEvent(HostEvent::kActivated, activation));
        RETURN_IF_FAILED(ShowExpandedView(next.expanded.Get(), 0, 0, true, downward));
      }
      return platform::S_OK;
    case NavigatePhase::PHASE_MOVE_STARTED:
      moving_ = true;
      HideIndicators();
      if (last.plugin) {
        RETURN_IF_FAILED(HideView(last.expanded.Get(), true));
        RETURN_IF_FAILED(last.plugin->OnHostEvent(HostEvent::kDeactivated, 0));
      }
      return platform::S_OK;
    case NavigatePhase::PHASE_MOVE_ENDED:
      HideIndicators();
      moving_ = false;
      if (next.plugin) {
        RETURN_IF_FAILED(next.plugin->OnHostEvent(HostEvent::kActivated, activation));
        RETURN_IF_FAILED(ShowExpandedView(next.expanded.Get(), kExpandedShowSeconds, HeightOf(next), true, downward));
      }
      return platform::S_OK;
    default:
      return platform::S_OK;
  }
}

platform::HRESULT CNavBar::MoveOperatorBar(int old_id, int new_id, NavigatePhase phase) {
  if (old_id == new_id || !operator_bar_ || (old_id != docked_count_ && new_id != docked_count_)) {
    return platform::S_OK;
  }
  platform::RefPtr<IPlugin> plugin;
  platform::RefPtr<framework::CControl> view;
  RETURN_IF_FAILED(frame_->GetPlugin(docked_count_, &plugin));
  RETURN_IF_FAILED(plugin->GetView(ViewKind::kCondensed, &view));
  const int height = view->GetHeight();
  if (old_id == docked_count_ && operator_bar_->GetVisibility() == 0) {
    RETURN_IF_FAILED(view->SetParent(operator_bar_, framework::ParentGeometry::kKeep));
    RETURN_IF_FAILED(operator_bar_->SetVisibility(1.0F));
    RETURN_IF_FAILED(plugin->OnHostEvent(HostEvent::kRefreshCondensed, 0));
    return list_->AnimateYTo(list_->GetY() + height, kExpandedShowSeconds, 0, framework::AnimationCurve::kSharpOut,
                             nullptr);
  }
  if (new_id == docked_count_ && operator_bar_->GetVisibility() > 0) {
    RETURN_IF_FAILED(operator_bar_->SetVisibility(0));
    if (phase == NavigatePhase::PHASE_REPEAT) {
      return list_->SetY(list_->GetY() - height);
    }
    return list_->AnimateYTo(list_->GetY() - height, kExpandedShowSeconds, 0, framework::AnimationCurve::kSharpOut,
                             nullptr);
  }
  return platform::S_OK;
}

platform::HRESULT CNavBar::HideView(framework::CControl* view, bool stop) {
  if (!view) {
    return platform::S_OK;
  }
  if (stop) {
    RETURN_IF_FAILED(view->StopAllAnimations(framework::StopMode::kEndUnlessSet, false));
  }
  return view->SetVisibility(0);
}

platform::HRESULT CNavBar::ShowExpandedView(framework::CControl* view, float duration, float height, bool stop,
                                            bool downward) {
  if (!view) {
    return platform::S_OK;
  }
  if (stop) {
    RETURN_IF_FAILED(view->StopAllAnimations(framework::StopMode::kEndUnlessSet, false));
  }
  if (duration > 0) {
    return AnimateExpandedView(view, duration, height, downward);
  }
  RETURN_IF_FAILED(view->SetPosition(rest_.x, rest_.y));
  return view->SetVisibility(1.0F);
}

platform::HRESULT CNavBar::AnimateExpandedView(framework::CControl* view, float duration, float height, bool downward) {
  const framework::AnimationCompletion done = framework::MakeDelegate(this, &CNavBar::OnShowAnimationDone);
  constexpr framework::AnimationCurve kCurve = framework::AnimationCurve::kSharpOut;
  if (GetDisplayStyle() != DisplayStyle::kQuartz) {
    const float from_y = downward ? rest_.y + height : rest_.y - height;
    RETURN_IF_FAILED(view->AnimatePosition(rest_.x, from_y, rest_.x, rest_.y, duration, 0, kCurve, nullptr));
    RETURN_IF_FAILED(view->AnimateVisibility(0, 1.0F, duration, 0, kCurve, &done));
  } else {
    const framework::SizeF size = view->GetSize();
    const framework::PointF position = view->GetPosition();
    const framework::SizeF scaled{size.width * kQuartzStartScale, size.height * kQuartzStartScale};
    const framework::PointF start{position.x + ((size.width - scaled.width) * kHalf),
                                  position.y + ((size.height - scaled.height) * kHalf)};
    RETURN_IF_FAILED(view->SetFlags(view->GetFlags() | platform::kLatticeFastScaling));
    RETURN_IF_FAILED(view->AnimatePosition(start.x, start.y, position.x, position.y, duration, 0, kCurve, nullptr));
    RETURN_IF_FAILED(
        view->AnimateSize(scaled.width, scaled.height, size.width, size.height, duration, 0, kCurve, &done));
    RETURN_IF_FAILED(view->SetVisibility(1.0F));
  }
  PlaceIndicators(duration, height, downward);
  return platform::S_OK;
}

platform::HRESULT CNavBar::OnShowAnimationDone() {
  moving_ = false;
  return platform::S_OK;
}

void CNavBar::HideIndicators() {
  for (auto& side : indicators_) {
    for (const platform::RefPtr<framework::CControl>& indicator : side) {
      if (indicator) {
        indicator->StopAllAnimations(framework::StopMode::kEndUnlessSet, false);
        indicator->SetVisibility(0);
      }
    }
  }
}

void CNavBar::PlaceIndicators(float duration, float height, bool downward) {
  const bool slide = duration > 0 && GetDisplayStyle() != DisplayStyle::kQuartz;
  for (int side = 0; side < kSides; ++side) {
    const framework::PointF at = indicator_positions_[side];
    for (const platform::RefPtr<framework::CControl>& indicator : indicators_[side]) {
      if (!indicator) {
        continue;
      }
      if (slide) {
        const float from_y = downward ? at.y + height : at.y - height;
        indicator->AnimatePosition(at.x, from_y, at.x, at.y, duration, 0, framework::AnimationCurve::kSharpOut,
                                   nullptr);
      } else {
        indicator->SetPosition(at.x, at.y);
      }
    }
  }
}

platform::HRESULT CNavBar::BindPageIndicators() {
  if (!focus_) {
    return platform::S_OK;
  }
  for (const char16_t* group : kIndicatorGroups) {
    if (framework::CControl* control = form_->FindDescendant(group)) {
      RETURN_IF_FAILED(control->SetParent(focus_, framework::ParentGeometry::kKeep));
    }
  }
  UnbindIndicators();
  for (int side = 0; side < kSides; ++side) {
    for (int kind = 0; kind < 2; ++kind) {
      if (framework::CControl* found = focus_->FindDescendant(kIndicatorNames[side][kind])) {
        indicators_[side][kind] = platform::RefPtr<framework::CControl>(found);
      }
    }
    // The next-page indicator gives the side's position when it exists.
    const platform::RefPtr<framework::CControl>& anchor =
        indicators_[side][0] ? indicators_[side][0] : indicators_[side][1];
    indicator_positions_[side] = anchor ? anchor->GetPosition() : framework::PointF{};
  }
  if (indicators_[kLeft][0]) {
    indicators_[kLeft][0]->OnSelect().Add(framework::MakeDelegate(this, &CNavBar::OnPreviousPageTap));
  }
  if (indicators_[kRight][0]) {
    indicators_[kRight][0]->OnSelect().Add(framework::MakeDelegate(this, &CNavBar::OnNextPageTap));
  }
  return platform::S_OK;
}

void CNavBar::UnbindIndicators() {
  if (indicators_[kLeft][0]) {
    indicators_[kLeft][0]->OnSelect().Remove(framework::MakeDelegate(this, &CNavBar::OnPreviousPageTap));
  }
  if (indicators_[kRight][0]) {
    indicators_[kRight][0]->OnSelect().Remove(framework::MakeDelegate(this, &CNavBar::OnNextPageTap));
  }
  for (auto& side : indicators_) {
    for (platform::RefPtr<framework::CControl>& indicator : side) {
      indicator.Reset();
    }
  }
}

void CNavBar::OnScreenSizeChanging() {
  UnbindIndicators();
  for (const char16_t* group : kIndicatorGroups) {
    if (framework::CControl* moved = focus_ ? focus_->FindDescendant(group) : nullptr) {
      moved->SetParent(form_.Get(), framework::ParentGeometry::kKeep);
    }
  }
}

platform::HRESULT CNavBar::OnPreviousPageTap(framework::CControl* sender, framework::CEventArgs* /*args*/) {
  if (!sender || !sender->IsKindOf(framework::CImage::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(ForwardCommand(PluginCommand::kPreviousPage));
  RETURN_IF_FAILED(ForwardCommand(PluginCommand::kLeftReleased));
  return framework::EVENT_RESULT_HANDLED;
}

platform::HRESULT CNavBar::OnNextPageTap(framework::CControl* sender, framework::CEventArgs* /*args*/) {
  if (!sender || !sender->IsKindOf(framework::CImage::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(ForwardCommand(PluginCommand::kNextPage));
  RETURN_IF_FAILED(ForwardCommand(PluginCommand::kRightReleased));
  return framework::EVENT_RESULT_HANDLED;
}

}  // namespace home
