// What reaches the frame on its form window: plug-in updates, lock and power changes and activation.

#include <array>

#include "framework/core/host/perf_sessions.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/navbar/shell_takeover.h"
#include "platform/graphics/device_context.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"

namespace home {
namespace {

constexpr char16_t kStartMenuClass[] = u"MSSTARTMENU";

// The hook's answer for a frame message: 1 when the operation succeeded.
platform::LRESULT Answer(platform::HRESULT result, bool* handled) {
  *handled = platform::Succeeded(result);
  return *handled ? 1 : 0;
}

}  // namespace

platform::LRESULT CNavBarFrame::HandleMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                              platform::LPARAM lparam, bool* handled) {
  // The window exists before its first form.
  if (form_) {
    const platform::LRESULT result = form_->OnWindowMessage(window, message, wparam, lparam);
    if (result != 0) {
      *handled = true;
      return result;
    }
  }
  switch (message) {
    case platform::WM_WINDOWPOSCHANGED:
      if (canvas_) {
        canvas_->StopAllAnimations(framework::StopMode::kComplete, true);
      }
      return 0;
    case WM_FRAME_PLUGIN_UPDATE:
      return Answer(
          OnPluginUpdate(reinterpret_cast<const platform::CLSID*>(wparam), static_cast<PluginUpdateKind>(lparam)),
          handled);
    case WM_FRAME_LOCK_CHANGED:
      return Answer(OnLockStateChanged(static_cast<std::uint32_t>(wparam)), handled);
    case WM_FRAME_POWER_CHANGED:
      return Answer(OnPowerStateChanged(static_cast<std::uint32_t>(wparam)), handled);
    default:
      return 0;
  }
}

platform::HRESULT CNavBarFrame::OnPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) {
  if (!class_id) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<IPlugin> plugin;
  int index = 0;
  RETURN_IF_FAILED(FindPlugin(*class_id, &plugin, &index));
  switch (kind) {
    case PluginUpdateKind::kIconChanged:
      return platform::S_OK;
    case PluginUpdateKind::kRefreshRequest:
      if (!IsLocked() && active_ && NavBar()) {
        return NavBar()->NotifyCurrentPluginUpdate(index);
      }
      return platform::S_OK;
    default:
      plugin->MarkUpdated();
      return platform::S_OK;
  }
}

platform::HRESULT CNavBarFrame::OnLockStateChanged(std::uint32_t lock) {
  const bool was_locked = IsLocked();
  lock_value_ = lock;
  if (IsLocked() != was_locked && NavBar()) {
    return NavBar()->OnLockChanged(IsLocked());
  }
  return platform::S_OK;
}

platform::HRESULT CNavBarFrame::OnPowerStateChanged(std::uint32_t power_flags) {
  power_flags_ = power_flags == kPowerStateUserIdle ? (power_flags_ | power_flags) : power_flags;
  if (!timers_) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(timers_->SetTimer(this, 0, 0, &power_timer_));
  PowerRecord record{power_flags};
  if (plugins_) {
    plugins_->BroadcastEvent(HostEvent::kPowerChanged, reinterpret_cast<HostEventArg>(&record));
  }
  return platform::S_OK;
}

void CNavBarFrame::OnTimer(TimerId id, TimerArgument /*argument*/) {
  if (id != power_timer_ || id == 0 || !NavBar()) {
    return;
  }
  power_timer_ = 0;
  if ((power_flags_ & kPowerStateUserIdle) != 0) {
    NavBar()->ShowNavigation(false);
  } else if ((power_flags_ & (kPowerStateOn | kPowerStateBacklightOn)) != 0) {
    NavBar()->ShowNavigation(true);
  }
}

platform::HRESULT CNavBarFrame::OnFormFirstPaint(framework::CCanvas* /*canvas*/) {
  active_ = true;
  SetTaskbarBackground(true);
  return platform::S_OK;
}

platform::HRESULT CNavBarFrame::OnActivate(ActivateState state) {
  platform::PostMessage(GetFormWindow(), platform::WM_ACTIVATE, static_cast<platform::WPARAM>(state), 0);
  if (state != ActivateState::kInactive) {
    active_ = true;
  } else {
    const platform::HDC context = platform::GetDC(GetFormWindow());
    platform::RECT box;
    const int region = context ? platform::GetClipBox(context, &box) : platform::NULLREGION;
    if (region != platform::SIMPLEREGION && region != platform::COMPLEXREGION) {
      active_ = false;
    }
    if (context) {
      platform::ReleaseDC(GetFormWindow(), context);
    }
  }
  RETURN_IF_FAILED(NotifyPluginActivation());
  if (active_ && enter_animation_pending_ && NavBar()) {
    NavBar()->PlayIntro();
    enter_animation_pending_ = false;
  }
  return ActivateAfter(state);
}

platform::HRESULT CNavBarFrame::ActivateAfter(ActivateState state) {
  if (state == ActivateState::kInactive && active_) {
    const platform::HWND foreground = platform::GetForegroundWindow();
    std::array<char16_t, kClassNameChars> name{};
    if (foreground && platform::GetClassName(foreground, name) > 0 &&
        std::u16string_view(name.data()) == kStartMenuClass) {
      active_ = false;
    }
  }
  if (active_ && state == ActivateState::kActive) {
    RETURN_IF_FAILED(SetTaskbarBackground(true));
  }
  if (state != ActivateState::kInactive) {
    constexpr platform::WPARAM kRedrawOn = 1;
    platform::PostMessage(GetFormWindow(), platform::WM_SETREDRAW, kRedrawOn, 0);
    if (const platform::HWND bar = SoftKeyBarWindow()) {
      platform::PostMessage(bar, platform::WM_SETREDRAW, kRedrawOn, 0);
    }
  }
  return platform::S_OK;
}

}  // namespace home
