#pragma once

// The transitions of the layout page views (IPageView::Show and IPageView::AnimateTransition), and the
// Show transition a plug-in view's ShowPage transition gives a page view that comes on screen.

#include "include/home/page_view.h"
#include "include/home/plugin_codes.h"

namespace home {

enum class PageTransition : int {
  kNone = 0,
  kInFromLeft = 1,
  kInFromLeftThenFade = 2,
  kInFromRight = 3,
  kInFromRightThenFade = 4,
  kHide = 5,
  kOutToLeft = 6,
  kOutToRight = 7,
  kFollowDrag = 8,
  kSettleBack = 9,
  kSlideAway = 10,
};

// ShowPage transitions 0 to 4 keep their number; the others show as kInFromLeft.
constexpr PageTransition ShowTransitionOf(ViewTransition transition) {
  const int code = static_cast<int>(transition);
  return code >= 0 && code <= static_cast<int>(PageTransition::kInFromRightThenFade) ? static_cast<PageTransition>(code)
                                                                                     : PageTransition::kInFromLeft;
}

}  // namespace home
