// A progress bar's value operations: the scale from units to pixels, the drawn length and the value
// animations.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "framework/controls/widgets/progress_bar.h"

namespace framework {
namespace {

// How a value animation moves and how long the foreground stays at one pixel before it hides.
constexpr AnimationCurve kValueCurve = AnimationCurve::kEaseInOut;
constexpr float kHideDuration = 0.01F;
// The foreground of an animation to the minimum ends at this length, then hides.
constexpr int kShortestAnimatedLength = 1;

using AnimateAxis = platform::HRESULT (CControl::*)(int from, int to, float duration, float delay, AnimationCurve curve,
                                                    const AnimationCompletion* completion);

// The control operations along one orientation.
struct Axis {
  int (CControl::*length)() const;
  int (CControl::*start)() const;
  platform::HRESULT (CControl::*set_length)(int);
  platform::HRESULT (CControl::*set_start)(int);
  AnimateAxis animate_length;
  AnimateAxis animate_start;
};

// By ProgressBarOrientation.
constexpr std::array kAxes{
    Axis{&CControl::GetWidth, &CControl::GetX, &CControl::SetWidth, &CControl::SetX, &CControl::AnimateWidth,
         &CControl::AnimateX},
    Axis{&CControl::GetHeight, &CControl::GetY, &CControl::SetHeight, &CControl::SetY, &CControl::AnimateHeight,
         &CControl::AnimateY},
};

// The enum value is the index into kAxes, so a new orientation needs its entry at the same place.
// A value past the table makes at() throw instead of reading beyond it.
const Axis& AxisOf(ProgressBarOrientation orientation) {
  return kAxes.at(static_cast<std::size_t>(orientation));
}

int Floor(float pixels) {
  return static_cast<int>(std::floor(pixels));
}

}  // namespace

int CProgressBar::Length(const CControl& control) const {
  return (control.*AxisOf(orientation_).length)();
}

int CProgressBar::Start(const CControl& control) const {
  return (control.*AxisOf(orientation_).start)();
}

float CProgressBar::DrawnLength() const {
  // Layout hides the foreground for zero pixels without changing its length, so a hidden
  // foreground must count as 0 whatever length it still has.
  if (!foreground_ || foreground_->GetVisibility() == 0.0F) {
    return 0.0F;
  }
  return static_cast<float>(Length(*foreground_));
}

// With the range 10 to 210 over 100 pixels the scale is 0.5, and the value 50 gives 40 x 0.5 = 20
// pixels.
float CProgressBar::PixelsOf(std::int32_t value) const {
  // The distance from the minimum may not fit 32 bits.
  return static_cast<float>(static_cast<std::int64_t>(value) - min_) * pixels_per_unit_;
}

void CProgressBar::StopAnimations(StopMode mode) {
  for (CControl* part : {foreground_.Get(), head_.Get()}) {
    if (part) {
      part->StopAllAnimations(mode, false);
    }
  }
  // Only a value animation makes position_ out of date. Otherwise it is kept, because it may hold
  // a fraction that the drawn whole pixels have lost. At 0.4 pixels a unit, steps go 0.4, 0.8, 1.2
  // and the bar grows on the third; reading back 0 each time would hold it at 0.
  if (!position_current_) {
    position_ = DrawnLength();
    position_current_ = true;
  }
}

platform::HRESULT CProgressBar::Layout() {
  if (!foreground_) {
    return platform::E_POINTER;
  }
  const Axis& axis = AxisOf(orientation_);
  const int length = Floor(position_);
  platform::HRESULT result = platform::S_OK;
  if (length == 0) {
    result = foreground_->SetVisibility(0.0F);
  } else {
    RETURN_IF_FAILED(foreground_->SetVisibility(1.0F));
    result = (foreground_.Get()->*axis.set_length)(length);
  }
  RETURN_IF_FAILED(result);
  // The head moves even when the foreground has just been hidden, so it returns to 0 at the
  // minimum.
  return head_ ? (head_.Get()->*axis.set_start)(length) : result;
}

platform::HRESULT CProgressBar::SetRange(std::int32_t min, std::int32_t max) {
  if (min >= max) {
    return platform::E_INVALIDARG;
  }
  if (!background_) {
    return platform::E_POINTER;
  }
  // Nothing is redrawn here, so the same pixels read as another value until the next SetValue. A
  // foreground of 50 pixels over 100 reads 50 in the range 0 to 100, and 100 once the range is 0
  // to 200.
  min_ = min;
  max_ = max;
  pixels_per_unit_ = static_cast<float>(Length(*background_)) /
                     static_cast<float>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
  return platform::S_OK;
}

platform::HRESULT CProgressBar::GetRange(std::int32_t* min, std::int32_t* max) const {
  if (!min || !max) {
    return platform::E_POINTER;
  }
  *min = min_;
  *max = max_;
  return platform::S_OK;
}

platform::HRESULT CProgressBar::SetValue(std::int32_t value) {
  if (!InRange(value)) {
    return platform::E_INVALIDARG;
  }
  StopAnimations(StopMode::kComplete);
  position_ = PixelsOf(value);
  return Layout();
}

platform::HRESULT CProgressBar::GetValue(std::int32_t* value) {
  if (!value) {
    return platform::E_POINTER;
  }
  // In the range 0 to 3 over 100 pixels, the value 2 is 66.67 pixels and is drawn as 66. Read
  // back, 66 / 33.33 is 1.98, which gives 1.
  position_ = DrawnLength();
  // Without a scale (no range set yet) every length reads as the minimum.
  const std::int64_t units =
      pixels_per_unit_ > 0.0F ? static_cast<std::int64_t>(std::floor(position_ / pixels_per_unit_)) : 0;
  // A foreground resized from outside may reach past the range; the value stays inside it.
  *value = static_cast<std::int32_t>(std::clamp<std::int64_t>(min_ + units, min_, std::max(min_, max_)));
  return platform::S_OK;
}

void CProgressBar::Step() {
  if (!background_) {
    return;
  }
  StopAnimations(StopMode::kComplete);
  const int full = Length(*background_);
  if (Floor(position_) < full) {
    position_ += pixels_per_unit_;
    // The last step may overshoot: from 9 pixels at 2.5 a unit over a background of 10, 11.5 is
    // cut to 10. Further steps then leave the position as it is.
    if (Floor(position_) >= full) {
      position_ = static_cast<float>(full);
    }
  }
  static_cast<void>(Layout());
}

platform::HRESULT CProgressBar::SetValueAnimated(std::int32_t value, float duration) {
  if (!InRange(value)) {
    return platform::E_INVALIDARG;
  }
  StopAnimations(StopMode::kComplete);
  RETURN_IF_FAILED(AnimateTo(PixelsOf(value), duration));
  // Set only on success, since a failed AnimateTo has already put the bar at its minimum with a
  // valid position_. The mark outlasts the animation's end; the next StopAnimations reads the
  // length and clears it.
  position_current_ = false;
  return platform::S_OK;
}

platform::HRESULT CProgressBar::AnimateTo(float target, float duration) {
  if (!foreground_) {
    return platform::E_POINTER;
  }
  StopAnimations(StopMode::kFreeze);
  const Axis& axis = AxisOf(orientation_);
  const int start = Floor(position_);
  const int end = Floor(target);
  platform::HRESULT result = foreground_->SetVisibility(1.0F);
  if (platform::Succeeded(result) && head_) {
    // The head gets the same start, duration and curve as the foreground so that the two stay
    // together. Only the end can differ: for zero pixels the head goes to 0 while the foreground
    // stops at 1.
    result = (head_.Get()->*axis.animate_start)(start, end, duration, 0.0F, kValueCurve, nullptr);
  }
  const AnimationCompletion done = MakeDelegate(this, &CProgressBar::OnValueAnimationDone);
  if (platform::Succeeded(result)) {
    // The completion goes to whichever animation ends last, so ValueAnimationDone is raised once
    // for a run. With a duration of 2 seconds to the minimum, the hiding waits 2 seconds, takes
    // 0.01 more and then reports.
    result = (foreground_.Get()->*axis.animate_length)(start, std::max(end, kShortestAnimatedLength), duration, 0.0F,
                                                       kValueCurve, end != 0 ? &done : nullptr);
  }
  if (platform::Succeeded(result) && end == 0) {
    // The foreground shrinks to one pixel, then hides.
    result = foreground_->AnimateVisibility(1.0F, 0.0F, kHideDuration, duration, kValueCurve, &done);
  }
  if (platform::Failed(result)) {
    // Stops whatever part had already started and shows the minimum. The caller still gets the
    // first failure, not the result of this call.
    static_cast<void>(SetValue(min_));
  }
  return result;
}

platform::HRESULT CProgressBar::StopAnimation() {
  // Also reads the drawn length into position_, so a following Step goes on from where the bar
  // stopped.
  StopAnimations(StopMode::kFreeze);
  return platform::S_OK;
}

platform::HRESULT CProgressBar::OnValueAnimationDone() {
  // A handler may release the bar's last outside reference.
  const platform::RefPtr<CProgressBar> self(this);
  value_animation_done_.Fire(this);
  return platform::S_OK;
}

}  // namespace framework
