#pragma once

// The window namespace that processes share: every process announces its windows to the others, so
// that FindWindow, GetWindow, IsWindow and GetClassName see them, and posts and sends reach them. Among
// siblings, another process's windows lie behind this one's, the newest in front: a change of Z order
// stays in its process. The simulator's
// process serves the namespace; others join it (control.h) and take the server's clock.
//
// Only WM_COPYDATA (sent, its data copied into the receiver) and the commands kFirstSharedCommand to
// kLastSharedCommand (posted or sent, their two numbers as they are) travel between processes, so no
// pointer arrives from outside; everything else is refused at both ends. A cross-process send waits for
// its reply at most kCrossProcessReplyLimit of host time, answering sends made to its thread meanwhile;
// a peer that dies takes its windows with it and its pending sends return 0.
//
// Internal to the windowing service: every call runs under the scheduler's lock.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/threads/scheduler.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_table.h"

namespace platform {

constexpr UINT kFirstSharedCommand = WM_APP + 0x0A;
constexpr UINT kLastSharedCommand = WM_APP + 0x15;
constexpr DWORD kCrossProcessReplyLimit = 2000;

void ShareWindowAdded(const Window& window);
void ShareWindowRemoved(HWND window);

// A live window of another process.
bool IsRemoteWindow(HWND window);
std::optional<std::u16string> RemoteClassName(HWND window);
// The windows of other processes created under `parent` (null: their top-level windows), front first;
// valid while the lock is held.
std::span<const HWND> RemoteChildren(HWND parent);
// What another process's window was created under; nothing for a handle that is not one.
std::optional<HWND> RemoteParent(HWND window);
// The frontmost top-level window of another process that matches, as FindWindow matches; null if none.
HWND FindRemoteWindow(std::u16string_view class_name, std::u16string_view window_name);

// Nothing for a handle that is not another process's window. Otherwise the post's result: false with
// ERROR_ACCESS_DENIED for a message that does not travel.
std::optional<bool> PostAcrossProcesses(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Nothing for a handle that is not another process's window; otherwise the reply, 0 for a refused
// message (ERROR_ACCESS_DENIED), a dead peer or one that did not answer in time (ERROR_TIMEOUT).
std::optional<LRESULT> SendAcrossProcesses(SchedulerLock& lock, ThreadQueue& own, HWND window, UINT message,
                                           WPARAM wparam, LPARAM lparam, DWORD reply_limit = kCrossProcessReplyLimit,
                                           bool* timed_out = nullptr);

}  // namespace platform
