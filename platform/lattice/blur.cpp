/*
 * Blurs by replacing each sample with the mean of its neighbours, along all rows and then all
 * columns, channel by channel, as often as there are passes. A running sum keeps the work per
 * sample the same at any radius, and one scratch buffer serves all lines.
 */
#include "platform/lattice/blur.h"

#include <algorithm>
#include <vector>

namespace platform::lattice {
namespace {

// One pass along a line of `count` samples `step` bytes apart: each becomes the mean of its window.
void BlurLine(BYTE* line, int count, int step, int radius, std::vector<BYTE>& scratch) {
  // The means overwrite the line while later windows still need the old samples, hence the copy.
  scratch.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    scratch[static_cast<std::size_t>(i)] = line[static_cast<std::ptrdiff_t>(i) * step];
  }
  const int window = 2 * radius + 1;
  int sum = 0;
  for (int i = -radius; i <= radius; ++i) {
    // Past the ends the edge sample repeats: 10, 20, 30 with radius 1 starts at 10 + 10 + 20 = 40.
    sum += scratch[static_cast<std::size_t>(std::clamp(i, 0, count - 1))];
  }
  for (int i = 0; i < count; ++i) {
    // Half the window is added to round to nearest: (40 + 1) / 3 gives 13. The sum then gains 30
    // and loses 10, and the next mean is 61 / 3 = 20.
    line[static_cast<std::ptrdiff_t>(i) * step] = static_cast<BYTE>((sum + window / 2) / window);
    sum += scratch[static_cast<std::size_t>(std::clamp(i + radius + 1, 0, count - 1))];
    sum -= scratch[static_cast<std::size_t>(std::clamp(i - radius, 0, count - 1))];
  }
}

}  // namespace

void BoxBlur(BYTE* pixels, int width, int height, int stride, int channels, int radius, int passes) {
  if (radius <= 0 || width <= 0 || height <= 0) {
    return;
  }
  std::vector<BYTE> scratch;
  for (int pass = 0; pass < passes; ++pass) {
    for (int channel = 0; channel < channels; ++channel) {
      for (int y = 0; y < height; ++y) {
        BlurLine(pixels + static_cast<std::ptrdiff_t>(y) * stride + channel, width, channels, radius, scratch);
      }
      for (int x = 0; x < width; ++x) {
        BlurLine(pixels + static_cast<std::ptrdiff_t>(x) * channels + channel, height, stride, radius, scratch);
      }
    }
  }
}

}  // namespace platform::lattice
