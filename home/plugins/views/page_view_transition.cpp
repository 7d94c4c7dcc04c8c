// The page's slides: in and out of view, and following a finger's drag.

#include <algorithm>

#include "home/host/util/display_style.h"
#include "home/plugins/views/page_view.h"
#include "home/plugins/views/visibility.h"
#include "include/home/errors.h"

namespace home {
namespace {

constexpr char16_t kTextPanelName[] = u"TextPanel";
// Outside Quartz only the text panel slides, this far.
constexpr int kPanelSlideDistance = 20;
constexpr float kSlideDuration = 0.5F;
// After a slide the faded text panel comes back, and the fading ones go.
constexpr float kReturnDuration = 1.0F;
constexpr float kReturnDelay = 1.0F;
constexpr float kFadeAwayDuration = 1.0F;
constexpr float kFadeAwayDelay = 2.0F;
constexpr auto kCurve = framework::AnimationCurve::kSharpOut;

struct Slide {
  int start_x = 0;
  int target_x = 0;
  float from_visibility = kShown;
  float to_visibility = kShown;
  float duration = kSlideDuration;
  bool drag = false;
};

enum class SlidePlan { kSlide, kHide, kNothing };

// What transition `transition` does to an element at `current_x` that slides `distance`.
SlidePlan PlanSlide(PageTransition transition, bool quartz, int distance, int current_x, int drag_offset, int width,
                    Slide* slide) {
  const float appear_from = quartz ? kShown : kHidden;
  switch (transition) {
    case PageTransition::kInFromLeft:
    case PageTransition::kInFromLeftThenFade:
      *slide = Slide{.start_x = -distance, .target_x = 0, .from_visibility = appear_from};
      return SlidePlan::kSlide;
    case PageTransition::kInFromRight:
    case PageTransition::kInFromRightThenFade:
      *slide = Slide{.start_x = distance, .target_x = 0, .from_visibility = appear_from};
      return SlidePlan::kSlide;
    case PageTransition::kHide:
      return SlidePlan::kHide;
    case PageTransition::kOutToLeft:
    case PageTransition::kOutToRight:
      if (!quartz) {
        return SlidePlan::kHide;
      }
      *slide = Slide{.start_x = 0,
                     .target_x = transition == PageTransition::kOutToLeft ? -distance : distance,
                     .to_visibility = kHidden};
      return SlidePlan::kSlide;
    case PageTransition::kFollowDrag:
      *slide = Slide{.start_x = current_x, .target_x = drag_offset, .duration = 0, .drag = true};
      return SlidePlan::kSlide;
    case PageTransition::kSettleBack:
      *slide = Slide{.start_x = current_x, .target_x = 0, .drag = true};
      return SlidePlan::kSlide;
    case PageTransition::kSlideAway:
      *slide = Slide{
          .start_x = current_x, .target_x = current_x < 0 ? -width : width, .from_visibility = kHidden, .drag = true};
      return SlidePlan::kSlide;
    default:
      return SlidePlan::kNothing;
  }
}

}  // namespace

platform::HRESULT CPageView::AnimateTransition(PageTransition transition) {
  if (!root_) {
    return platform::E_POINTER;
  }
  if (IsAnimating()) {
    return E_PAGE_BUSY;
  }
  const bool quartz = GetDisplayStyle() == DisplayStyle::kQuartz;
  framework::CControl* moved = quartz ? root_.Get() : root_->FindDescendant(kTextPanelName);
  const int distance = quartz ? root_->GetWidth() : kPanelSlideDistance;
  HideIndicatorSide(IndicatorSide::kLeft);
  HideIndicatorSide(IndicatorSide::kRight);
  return RunTransition(transition, moved, distance, quartz);
}

platform::HRESULT CPageView::RunTransition(PageTransition transition, framework::CControl* moved, int distance,
                                           bool quartz) {
  Slide slide;
  const SlidePlan plan = PlanSlide(transition, quartz, distance, moved ? moved->GetX() : 0, drag_offset_,
                                   moved ? moved->GetWidth() : 0, &slide);
  if (plan == SlidePlan::kNothing) {
    return platform::S_OK;
  }
  if (plan == SlidePlan::kHide) {
    if (!shown_) {
      return platform::S_OK;
    }
    shown_ = false;
    return root_->SetVisibility(kHidden);
  }
  shown_ = true;
  RETURN_IF_FAILED(root_->SetVisibility(slide.to_visibility));
  if (!moved) {
    return platform::S_OK;
  }
  if (slide.duration > 0) {
    const framework::AnimationCompletion done = framework::MakeDelegate(this, &CPageView::OnSlideComplete);
    RETURN_IF_FAILED(
        moved->AnimateVisibility(slide.from_visibility, slide.to_visibility, slide.duration, 0, kCurve, nullptr));
    RETURN_IF_FAILED(moved->AnimateX(slide.start_x, slide.target_x, slide.duration, 0, kCurve, &done));
    animating_ = true;
  } else {
    RETURN_IF_FAILED(moved->SetVisibility(slide.to_visibility));
    RETURN_IF_FAILED(moved->SetX(slide.target_x));
  }
  if (!quartz) {
    RETURN_IF_FAILED(MoveElementArray(slide.target_x - slide.start_x, slide.drag, slide.from_visibility,
                                      slide.to_visibility, slide.duration));
  }
  if (faded_) {
    RETURN_IF_FAILED(moved->AnimateVisibilityTo(kShown, kReturnDuration, kReturnDelay, kCurve, nullptr));
    faded_ = false;
  }
  if (transition == PageTransition::kInFromLeftThenFade || transition == PageTransition::kInFromRightThenFade) {
    RETURN_IF_FAILED(moved->AnimateVisibilityTo(kHidden, kFadeAwayDuration, kFadeAwayDelay, kCurve, nullptr));
    faded_ = true;
  }
  return platform::S_OK;
}

platform::HRESULT CPageView::MoveElementArray(int amount, bool drag_mode, float from_visibility, float to_visibility,
                                              float duration) {
  const std::size_t moved = std::min(moved_elements_, element_array_.size());
  for (std::size_t index = 0; index < moved; ++index) {
    framework::CControl* element = element_array_[index].Get();
    const int x = element->GetX();
    const int from_x = drag_mode ? x : x - amount;
    const int to_x = drag_mode ? x + amount : x;
    if (duration > 0) {
      RETURN_IF_FAILED(element->AnimateVisibility(from_visibility, to_visibility, duration, 0, kCurve, nullptr));
      RETURN_IF_FAILED(element->AnimateX(from_x, to_x, duration, 0, kCurve, nullptr));
    } else {
      RETURN_IF_FAILED(element->SetVisibility(to_visibility));
      RETURN_IF_FAILED(element->SetX(to_x));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CPageView::OnSlideComplete() {
  animating_ = false;
  return platform::S_OK;
}

}  // namespace home
