/*
 * Produces a stretched copy of a picture through pixman and keeps it until the source, version,
 * size or filter differs. The stretch is set on the source image itself for a single composite and
 * then taken off, so that later reads see it unscaled.
 */
#include "platform/lattice/scaled_picture.h"

namespace platform::lattice {

void StretchTransform(pixman_image_t* source, LONG width, LONG height, bool nearest) {
  const int from_width = pixman_image_get_width(source);
  const int from_height = pixman_image_get_height(source);
  pixman_transform_t transform;
  // Pixman maps target coordinates back to the source, so the factor is source over target:
  // stretching 100 pixels to 200 gives 0.5. Neither target dimension may be zero.
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(static_cast<double>(from_width) / width),
                              pixman_double_to_fixed(static_cast<double>(from_height) / height));
  pixman_image_set_transform(source, &transform);
  pixman_image_set_filter(source, nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Repeats the edge pixels, so that bilinear sampling does not blend the border with
  // transparency.
  pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
}

void ResetTransform(pixman_image_t* source) {
  pixman_image_set_transform(source, nullptr);
  pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
  pixman_image_set_repeat(source, PIXMAN_REPEAT_NONE);
}

pixman_image_t* ScaledCopy(ScaledPicture& cache, pixman_image_t* source, std::uint64_t version, LONG width, LONG height,
                           bool nearest) {
  // The source is compared by address alone, so the version must change whenever its pixels do.
  if (cache.image && cache.source == source && cache.version == version && cache.width == width &&
      cache.height == height && cache.nearest == nearest) {
    return cache.image.Get();
  }
  // Dropped before allocating, so after a failure the cache is empty and the next call tries
  // again.
  cache.Drop();
  PixmanImage copy(pixman_image_create_bits(pixman_image_get_format(source), width, height, nullptr, 0));
  if (!copy) {
    return nullptr;
  }
  StretchTransform(source, width, height, nearest);
  pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, copy.Get(), 0, 0, 0, 0, 0, 0, width, height);
  ResetTransform(source);
  cache = ScaledPicture{source, version, width, height, nearest, std::move(copy)};
  return cache.image.Get();
}

}  // namespace platform::lattice
