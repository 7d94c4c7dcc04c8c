#include "home/host/util/picture_fit.h"

#include <gtest/gtest.h>

namespace home {
namespace {

TEST(FitRectTest, ScalesAndPlaces) {
  struct Case {
    ImageSize size;
    platform::DWORD box_width;
    platform::DWORD box_height;
    platform::DWORD bottom_margin;
    FitPlacement placement;
    FittedRect fitted;
  };
  const Case cases[] = {
      {{100, 50}, 80, 80, 0, FitPlacement::kCentred, {0, 20, 80, 40}},
      {{50, 100}, 80, 80, 10, FitPlacement::kAboveMargin, {20, 0, 40, 80}},
      {{31, 20}, 80, 80, 0, FitPlacement::kCentred, {24, 30, 32, 20}},
      {{40, 20}, 80, 80, 20, FitPlacement::kAboveMargin, {20, 20, 40, 20}},
      // An odd box that the picture fills: the even width passes the box.
      {{81, 10}, 81, 80, 0, FitPlacement::kCentred, {0, 35, 82, 10}},
      {{0, 10}, 80, 80, 0, FitPlacement::kCentred, {40, 35, 0, 10}},
  };
  for (const Case& c : cases) {
    FittedRect fitted;
    EXPECT_EQ(FitRect(c.size, c.box_width, c.box_height, c.bottom_margin, c.placement, &fitted), platform::S_OK);
    EXPECT_EQ(fitted, c.fitted) << c.size.width << "x" << c.size.height;
  }
}

}  // namespace
}  // namespace home
