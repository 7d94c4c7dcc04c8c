/*
 * Changes and reports where windows lie, their order among siblings and their visibility. A change
 * is made to the window record under the scheduler's lock; the lock is then released before the
 * window is invalidated and told of its new position, because that message runs the window's own
 * procedure. Showing and hiding go through the same path as moving. Point mapping rests on the
 * screen rectangles of the two windows, and the single-point conversions are built on it.
 */
#include "platform/windowing/window_position.h"

#include <algorithm>

#include "platform/base/last_error.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/window_table.h"

namespace platform {
namespace {

constexpr UINT kKnownPositionFlags =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_NOOWNERZORDER;

// Rotates the window to the head and keeps the order of the rest: bringing C forward in A, B, C, D
// gives C, A, B, D. A handle that is not in the list changes nothing.
void BringToFront(std::vector<HWND>& siblings, HWND window) {
  const auto found = std::find(siblings.begin(), siblings.end(), window);
  if (found != siblings.end()) {
    std::rotate(siblings.begin(), found, found + 1);
  }
}

// Applies the change; true when the window must be painted afresh.
bool Reposition(Window& window, int x, int y, int width, int height, UINT flags) {
  const LONG old_width = RectWidth(window.rect);
  const LONG old_height = RectHeight(window.rect);
  const bool was_visible = window.style & WS_VISIBLE;
  // The move comes before the sizing, which measures from the new left and top. With a rectangle
  // of (10, 10, 110, 60), moving to (50, 20) gives (50, 20, 150, 70), and a size of 200 by -5 then
  // gives (50, 20, 250, 20), as negative sizes count as 0.
  if (!(flags & SWP_NOMOVE)) {
    window.rect = RECT{x, y, x + old_width, y + old_height};
  }
  if (!(flags & SWP_NOSIZE)) {
    window.rect.right = window.rect.left + std::max(width, 0);
    window.rect.bottom = window.rect.top + std::max(height, 0);
  }
  if (!(flags & SWP_NOZORDER)) {
    BringToFront(TheWindows().SiblingsOf(window), window.handle);
  }
  if (flags & SWP_SHOWWINDOW) {
    window.style |= WS_VISIBLE;
  }
  // Applied after showing, so hiding wins when both flags are given.
  if (flags & SWP_HIDEWINDOW) {
    window.style &= ~WS_VISIBLE;
  }
  const bool resized = RectWidth(window.rect) != old_width || RectHeight(window.rect) != old_height;
  // A move or a change of Z order alone asks for no repaint, and neither does a change to a window
  // that ends up hidden.
  return (window.style & WS_VISIBLE) && (resized || !was_visible);
}

// One point, with a plain success: a shift of 0 is no failure, and the last error stays as it was.
bool MapOnePoint(HWND from, HWND to, POINT* point) {
  // MapWindowPoints returns 0 both for failure and for no shift, so the last error is cleared
  // first and then tells the two apart. On failure the new error is left for the caller.
  const DWORD before = GetLastError();
  SetLastError(ERROR_SUCCESS);
  MapWindowPoints(from, to, std::span(point, 1));
  if (GetLastError() != ERROR_SUCCESS) {
    return false;
  }
  SetLastError(before);
  return true;
}

}  // namespace

bool SetWindowPos(HWND handle, HWND insert_after, int x, int y, int width, int height, UINT flags) {
  WINDOWPOS position;
  bool repaint = false;
  {
    SchedulerLock lock = Scheduler::Instance().Lock();
    Window* window = FindOrFail(handle);
    if (!window) {
      return false;
    }
    // `insert_after` is checked only when the Z order is to change; with SWP_NOZORDER any value is
    // accepted.
    if ((flags & ~kKnownPositionFlags) != 0 || (!(flags & SWP_NOZORDER) && insert_after != HWND_TOP)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return false;
    }
    repaint = Reposition(*window, x, y, width, height, flags);
    // Taken from the window after the change and while the lock is held, so it carries the
    // resulting place and size even where the flags ignored the arguments.
    position = WINDOWPOS{
        handle, insert_after, window->rect.left, window->rect.top, RectWidth(window->rect), RectHeight(window->rect),
        flags};
  }
  if (repaint) {
    InvalidateRect(handle, nullptr, true);
  }
  // The window is named by handle from here on, since it may die once the lock is released.
  // `position` lives on this stack frame, so a receiver must not keep the pointer after it
  // returns.
  SendMessage(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
  return true;
}

bool ShowWindow(HWND handle, int command) {
  if (command != SW_HIDE && command != SW_SHOWNORMAL && command != SW_SHOW) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  bool was_visible = false;
  {
    SchedulerLock lock = Scheduler::Instance().Lock();
    const Window* window = FindOrFail(handle);
    if (!window) {
      return false;
    }
    // This is the window's own flag: a shown child of a hidden parent counts as visible here but
    // not in IsWindowVisible.
    was_visible = window->style & WS_VISIBLE;
  }
  const UINT show = command == SW_HIDE ? SWP_HIDEWINDOW : SWP_SHOWWINDOW;
  SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | show);
  return was_visible;
}

// Uses the plain lookup, so a dead handle gives false and leaves the last error alone.
bool IsWindowVisible(HWND handle) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = TheWindows().Find(handle);
  return window && TheWindows().IsShown(*window);
}

bool GetWindowRect(HWND handle, RECT* rect) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = FindOrFail(handle);
  if (!window || !rect) {
    return false;
  }
  *rect = TheWindows().ScreenRect(*window);
  return true;
}

bool GetClientRect(HWND handle, RECT* rect) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = FindOrFail(handle);
  if (!window || !rect) {
    return false;
  }
  *rect = RECT{0, 0, RectWidth(window->rect), RectHeight(window->rect)};
  return true;
}

int MapWindowPoints(HWND from, HWND to, std::span<POINT> points) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const WindowTable& windows = TheWindows();
  const Window* source = from ? FindOrFail(from) : nullptr;
  const Window* target = to ? FindOrFail(to) : nullptr;
  // Both windows are resolved before any point is touched, so a failure leaves the points as they
  // were.
  if ((from && !source) || (to && !target)) {
    return 0;
  }
  const RECT from_rect = source ? windows.ScreenRect(*source) : RECT{};
  const RECT to_rect = target ? windows.ScreenRect(*target) : RECT{};
  // With the source at (100, 50) and the target at (30, 80) the shift is (70, -30), and the point
  // (5, 5) becomes (75, -25). A null window stands at (0, 0).
  const LONG dx = from_rect.left - to_rect.left;
  const LONG dy = from_rect.top - to_rect.top;
  for (POINT& point : points) {
    point.x += dx;
    point.y += dy;
  }
  // Each half keeps only 16 bits, so -30 is returned as 0xFFE2; the points themselves get the full
  // shift.
  return static_cast<int>(MakeLong(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

bool ClientToScreen(HWND window, POINT* point) {
  if (!point) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return MapOnePoint(window, HWND{}, point);
}

bool ScreenToClient(HWND window, POINT* point) {
  if (!point) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return MapOnePoint(HWND{}, window, point);
}

bool SetForegroundWindow(HWND handle) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  WindowTable& windows = TheWindows();
  Window* window = FindOrFail(handle);
  if (!window) {
    return false;
  }
  windows.foreground = handle;
  // Only the window's own sibling list changes; the parent of a child window keeps its place.
  BringToFront(windows.SiblingsOf(*window), handle);
  return true;
}

HWND GetForegroundWindow() {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const WindowTable& windows = TheWindows();
  return windows.Find(windows.foreground) ? windows.foreground : HWND{};
}

}  // namespace platform
