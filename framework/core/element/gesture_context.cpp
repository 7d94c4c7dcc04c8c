/*
 * Keeps one process-wide pointer to the current gesture record; each publication saves the pointer
 * it found and puts it back, so nested publications must end in reverse order.
 */
#include "framework/core/element/gesture_context.h"

namespace framework {
namespace {

const platform::GESTUREINFO* g_current_gesture = nullptr;

}  // namespace

const platform::GESTUREINFO* GetCurrentGestureInfo() {
  return g_current_gesture;
}

ScopedGesturePublication::ScopedGesturePublication(const platform::GESTUREINFO* gesture)
    : previous_(g_current_gesture) {
  g_current_gesture = gesture;
}

ScopedGesturePublication::~ScopedGesturePublication() {
  g_current_gesture = previous_;
}

}  // namespace framework
