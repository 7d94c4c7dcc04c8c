// Moving between plug-ins: the keys, the switch in two halves (the old content goes when the column
// starts to move, the new one hangs when it has settled), the one queued step, and the home and end keys.

#include "framework/core/host/perf_sessions.h"
#include "home/host/lumen/lumen_frame.h"
#include "platform/shell/key_orientation.h"
#include "platform/windowing/virtual_keys.h"

namespace home {
namespace {

// WM_KEYDOWN: the key was already down (an auto-repeat), in the high word of lParam.
constexpr platform::LPARAM kKeyWasDownWord = 0x4000;
constexpr unsigned kKeyFlagsShift = 16;

}  // namespace

platform::HRESULT CLumenFrame::HandleKey(platform::UINT virtual_key, bool /*repeat*/) {
  switch (virtual_key) {
    case platform::VK_RETURN:
      return ForwardKeyToPlugin(PluginCommand::kAction);
    case platform::VK_LEFT:
      return ForwardKeyToPlugin(PluginCommand::kPreviousPage);
    case platform::VK_RIGHT:
      return ForwardKeyToPlugin(PluginCommand::kNextPage);
    case platform::VK_UP:
      return sideways_keys_ ? ForwardKeyToPlugin(PluginCommand::kPreviousPage)
                            : RequestNavigate(NavigateDirection::kPrevious);
    case platform::VK_DOWN:
      return sideways_keys_ ? ForwardKeyToPlugin(PluginCommand::kNextPage) : RequestNavigate(NavigateDirection::kNext);
    default:
      return platform::S_OK;
  }
}

platform::HRESULT CLumenFrame::OnDesktopKeyDown(platform::UINT virtual_key, platform::LPARAM lparam) {
  key_repeating_ = ((lparam >> kKeyFlagsShift) & kKeyWasDownWord) != 0;
  if (virtual_key == platform::VK_UP || virtual_key == platform::VK_DOWN) {
    sideways_keys_ = platform::GetKeyOrientation(virtual_key) == platform::KeyOrientation::kTurned;
  }
  return HandleKey(virtual_key, key_repeating_);
}

platform::HRESULT CLumenFrame::OnDesktopKeyUp(platform::UINT virtual_key) {
  switch (virtual_key) {
    case platform::VK_F4:
      return OnHomeOrEndKey(virtual_key);
    case platform::VK_LEFT:
      return ForwardKeyToPlugin(PluginCommand::kLeftReleased);
    case platform::VK_RIGHT:
      return ForwardKeyToPlugin(PluginCommand::kRightReleased);
    case platform::VK_UP:
    case platform::VK_DOWN:
      if (sideways_keys_) {
        return ForwardKeyToPlugin(virtual_key == platform::VK_UP ? PluginCommand::kLeftReleased
                                                                 : PluginCommand::kRightReleased);
      }
      return platform::S_OK;
    default:
      return platform::S_OK;
  }
}

platform::HRESULT CLumenFrame::ForwardKeyToPlugin(PluginCommand command) {
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(GetPlugin(current_, &plugin));
  const platform::CriticalSectionLock lock(move_lock_);
  // During a switch no plug-in has the screen: the key goes nowhere.
  if (moving_) {
    return platform::S_OK;
  }
  return plugin->HandleCommand(command);
}

platform::HRESULT CLumenFrame::ForwardActionToPlugin(PluginCommand action) {
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(GetPlugin(current_, &plugin));
  return plugin->HandleCommand(action);
}

platform::HRESULT CLumenFrame::RequestNavigate(NavigateDirection direction) {
  const platform::CriticalSectionLock lock(move_lock_);
  if (direction != queued_direction_) {
    queued_steps_ = 0;
  }
  if (!moving_) {
    moving_ = true;
    return MoveSelection(direction == NavigateDirection::kPrevious, queued_steps_ > 0);
  }
  // Never more than one step waits.
  if (queued_steps_ == 0) {
    queued_steps_ = 1;
  }
  queued_direction_ = direction;
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::MoveSelection(bool backward, bool continued) {
  const platform::CriticalSectionLock lock(move_lock_);
  int target = -1;
  if (backward && current_ > 0) {
    target = current_ - 1;
  } else if (!backward && plugin_count_ != 0 && current_ + 1 != plugin_count_) {
    target = current_ + 1;
  } else if (!key_repeating_ && plugin_count_ != 0) {
    // A held key stops at either end; a fresh press wraps around.
    target = backward ? plugin_count_ - 1 : 0;
  }
  if (target < 0) {
    return FinishMove();
  }
  framework::BeginHomeScreenMarker(framework::HomeScreenMarker::kPluginSwitching);
  const platform::HRESULT result = StartSwitch(target, continued);
  if (platform::Failed(result)) {
    framework::EndHomeScreenMarker(framework::HomeScreenMarker::kPluginSwitching);
    static_cast<void>(FinishMove());
  }
  return result;
}

platform::HRESULT CLumenFrame::OnActivatePlugin(const platform::CLSID* class_id) {
  if (!class_id) {
    return platform::E_INVALIDARG;
  }
  const platform::CriticalSectionLock lock(move_lock_);
  if (moving_) {
    return platform::S_OK;
  }
  moving_ = true;
  platform::RefPtr<IPlugin> plugin;
  int target = 0;
  platform::HRESULT result = FindPlugin(*class_id, &plugin, &target);
  if (platform::Succeeded(result)) {
    result = StartSwitch(target, false);
  }
  if (platform::Failed(result)) {
    static_cast<void>(FinishMove());
  }
  return result;
}

platform::HRESULT CLumenFrame::StartSwitch(int target, bool continued) {
  RETURN_IF_FAILED(DetachCurrentContent());
  previous_ = current_;
  current_ = target;
  if (root_clock_) {
    RETURN_IF_FAILED(root_clock_->Advance());
  }
  if (!panel_) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(panel_->AnimateSwitch(continued));
  return status_bar_ ? status_bar_->OnPluginSwitched() : platform::S_OK;
}

platform::HRESULT CLumenFrame::CurrentContent(platform::RefPtr<IPlugin>* plugin,
                                              platform::RefPtr<framework::CControl>* content) {
  RETURN_IF_FAILED(GetPlugin(current_, plugin));
  RETURN_IF_FAILED((*plugin)->GetExpandedContent(content));
  if (!*content || !(*content)->Element()) {
    return platform::E_POINTER;
  }
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::DetachCurrentContent() {
  platform::RefPtr<IPlugin> plugin;
  platform::RefPtr<framework::CControl> content;
  RETURN_IF_FAILED(GetPlugin(current_, &plugin));
  // Only the plug-in that was told it is shown is told it is hidden: a step passed over in a run of
  // queued steps heard neither.
  if (current_shown_) {
    current_shown_ = false;
    static_cast<void>(plugin->OnHostEvent(HostEvent::kDeactivated, 0));
  }
  RETURN_IF_FAILED(CurrentContent(&plugin, &content));
  return content->Element()->SetParent(nullptr);
}

platform::HRESULT CLumenFrame::OnPluginSwitchComplete(bool continued) {
  platform::RefPtr<IPlugin> plugin;
  platform::RefPtr<framework::CControl> content;
  platform::HRESULT result = CurrentContent(&plugin, &content);
  if (platform::Succeeded(result)) {
    result = content->Element()->SetParent(stage_.GetElement());
  }
  if (platform::Succeeded(result)) {
    bool queued = false;
    {
      const platform::CriticalSectionLock lock(move_lock_);
      queued = queued_steps_ > 0;
    }
    // A plug-in that a queued step passes straight over is not shown; the ends of the list always are.
    const bool passing = continued && queued && current_ != 0 && current_ != plugin_count_ - 1;
    if (!passing) {
      result = plugin->OnHostEvent(HostEvent::kActivated, 0);
      current_shown_ = platform::Succeeded(result);
    }
  }
  if (platform::Succeeded(result)) {
    result = BringChromeToFront(true);
  }
  static_cast<void>(FinishMove());
  if (pending_key_ == platform::VK_LWIN || pending_key_ == platform::VK_F4) {
    static_cast<void>(HandleHomeOrEndKey(pending_key_));
  }
  framework::EndHomeScreenMarker(framework::HomeScreenMarker::kPluginSwitching);
  return result;
}

platform::HRESULT CLumenFrame::BringChromeToFront(bool with_current_icon) {
  // The element library's one-flag call puts an element in front of its siblings.
  if (panel_ && panel_->Holder().GetElement()) {
    RETURN_IF_FAILED(panel_->Holder().GetElement()->PassThroughD(0, 0));
  }
  if (status_bar_ && status_bar_->Bar().GetElement()) {
    RETURN_IF_FAILED(status_bar_->Bar().GetElement()->PassThroughD(0, 0));
  }
  if (!with_current_icon) {
    return platform::S_OK;
  }
  const CElementHolder* icon = panel_ ? panel_->Icon(current_) : nullptr;
  if (!icon || !icon->GetElement()) {
    return platform::E_POINTER;
  }
  return icon->GetElement()->PassThroughD(0, 0);
}

platform::HRESULT CLumenFrame::FinishMove() {
  const platform::CriticalSectionLock lock(move_lock_);
  const bool stop = queued_steps_ < 1 || key_pending_;
  key_pending_ = false;
  if (stop) {
    moving_ = false;
    queued_steps_ = 0;
    return platform::S_OK;
  }
  --queued_steps_;
  return MoveSelection(queued_direction_ == NavigateDirection::kPrevious, true);
}

platform::HRESULT CLumenFrame::ShowCurrentPlugin(bool keep_page) {
  RETURN_IF_FAILED(BringChromeToFront(false));
  platform::RefPtr<IPlugin> plugin;
  platform::RefPtr<framework::CControl> content;
  RETURN_IF_FAILED(CurrentContent(&plugin, &content));
  RETURN_IF_FAILED(content->Element()->SetParent(stage_.GetElement()));
  ActivationRecord record{keep_page ? 1U : 0U};
  RETURN_IF_FAILED(plugin->OnHostEvent(HostEvent::kActivated, reinterpret_cast<HostEventArg>(&record)));
  current_shown_ = true;
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::OnHomeOrEndKey(platform::UINT virtual_key) {
  {
    const platform::CriticalSectionLock lock(move_lock_);
    if (moving_) {
      key_pending_ = true;
      queued_steps_ = 0;
      pending_key_ = virtual_key;
      return platform::S_OK;
    }
  }
  return HandleHomeOrEndKey(virtual_key);
}

platform::HRESULT CLumenFrame::HandleHomeOrEndKey(platform::UINT virtual_key) {
  pending_key_ = 0;
  platform::RefPtr<IPlugin> first;
  RETURN_IF_FAILED(GetPlugin(0, &first));
  if (current_ != 0) {
    RETURN_IF_FAILED(PostActivatePlugin(&first->GetClassId()));
  }
  if (virtual_key == platform::VK_LWIN) {
    return first->OnHostEvent(HostEvent::kHomeKey, 0);
  }
  RETURN_IF_FAILED(first->OnHostEvent(HostEvent::kEndKey, 0));
  for (const platform::CLSID& class_id : end_key_plugins_) {
    platform::RefPtr<IPlugin> plugin;
    int index = 0;
    RETURN_IF_FAILED(FindPlugin(class_id, &plugin, &index));
    RETURN_IF_FAILED(plugin->HandleCommand(PluginCommand::kEndKey));
  }
  return platform::S_OK;
}

}  // namespace home
