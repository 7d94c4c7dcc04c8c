#pragma once

// The windowing service's control face, for the simulator and the tests. The product never includes it.

#include <cstddef>

#include "platform/base/handle.h"
#include "platform/windowing/gesture.h"

namespace platform {

// Makes `window` the desktop window that GetDesktopWindow returns (the shell's, in the simulator).
void SetDesktopWindow(HWND window);

// Posts WM_GESTURE for `record` to `target`, with a new record handle (cbSize and hwndTarget are filled
// in). False (nothing kept) for a dead target.
bool DeliverGesture(HWND target, const GESTUREINFO& record);

// Dispatches everything the calling thread has ready (sent calls, posts, paints, due timers) without
// sleeping, and ends the pump's turn when it dispatched anything. True when it did. The manual clock's
// advance calls it on the advancing thread.
bool DispatchReadyMessages();

// Which keypad the device has: with `linear` set, VK_UP and VK_DOWN are classed KeyClass::kLinear; the
// default keypad classes no key so.
void SetLinearKeypad(bool linear);

// How many timers the calling thread holds: its windows' and its own thread timers.
std::size_t CountThreadTimers();

}  // namespace platform
