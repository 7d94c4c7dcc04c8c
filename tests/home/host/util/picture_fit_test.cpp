/*
 * Pins down the arithmetic that places a picture in a box, with expected rectangles given as left,
 * top, width and height. FitRect and FitImageRect shrink a picture that is too large for the box,
 * whereas CoverImageRect scales it until the area is covered. FitRect takes plain sizes; the other
 * two read the size from an image content, which ContentOfSize builds.
 */
#include "home/host/util/picture_fit.h"

#include <gtest/gtest.h>

#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap.h"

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
  // Widths are made even: 31 becomes 32, placed at (80 - 32) / 2 = 24. With kAboveMargin the top
  // works out as (80 - 20 - 20) / 2 = 20, but the scale uses the whole box: 50 x 100 becomes 40 x
  // 80 despite a margin of 10, and its top stops at 0.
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

// An image content showing a picture of `width` x `height` (none for 0 x 0).
platform::RefPtr<platform::ILatticeImageContent> ContentOfSize(int width, int height) {
  platform::RefPtr<platform::ILatticeImageContent> content;
  // ASSERT_EQ works only in functions returning void, so a failure is just recorded here and the
  // test of `content` below prevents a call through null.
  EXPECT_EQ(platform::LatticeCreateImageContent(content.Put()), platform::S_OK);
  if (content && width > 0) {
    const platform::HBITMAP bitmap = platform::CreateBitmap(width, height, 1, 32, nullptr);
    EXPECT_EQ(content->SetBitmap(bitmap), platform::S_OK);
    // Deleted before the content is returned, so later fitting relies on what the content holds,
    // not on this handle.
    platform::DeleteObject(bitmap);
  }
  return content;
}

TEST(FitImageRectTest, FitsBetweenTheSideMargins) {
  struct Case {
    ImageSize size;
    platform::DWORD box_width;
    platform::DWORD box_height;
    platform::DWORD left_margin;
    platform::DWORD right_margin;
    platform::DWORD bottom_margin;
    FitPlacement placement;
    FittedRect fitted;
  };
  // The side margins come off first: 100 - 10 - 10 = 80 gives a picture of 80 x 40 starting at 10.
  // In the third row 70 remains beside a left margin of 30, so left is 30 + (70 - 20) / 2 = 55.
  const Case cases[] = {
      {{100, 50}, 100, 80, 10, 10, 0, FitPlacement::kCentred, {10, 20, 80, 40}},
      {{50, 100}, 90, 80, 5, 5, 10, FitPlacement::kAboveMargin, {25, 0, 40, 80}},
      {{20, 20}, 100, 80, 30, 0, 20, FitPlacement::kAboveMargin, {55, 20, 20, 20}},
      // An empty content has no size: nothing is scaled, and nothing divides by zero.
      {{0, 0}, 100, 80, 10, 10, 0, FitPlacement::kCentred, {50, 40, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto content = ContentOfSize(static_cast<int>(c.size.width), static_cast<int>(c.size.height));
    // Nonzero on entry, so a rectangle the call did not write would be noticed.
    FittedRect fitted{1, 1, 1, 1};
    EXPECT_EQ(FitImageRect(content.Get(), c.box_width, c.box_height, c.left_margin, c.right_margin, c.bottom_margin,
                           c.placement, &fitted),
              platform::S_OK);
    EXPECT_EQ(fitted, c.fitted) << c.size.width << "x" << c.size.height;
  }
  FittedRect cleared{1, 2, 3, 4};
  EXPECT_EQ(FitImageRect(nullptr, 80, 80, 0, 0, 0, FitPlacement::kCentred, &cleared), platform::E_INVALIDARG);
  EXPECT_EQ(cleared, FittedRect{});
}

TEST(CoverImageRectTest, CoversTheBoxFromItsTopLeft) {
  struct Case {
    ImageSize size;
    platform::DWORD box_width;
    platform::DWORD box_height;
    platform::DWORD left_margin;
    platform::DWORD right_margin;
    FittedRect fitted;
  };
  // The larger of the two scales wins. For 200 x 60 with a right margin of 20 they are 180 / 100 =
  // 1.8 and 60 / 50 = 1.2, so 100 x 50 becomes 180 x 90. For 30 x 40 in 70 x 100, 2.5 beats 2.33
  // and gives 75 x 100, then 76 wide.
  const Case cases[] = {
      // Scaled up to the area's width, overflowing below.
      {{100, 50}, 200, 120, 30, 0, {30, 0, 240, 120}},
      {{100, 50}, 200, 60, 0, 20, {0, 0, 180, 90}},
      // Scaled to the box's height, overflowing to the right, the width rounded up to even.
      {{30, 40}, 70, 100, 0, 0, {0, 0, 76, 100}},
      {{400, 100}, 100, 50, 10, 10, {10, 0, 200, 50}},
      {{0, 0}, 100, 50, 10, 0, {10, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto content = ContentOfSize(static_cast<int>(c.size.width), static_cast<int>(c.size.height));
    FittedRect fitted;
    EXPECT_EQ(CoverImageRect(content.Get(), c.box_width, c.box_height, c.left_margin, c.right_margin, &fitted),
              platform::S_OK);
    EXPECT_EQ(fitted, c.fitted) << c.size.width << "x" << c.size.height;
  }
  FittedRect untouched{1, 2, 3, 4};
  EXPECT_EQ(CoverImageRect(nullptr, 80, 80, 0, 0, &untouched), platform::E_INVALIDARG);
  // Unlike FitImageRect, which resets its output, a refused call here leaves it alone. The extra
  // parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(untouched, (FittedRect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace home
