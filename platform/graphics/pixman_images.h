#pragma once

// Small helpers over pixman images: an owning handle, views of part of an image, solid colours and
// rectangle arithmetic.

#include <utility>

#include <pixman.h>

#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace platform {

// Owns one reference to a pixman image.
class PixmanImage {
 public:
  PixmanImage() = default;
  explicit PixmanImage(pixman_image_t* image) : image_(image) {}
  PixmanImage(PixmanImage&& other) noexcept : image_(std::exchange(other.image_, nullptr)) {}
  PixmanImage& operator=(PixmanImage&& other) noexcept {
    std::swap(image_, other.image_);
    return *this;
  }
  PixmanImage(const PixmanImage&) = delete;
  PixmanImage& operator=(const PixmanImage&) = delete;
  ~PixmanImage() {
    if (image_) {
      pixman_image_unref(image_);
    }
  }

  pixman_image_t* Get() const { return image_; }
  explicit operator bool() const { return image_ != nullptr; }

 private:
  pixman_image_t* image_ = nullptr;
};

RECT ImageBounds(pixman_image_t* image);
RECT Intersect(const RECT& a, const RECT& b);
bool IsEmpty(const RECT& rect);

// A new image over `area` (inside `image`) of the same pixels, read as `format` of the same depth.
PixmanImage CreateSubImage(pixman_image_t* image, const RECT& area, pixman_format_code_t format);
// A solid colour from 8-bit channels, premultiplied by the caller.
PixmanImage CreateSolidImage(BYTE red, BYTE green, BYTE blue, BYTE alpha);
// Makes `image` (of the first size) read as if stretched to the second, bilinear, edges repeated.
void ScaleInto(pixman_image_t* image, int from_width, int from_height, int to_width, int to_height);

}  // namespace platform
