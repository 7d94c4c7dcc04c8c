#pragma once

// The gesture being dispatched: the window host publishes the record of each WM_GESTURE for exactly the
// time it handles the message, and gesture dispatch and the lists read it. UI thread only (the record
// is process-wide, as there is one UI thread).

#include "platform/windowing/gesture.h"

namespace framework {

// The published record, or null outside the handling of a WM_GESTURE.
const platform::GESTUREINFO* GetCurrentGestureInfo();

// Publishes `gesture` while it lives and restores what was published before (a nested message sees its
// own record, the outer one its own again afterwards). The record must outlive the publication.
class ScopedGesturePublication {
 public:
  explicit ScopedGesturePublication(const platform::GESTUREINFO* gesture);
  ~ScopedGesturePublication();
  ScopedGesturePublication(const ScopedGesturePublication&) = delete;
  ScopedGesturePublication& operator=(const ScopedGesturePublication&) = delete;

 private:
  const platform::GESTUREINFO* previous_;
};

}  // namespace framework
