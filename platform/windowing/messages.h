#pragma once

// Window messages: queued posts and synchronous sends.

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

struct POINT {
  LONG x = 0;
  LONG y = 0;
};

struct MSG {
  HWND hwnd;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// Queues the message on the window's thread, behind what that thread already has. Any thread may post;
// posts from one thread arrive in order. Fails (false, last error set) for a dead or null window.
bool PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Calls the window procedure and returns its result: directly on the window's own thread, otherwise by
// handing the call to that thread and waiting. Returns 0 for a dead window.
LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace platform
