// Window messages down the control tree, gesture dispatch and hit testing.

#include <memory>
#include <new>
#include <span>

#include "framework/core/base/event_result.h"
#include "framework/core/element/control.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/base/last_error.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/window_position.h"

namespace framework {

CControl* FindCanvasControl(CControl* control) {
  for (CControl* current = control; current; current = current->GetParent()) {
    if (current->IsKindOf(kCanvasTypeId)) {
      return current;
    }
  }
  return nullptr;
}

platform::HWND CControl::GetHostedWindow() const {
  return {};
}

platform::HRESULT CControl::ResolveHandler(std::u16string_view /*text*/, platform::RefPtr<IEventHandler>* handler) {
  if (handler) {
    handler->Reset();
  }
  return platform::E_FAIL;
}

platform::LRESULT CControl::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (!element_ || GetVisibility() == 0.0F || !IsMessageEnabled()) {
    return 0;
  }
  if (message == platform::WM_SYSCOLORCHANGE) {
    platform::LRESULT any = 0;
    for (const platform::RefPtr<CControl>& child : ReferencedChildren()) {
      if (child && child->OnMessage(message, wparam, lparam) != 0) {
        any = 1;
      }
    }
    return any;
  }
  bool complete = true;
  const platform::LRESULT result = WalkChildren(message, wparam, lparam, &complete);
  if (message == platform::WM_GESTURE && complete && result == 0) {
    return DispatchGesture(static_cast<platform::DWORD>(wparam)) ? 1 : 0;
  }
  return result;
}

platform::LRESULT CControl::WalkChildren(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam,
                                         bool* complete) {
  // Handlers may attach, raise or release children while the walk runs: walk a referenced copy.
  const CPtrVector<platform::RefPtr<CControl>> children = ReferencedChildren();
  platform::LRESULT result = 0;
  for (std::uint32_t index = 0; index < children.Size(); ++index) {
    CControl* child = children[index].Get();
    if (!child) {
      *complete = false;
      return result;
    }
    if (child->GetVisibility() == 0.0F) {
      continue;
    }
    if (message == WM_UIAL_SNAPSHOT || message == WM_UIAL_RESTORE) {
      const UialWalk walk = message == WM_UIAL_SNAPSHOT ? UialWalk::kSave : UialWalk::kRestore;
      if (platform::Failed(UialChildStep(child, index, walk))) {
        *complete = false;
        return result;
      }
    }
    // Every visible child gets the message, also after one of them handled it.
    if (const platform::LRESULT answer = child->OnMessage(message, wparam, lparam); answer != 0) {
      result = answer;
    }
  }
  return result;
}

ControlEvent* CControl::GestureEvent(platform::DWORD gesture_id) {
  switch (gesture_id) {
    case platform::GID_BEGIN:
      return &on_begin_gesture_;
    case platform::GID_END:
      return &on_end_gesture_;
    case platform::GID_PAN:
      return &on_pan_;
    case platform::GID_SCROLL:
      return &on_scroll_;
    case platform::GID_HOLD:
      return &on_hold_;
    case platform::GID_SELECT:
      return &on_select_;
    case platform::GID_DOUBLESELECT:
      return &on_double_select_;
    default:
      return nullptr;
  }
}

bool CControl::DispatchGesture(platform::DWORD gesture_id) {
  const platform::GESTUREINFO* gesture = GetCurrentGestureInfo();
  if (!gesture) {
    return false;
  }
  // Without memory for the arguments the handlers get null ones.
  const std::unique_ptr<CGestureEventArgs> args(new (std::nothrow) CGestureEventArgs(gesture));
  int x = gesture->ptsLocation.x;
  int y = gesture->ptsLocation.y;
  if (platform::Failed(ScreenToCanvas(&x, &y))) {
    return false;
  }
  ControlEvent* event = GestureEvent(gesture_id);
  if (!event || event->IsEmpty()) {
    return false;
  }
  // The end of a gesture reaches its subscribers wherever it ended.
  if (gesture_id != platform::GID_END && !HitTest(x, y)) {
    return false;
  }
  return event->Fire(this, args.get()) == EVENT_RESULT_HANDLED;
}

bool CControl::HitTest(int x, int y) const {
  platform::RECT rect{};
  if (!element_ || platform::Failed(element_->GetCanvasRect(&rect))) {
    return false;
  }
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

platform::HRESULT CControl::ScreenToCanvas(int* x, int* y) {
  const CControl* canvas = FindCanvasControl(this);
  if (!canvas) {
    return platform::E_UNEXPECTED;
  }
  platform::POINT point{*x, *y};
  platform::SetLastError(platform::ERROR_SUCCESS);
  if (platform::MapWindowPoints(platform::HWND(), canvas->GetHostedWindow(), std::span(&point, 1)) == 0) {
    if (const platform::DWORD error = platform::GetLastError(); error != platform::ERROR_SUCCESS) {
      return platform::HRESULT_FROM_WIN32(error);
    }
  }
  *x = point.x;
  *y = point.y;
  return platform::S_OK;
}

}  // namespace framework
