/*
 * Lets the user drag the child "Slide" along the slider and decides on release what the drag
 * meant. FireInitComplete has to find the handle and work out its start and return timing before a
 * drag can begin. A press on the handle sets dragging_, and each move then shifts the handle by
 * the pointer's step since last_x_. Button up, the end of a gesture or leaving the band around the
 * handle ends the drag. A handle at either end raises that end's event and stays there with its
 * held look; elsewhere it glides back to its start.
 */
#include "framework/controls/widgets/slider.h"

#include <array>
#include <string_view>

#include "framework/controls/widgets/mouse_point.h"
#include "framework/core/base/string_compare.h"
#include "framework/core/element/uial_snapshot.h"
#include "framework/core/host/canvas.h"
#include "framework/core/layout/resource_input_controls.h"
#include "platform/feedback/press_feedback.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/message_ids.h"

namespace framework {
namespace {

struct StartModeName {
  std::u16string_view name;
  SliderStart mode;
};
constexpr std::array kStartModeNames{
    StartModeName{u"Left", SliderStart::kLeft},
    StartModeName{u"Middle", SliderStart::kMiddle},
    StartModeName{u"Right", SliderStart::kRight},
};

// The return of a handle from the far end of its run to its start takes this long; from a middle start
// the run is half as long.
constexpr float kEndStartReturnSeconds = 0.5F;
constexpr float kMiddleStartReturnSeconds = 0.25F;
constexpr float kLookFadeSeconds = 0.25F;
// Where the pointer may pull the handle both ways: its middle, (1 - 2 x this) of its width.
constexpr double kPullShare = 0.6;

// A missing look counts as success, since a slider may come without it. The running fade is
// completed first, so a quick press and release does not leave two fades on one look.
platform::HRESULT FadeTo(CControl* look, float visibility) {
  if (!look) {
    return platform::S_OK;
  }
  static_cast<void>(look->StopAllAnimations(StopMode::kComplete, false));
  return look->AnimateVisibilityTo(visibility, kLookFadeSeconds, 0.0F, AnimationCurve::kSharpOut, nullptr);
}

bool CanvasRect(const CControl& control, platform::RECT* rect) {
  return control.Element() && platform::Succeeded(control.Element()->GetCanvasRect(rect));
}

}  // namespace

CSlider::CSlider() {
  static_cast<void>(RegisterEvent(u"OnSlideRightFinal", &on_slide_right_final_));
  static_cast<void>(RegisterEvent(u"OnSlideLeftFinal", &on_slide_left_final_));
  static_cast<void>(RegisterEvent(u"OnPress", &on_press_));
  static_cast<void>(RegisterEvent(u"OnMoving", &on_moving_));
}

bool CSlider::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CSlider::CreateInstance() const {
  return platform::MakeRef<CSlider>();
}

platform::HRESULT CSlider::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceSlider::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(CControl::InitFromResource(parent, resource));
  const std::u16string_view orientation = static_cast<const CResourceSlider&>(*resource).GetOrientation();
  // Text that matches no name, or an empty one, leaves the start at the left. Case does not
  // matter.
  start_mode_ = SliderStart::kLeft;
  for (const StartModeName& entry : kStartModeNames) {
    if (TextEquals(orientation, entry.name, CaseRule::kIgnore)) {
      start_mode_ = entry.mode;
    }
  }
  return SetOpacity(0.0F);
}

platform::HRESULT CSlider::FireInitComplete() {
  const platform::HRESULT fired = CControl::FireInitComplete();
  RETURN_IF_FAILED(fired);
  handle_ = platform::RefPtr<CControl>(FindChild(u"Slide", u"CControl"));
  if (!handle_) {
    return platform::E_UNEXPECTED;
  }
  handle_width_ = handle_->GetWidth();
  const int width = GetWidth();
  // For a slider 300 wide with a handle of 60, the start is 120 in the middle, 240 at the right
  // and 0 at the left. reference_x_ is the x from which the way back takes return_factor_ seconds;
  // for a left start it is the far end, 240, because its own start would give a division by zero.
  switch (start_mode_) {
    case SliderStart::kMiddle:
      start_x_ = (width / 2) - (handle_width_ / 2);
      reference_x_ = start_x_;
      return_factor_ = kMiddleStartReturnSeconds;
      break;
    case SliderStart::kRight:
      start_x_ = width - handle_width_;
      reference_x_ = start_x_;
      return_factor_ = kEndStartReturnSeconds;
      break;
    case SliderStart::kLeft:
      start_x_ = 0;
      reference_x_ = width - handle_width_;
      return_factor_ = kEndStartReturnSeconds;
      break;
  }
  RETURN_IF_FAILED(handle_->SetY(0));
  RETURN_IF_FAILED(handle_->SetX(start_x_));
  RETURN_IF_FAILED(handle_->SetVisibility(1.0F));
  pressed_look_ = platform::RefPtr<CControl>(FindChild(u"Slide.SlideDown", u"CControl"));
  released_look_ = platform::RefPtr<CControl>(FindChild(u"Slide.SlideUp", u"CControl"));
  track_ = platform::RefPtr<CControl>(FindChild(u"SlidePath", u"CControl"));
  track_left_ = platform::RefPtr<CControl>(FindChild(u"SlidePath.SlidePathLeft", u"CControl"));
  track_right_ = platform::RefPtr<CControl>(FindChild(u"SlidePath.SlidePathRight", u"CControl"));
  if (pressed_look_) {
    static_cast<void>(pressed_look_->SetVisibility(0.0F));
  }
  // This is the state of a slider at rest, the one ShowLooks(false) fades back to.
  for (CControl* shown : {released_look_.Get(), track_.Get(), track_left_.Get(), track_right_.Get()}) {
    if (shown) {
      static_cast<void>(shown->SetVisibility(1.0F));
    }
  }
  return fired;
}

platform::HRESULT CSlider::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) {
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"fMoving", dragging_ ? 1 : 0));
  return CControl::SaveToRegistry(key, prefix, recurse);
}

platform::HRESULT CSlider::CopyTo(CControl* target) {
  if (!target || !target->IsKindOf(kTypeId)) {
    return platform::E_INVALIDARG;
  }
  auto* copy = static_cast<CSlider*>(target);
  copy->on_slide_right_final_.CopyFrom(on_slide_right_final_);
  copy->on_slide_left_final_.CopyFrom(on_slide_left_final_);
  copy->on_press_.CopyFrom(on_press_);
  copy->on_moving_.CopyFrom(on_moving_);
  // The handle, the looks and the positions are not copied; a slider derives them from its own
  // children in FireInitComplete.
  copy->start_mode_ = start_mode_;
  return CControl::CopyTo(target);
}

platform::LRESULT CSlider::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F) {
    return 0;
  }
  const platform::POINT point = MousePoint(lparam);
  switch (message) {
    case platform::WM_LBUTTONDOWN:
      return OnPointerDown(point.x, point.y);
    case platform::WM_MOUSEMOVE:
      return OnPointerMove(point.x, point.y);
    // A touch may end with button up, with a gesture end or with both. The test of dragging_ lets
    // the first one release the handle and makes the later one do nothing.
    case platform::WM_LBUTTONUP:
      if (dragging_) {
        EndDrag();
      }
      return 1;
    case platform::WM_GESTURE:
      if (dragging_ && wparam == platform::GID_END) {
        EndDrag();
      }
      return 1;
    default:
      return CControl::OnMessage(message, wparam, lparam);
  }
}

platform::LRESULT CSlider::OnPointerDown(int x, int y) {
  if (!HitTestHandle(x, y, 0, true, nullptr)) {
    return 1;
  }
  platform::PlayPressFeedback(platform::PressFeedback::kControlPress);
  last_x_ = x;
  // The handle may still be gliding back from an earlier release. Freezing it keeps it under the
  // pointer, and the drag starts from there.
  static_cast<void>(handle_->StopAllAnimations(StopMode::kFreeze, false));
  dragging_ = true;
  ShowLooks(true);
  return 1;
}

platform::LRESULT CSlider::OnPointerMove(int x, int y) {
  if (!dragging_) {
    return 1;
  }
  HandleMoves moves = 0;
  // Only the height is tested, so the pointer may run ahead of the handle sideways. Leaving the
  // band above or below ends the drag just as a release does.
  if (!HitTestHandle(x, y, kDragBand, false, &moves)) {
    EndDrag();
    return 1;
  }
  static_cast<void>(MoveHandleBy(x - last_x_, moves));
  // Updated even when the handle was held back, so a refused step is dropped and not made up
  // later.
  last_x_ = x;
  return 1;
}

bool CSlider::HitTestHandle(int x, int y, int tolerance, bool test_x, HandleMoves* moves) const {
  platform::RECT slider{};
  platform::RECT handle{};
  if (!handle_ || !CanvasRect(*this, &slider) || !CanvasRect(*handle_, &handle)) {
    return false;
  }
  if (test_x && (x < handle.left - tolerance || x > handle.right + tolerance)) {
    return false;
  }
  if (y < handle.top - tolerance || y > handle.bottom + tolerance) {
    return false;
  }
  if (moves) {
    const double width = handle.right - handle.left;
    *moves = 0;
    // For a handle from 100 to 200, the pointer may pull left up to x 160 and right from x 140.
    // Between 140 and 160 both directions are open.
    if (x <= handle.left + (kPullShare * width)) {
      *moves |= kHandleMayMoveLeft;
    }
    if (x >= handle.right - (kPullShare * width)) {
      *moves |= kHandleMayMoveRight;
    }
  }
  return true;
}

platform::HRESULT CSlider::MoveHandleBy(int dx, HandleMoves moves) {
  if (!handle_) {
    return platform::E_UNEXPECTED;
  }
  const int x = handle_->GetX();
  const int width = GetWidth();
  // Steps are cut to land exactly on an end, which ReleaseHandle relies on when it compares for
  // equality. With a width of 300 and a handle of 60, a step of 20 from x 230 becomes 10, and a
  // step of -25 from x 10 becomes -10.
  if (dx < 0 && x + dx < 0) {
    dx = -x;
  }
  if (dx > 0 && x + dx + handle_width_ > width) {
    dx = width - handle_width_ - x;
  }
  // Once the pointer has overshot an end, the handle waits for it to come back. With the handle at
  // 100 to 200 and the pointer returning from 230, nothing moves left until the pointer reaches
  // 160.
  if ((dx < 0 && (moves & kHandleMayMoveLeft) == 0) || (dx > 0 && (moves & kHandleMayMoveRight) == 0)) {
    dx = 0;
  }
  if (dx != 0) {
    RETURN_IF_FAILED(handle_->SetX(x + dx));
  }
  RenderCanvasNow(this);
  return platform::S_OK;
}

void CSlider::EndDrag() {
  // The event handlers run inside this call while dragging_ is still true, so a snapshot taken
  // from one writes fMoving as 1.
  static_cast<void>(ReleaseHandle());
  dragging_ = false;
}

platform::HRESULT CSlider::ReleaseHandle() {
  if (!handle_) {
    return platform::S_OK;
  }
  const int x = handle_->GetX();
  // The ends come first: a handle that starts at an end and was not moved reports that end.
  if (x + handle_width_ == GetWidth()) {
    // Returning here skips ReturnHandle, and with it the change back to the released look. A
    // handle as wide as the slider meets both end tests and reports the right one.
    on_slide_right_final_.Fire(this, GetEmptyEventArgs());
    return platform::S_OK;
  }
  if (x == 0) {
    on_slide_left_final_.Fire(this, GetEmptyEventArgs());
    return platform::S_OK;
  }
  // An unmoved handle gets this far only with a start between the ends. The press event does not
  // replace the return: the handle still goes back over the last few pixels.
  if (start_x_ - kPressSlack <= x && x <= start_x_ + kPressSlack) {
    on_press_.Fire(this, GetEmptyEventArgs());
  }
  return ReturnHandle();
}

platform::HRESULT CSlider::ReturnHandle() {
  platform::HRESULT returned = platform::S_OK;
  const int x = handle_->GetX();
  // For a middle start at 120, a release at x 240 takes 240 / 120 x 0.25 = 0.5 seconds and one at
  // x 60 takes 0.125.
  if (x != start_x_) {
    // Timed from where the handle is, not by the distance it travels. A run of no length has no time.
    const float duration =
        reference_x_ > 0 ? static_cast<float>(x) / static_cast<float>(reference_x_) * return_factor_ : 0.0F;
    returned = handle_->AnimateXTo(start_x_, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  }
  ShowLooks(false);
  return returned;
}

// The released look and the track fade against the pressed look. Failures are dropped, so a look
// that cannot fade does not stop the drag or the return.
void CSlider::ShowLooks(bool held) {
  static_cast<void>(FadeTo(pressed_look_.Get(), held ? 1.0F : 0.0F));
  static_cast<void>(FadeTo(released_look_.Get(), held ? 0.0F : 1.0F));
  static_cast<void>(FadeTo(track_.Get(), held ? 0.0F : 1.0F));
}

}  // namespace framework
