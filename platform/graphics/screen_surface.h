#pragma once

// The screen: one 32-bit opaque surface that window device contexts draw into and the simulator
// presents. Any thread; resizing replaces the pixels, and contexts made before keep drawing into the old
// ones until they are released.

#include <memory>
#include <mutex>
#include <vector>

#include <pixman.h>

#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace platform {

// The pixels of one screen size. Shared by the screen and the contexts that draw into it.
class ScreenPixels {
 public:
  ScreenPixels(LONG width, LONG height);
  ~ScreenPixels();
  ScreenPixels(const ScreenPixels&) = delete;
  ScreenPixels& operator=(const ScreenPixels&) = delete;

  LONG Width() const { return width_; }
  LONG Height() const { return height_; }
  pixman_image_t* Image() const { return image_; }
  // A new image over `area` of these pixels (already clipped to the screen); the caller unrefs it.
  pixman_image_t* CreateView(const RECT& area);
  // Adds a drawn rectangle, in screen coordinates, to the damage.
  void AddDamage(const RECT& area);
  // The damage since the last call, as rectangles; empties it.
  std::vector<RECT> TakeDamage();

 private:
  LONG width_;
  LONG height_;
  std::vector<std::uint32_t> storage_;
  pixman_image_t* image_ = nullptr;
  std::mutex damage_mutex_;
  pixman_region32_t damage_;
};

std::shared_ptr<ScreenPixels> CurrentScreenPixels();
// Logical pixels per inch of the display, the same both ways.
int ScreenDpi();

}  // namespace platform
