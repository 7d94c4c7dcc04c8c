/*
 * Runs ComputeScaledSize on a table of boxes, pictures and zooms, and checks the scaled size and
 * the offset that centres it in the box. A second test covers the arguments it refuses.
 */
#include "framework/core/resources/scaled_size.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

struct ScaleCase {
  ImageScaleMode mode;
  platform::SIZE box;
  platform::SIZE picture;
  float zoom;
  platform::SIZE size;
  platform::LONG x;
  platform::LONG y;
};

TEST(ComputeScaledSizeTest, FitsCoversAndStretches) {
  // Fit takes the smaller of the two ratios and cover the larger. Fitting 200 x 100 into 100 x 100
  // at zoom 1.5 gives 0.5 * 1.5 = 0.75, so 150 x 75. The offsets are (100 - 150) / 2 = -25 and
  // (100 - 75) / 2 = 12.5, cut to 12. A negative offset means the picture sticks out of the box.
  constexpr ScaleCase kCases[] = {
      {ImageScaleMode::kFit, {100, 100}, {200, 100}, 1.0F, {100, 50}, 0, 25},
      {ImageScaleMode::kFit, {100, 100}, {100, 200}, 1.0F, {50, 100}, 25, 0},
      // Never thinner than a pixel.
      {ImageScaleMode::kFit, {100, 1}, {1000, 1}, 1.0F, {100, 1}, 0, 0},
      {ImageScaleMode::kFit, {1, 100}, {1, 1000}, 1.0F, {1, 100}, 0, 0},
      {ImageScaleMode::kFit, {100, 100}, {200, 100}, 1.5F, {150, 75}, -25, 12},
      {ImageScaleMode::kCover, {100, 100}, {200, 100}, 1.0F, {200, 100}, -50, 0},
      {ImageScaleMode::kCover, {100, 100}, {100, 200}, 1.0F, {100, 200}, 0, -50},
      {ImageScaleMode::kCover, {90, 60}, {3, 2}, 1.0F, {90, 60}, 0, 0},
      // The box ignores the picture's shape and the zoom.
      {ImageScaleMode::kBox, {100, 50}, {7, 300}, 2.0F, {100, 50}, 0, 0},
  };
  for (const ScaleCase& c : kCases) {
    ScaledSize result;
    // Stops at the first failed call, since the result would then have nothing to compare.
    ASSERT_EQ(ComputeScaledSize(c.mode, c.box, c.picture, c.zoom, &result), platform::S_OK);
    EXPECT_EQ(result.size, c.size) << static_cast<int>(c.mode) << " " << c.picture.cx << "x" << c.picture.cy;
    EXPECT_EQ(result.offset_x, c.x);
    EXPECT_EQ(result.offset_y, c.y);
  }
}

TEST(ComputeScaledSizeTest, RefusesEmptyPicturesAndUnknownModes) {
  ScaledSize result;
  EXPECT_EQ(ComputeScaledSize(ImageScaleMode::kFit, {10, 10}, {0, 10}, 1.0F, &result), platform::E_INVALIDARG);
  EXPECT_EQ(ComputeScaledSize(ImageScaleMode::kCover, {10, 10}, {10, -1}, 1.0F, &result), platform::E_INVALIDARG);
  // The cast makes a value outside the named modes, which must be refused rather than treated as
  // one of them.
  EXPECT_EQ(ComputeScaledSize(static_cast<ImageScaleMode>(3), {10, 10}, {10, 10}, 1.0F, &result),
            platform::E_INVALIDARG);
  EXPECT_EQ(ComputeScaledSize(ImageScaleMode::kFit, {10, 10}, {10, 10}, 1.0F, nullptr), platform::E_INVALIDARG);
}

}  // namespace
}  // namespace framework
