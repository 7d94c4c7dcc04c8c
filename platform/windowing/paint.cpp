/*
 * Keeps one bounding rectangle of invalid area per window and lets painting run from it.
 * InvalidateRect grows the rectangle and marks the window in its queue; BeginPaint and
 * ValidateRect take it back through Validate, which clears the rectangle, the erase flag and the
 * mark together. The window's fields are read and changed under the scheduler's lock, which is
 * released before a message is sent or a context callback runs.
 */
#include "platform/windowing/paint.h"

#include <algorithm>
#include <atomic>

#include "platform/base/last_error.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_surface.h"
#include "platform/windowing/window_table.h"

namespace platform {
namespace {

std::atomic<AcquireWindowContext> acquire_context{nullptr};
std::atomic<ReleaseWindowContext> release_context{nullptr};

bool IsEmpty(const RECT& rect) {
  return rect.right <= rect.left || rect.bottom <= rect.top;
}

RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

RECT Union(const RECT& a, const RECT& b) {
  // The cleared rectangle lies at the origin, so merging 50..80 with it would wrongly give 0..80.
  if (IsEmpty(a)) {
    return b;
  }
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

bool Covers(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

RECT ClientArea(const Window& window) {
  return RECT{0, 0, RectWidth(window.rect), RectHeight(window.rect)};
}

// Takes the window's invalid area and makes it valid.
RECT Validate(Window& window) {
  const RECT update = window.update;
  window.update = RECT{};
  window.erase = false;
  window.queue->UnmarkForPaint(window.handle);
  return update;
}

}  // namespace

void SetWindowContextProvider(AcquireWindowContext acquire, ReleaseWindowContext release) noexcept {
  acquire_context = acquire;
  release_context = release;
}

bool InvalidateRect(HWND handle, const RECT* rect, bool erase) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  Window* window = FindOrFail(handle);
  if (!window) {
    return false;
  }
  const RECT area = Intersect(rect ? *rect : ClientArea(*window), ClientArea(*window));
  if (IsEmpty(area)) {
    return true;
  }
  window->update = Union(window->update, area);
  // A request to erase sticks until the window is validated, even when later calls pass false.
  window->erase = window->erase || erase;
  // With painting off the area still accumulates, but the queue is not told of it.
  if (window->redraw) {
    window->queue->MarkForPaint(handle);
  }
  return true;
}

bool ValidateRect(HWND handle, const RECT* rect) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  Window* window = FindOrFail(handle);
  if (!window) {
    return false;
  }
  if (!rect || Covers(*rect, window->update)) {
    Validate(*window);
  }
  return true;
}

bool UpdateWindow(HWND handle) {
  bool needs_paint = false;
  {
    SchedulerLock lock = Scheduler::Instance().Lock();
    const Window* window = FindOrFail(handle);
    if (!window) {
      return false;
    }
    needs_paint = window->redraw && !IsEmpty(window->update);
  }
  if (needs_paint) {
    // Sent after the lock is released, because BeginPaint, called in answer, takes it itself.
    SendMessage(handle, WM_PAINT, 0, 0);
  }
  return true;
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
  if (!paint) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HDC{};
  }
  {
    SchedulerLock lock = Scheduler::Instance().Lock();
    Window* window = FindOrFail(handle);
    if (!window) {
      return HDC{};
    }
    // Read before Validate, which resets the flag.
    paint->fErase = window->erase;
    paint->rcPaint = Validate(*window);
  }
  // One load serves both the test and the call, so a provider changed in between cannot turn a
  // tested pointer into null.
  const AcquireWindowContext acquire = acquire_context;
  paint->hdc = acquire ? acquire(handle) : HDC{};
  return paint->hdc;
}

bool EndPaint(HWND handle, const PAINTSTRUCT* paint) {
  if (!paint) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const ReleaseWindowContext release = release_context;
  if (release && paint->hdc) {
    release(handle, paint->hdc);
  }
  return true;
}

}  // namespace platform
