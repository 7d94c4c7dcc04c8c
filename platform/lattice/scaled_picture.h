#pragma once

// An element's copy of its picture at the size it is drawn, made once and reused while the picture, the
// size and the filter stay the same.

#include <cstdint>

#include "platform/base/types.h"
#include "platform/graphics/pixman_images.h"

namespace platform::lattice {

struct ScaledPicture {
  const void* source = nullptr;
  std::uint64_t version = 0;
  LONG width = 0;
  LONG height = 0;
  bool nearest = false;
  PixmanImage image;

  void Drop() { *this = ScaledPicture{}; }
};

// The picture `source` of `width` x `height` as `cache` holds it (made when it holds another). Null when
// the copy cannot be made.
pixman_image_t* ScaledCopy(ScaledPicture& cache, pixman_image_t* source, std::uint64_t version, LONG width, LONG height,
                           bool nearest);

// Sets the transform and filter that make `source` read as stretched to width x height; ResetTransform
// undoes it.
void StretchTransform(pixman_image_t* source, LONG width, LONG height, bool nearest);
void ResetTransform(pixman_image_t* source);

}  // namespace platform::lattice
