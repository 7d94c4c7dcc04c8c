#pragma once

// The windowing service's control face, for the simulator and the tests. The product never includes it.

#include <cstddef>
#include <string>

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

// Shares this process's windows with other processes over a local socket at `socket_path`, whose folder
// must be the user's own with mode 0700 (made if missing; a stale socket is replaced). The serving
// process's clock is the shared one: its AdvanceClock also moves the joined processes' clocks and waits,
// a bounded time, for them to settle. False (last error set) when the folder is open to others, the
// socket cannot be made, or this process already takes part in a namespace.
bool ServeWindowNamespace(const std::string& socket_path);

// Joins the namespace served at `socket_path` and follows its clock. It returns once this process has the
// server's windows and shared state (the registry), and fails (ERROR_TIMEOUT) when they do not come within
// a bounded time. Call it before creating any window: it fails (ERROR_ALREADY_EXISTS) once this process
// has windows. Also fails for a folder open to others, a server of another user, or no server. Once joined,
// the process ends (status 3) when the server's process dies. The server's
// AdvanceClock waits for this process's threads that were started through the platform; others (the main thread) are
// not waited for.
bool JoinWindowNamespace(const std::string& socket_path);

// Leaves the namespace: the other processes' windows vanish from this one and this one's from theirs;
// pending sends to them return 0.
void LeaveWindowNamespace();

// How many timers the calling thread holds: its windows' and its own thread timers.
std::size_t CountThreadTimers();

}  // namespace platform
