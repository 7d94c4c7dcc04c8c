#pragma once

// Window messages: queued posts, synchronous sends, and the calls that pump a thread's queue.
//
// Every thread that creates windows has a queue. Retrieval takes, in this order: messages sent from
// other threads (handled during the retrieval itself), posted messages in the order they were posted,
// WM_QUIT, WM_PAINT for a window with an invalid area, and WM_TIMER for due timers, earliest first and in
// the order the timers were set when due together. GetMessage sleeps when there is nothing to do; before
// it does, the pump's turn ends (platform/base/pump_turn.h).

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/windowing/message_ids.h"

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
// As SendMessage, but a window of another process has `timeout` milliseconds of host time to answer
// instead of the usual limit. False when it did not answer in time (ERROR_TIMEOUT) or the window is none;
// the reply goes to `result` (0 from a peer that died meanwhile).
bool SendMessageTimeout(HWND window, UINT message, WPARAM wparam, LPARAM lparam, DWORD timeout, LRESULT* result);

// Takes the calling thread's next message, sleeping until there is one. False for WM_QUIT (`message`
// then holds it) and for a null `message`.
bool GetMessage(MSG* message);

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
// The next message without sleeping: false when there is none. A due timer taken with PM_REMOVE starts
// its next period.
bool PeekMessage(MSG* message, UINT remove);

// Hands a retrieved message to its window's procedure (or a thread timer's procedure) and returns the
// result; 0 for a message whose window or timer is gone.
LRESULT DispatchMessage(const MSG& message);

// Asks the calling thread's pump to stop: GetMessage returns false once the posted messages are taken.
void PostQuitMessage(int exit_code);

}  // namespace platform
