/*
 * Creates windows, destroys them in stages and gives messages their default handling. The
 * scheduler's lock guards the window table but is released before WM_CREATE and WM_DESTROY are
 * sent, so a procedure may change or destroy windows meanwhile, and handles are looked up again
 * afterwards. DestroyWindow first marks the whole tree, then sends WM_DESTROY from the top down,
 * and last removes the handles from the bottom up.
 */
#include "platform/windowing/window.h"

#include <algorithm>
#include <memory>

#include "platform/base/last_error.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/window_namespace.h"
#include "platform/windowing/window_table.h"

namespace platform {
namespace {

constexpr LRESULT kRefuseCreation = -1;

std::shared_ptr<Window> MakeWindow(const std::shared_ptr<const WindowClass>& window_class, DWORD ex_style,
                                   std::u16string_view title, DWORD style, RECT rect, HWND parent, HINSTANCE instance) {
  auto window = std::make_shared<Window>();
  window->window_class = window_class;
  window->title = title;
  window->style = style;
  window->ex_style = ex_style;
  window->rect = rect;
  window->parent = parent;
  window->procedure = window_class->procedure;
  window->instance = instance;
  return window;
}

// Marks the window and everything below it, so that their own DestroyWindow calls do nothing more.
void MarkDestroying(Window& window) {
  window.destroying = true;
  for (const HWND child : window.children) {
    if (Window* found = TheWindows().Find(child)) {
      MarkDestroying(*found);
    }
  }
}

// The lock is held on entry and on return, released during the send. For a window A with children
// B and C, where B has a child D, the order is A, B, D, C.
void SendDestroy(SchedulerLock& lock, HWND handle) {
  lock.unlock();
  SendMessage(handle, WM_DESTROY, 0, 0);
  lock.lock();
  const Window* window = TheWindows().Find(handle);
  if (!window) {
    return;
  }
  // Copied, because the lock is released in the recursion and the list can change. It is read
  // after the send, so it includes children that the WM_DESTROY handler added.
  const std::vector<HWND> children = window->children;
  for (const HWND child : children) {
    SendDestroy(lock, child);
  }
}

// Children go before their parent: D, B, C, A for the tree above.
void RemoveTree(HWND handle) {
  WindowTable& windows = TheWindows();
  const Window* window = windows.Find(handle);
  if (!window) {
    return;
  }
  const std::vector<HWND> children = window->children;
  for (const HWND child : children) {
    RemoveTree(child);
  }
  windows.Remove(handle);
}

// WM_SETREDRAW: while painting is off the window gets no WM_PAINT; its invalid area is kept.
void SetRedraw(HWND handle, bool redraw) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  Window* window = FindOrFail(handle);
  if (!window) {
    return;
  }
  window->redraw = redraw;
  // Painting turned back on lists the window again if its update rectangle has an area; one from
  // 10 to 10 across is empty and brings no WM_PAINT.
  if (!redraw) {
    window->queue->UnmarkForPaint(handle);
  } else if (window->update.right > window->update.left && window->update.bottom > window->update.top) {
    window->queue->MarkForPaint(handle);
  }
}

}  // namespace

HWND CreateWindowEx(DWORD ex_style, std::u16string_view class_name, std::u16string_view window_name, DWORD style, int x,
                    int y, int width, int height, HWND parent, HINSTANCE instance, void* parameter) {
  const std::shared_ptr<ThreadQueue> queue = CurrentThreadQueue();
  HWND handle;
  {
    SchedulerLock lock = Scheduler::Instance().Lock();
    const std::shared_ptr<const WindowClass> window_class = FindWindowClass(class_name);
    if (!window_class) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return HWND{};
    }
    if (parent && !FindOrFail(parent)) {
      return HWND{};
    }
    if ((style & WS_CHILD) && !parent) {
      SetLastError(ERROR_TLW_WITH_WSCHILD);
      return HWND{};
    }
    // A negative size counts as 0: x 10 with width -5 gives left and right 10. The CREATESTRUCT
    // below still carries the values as passed.
    const RECT rect{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    std::shared_ptr<Window> window = MakeWindow(window_class, ex_style, window_name, style, rect, parent, instance);
    window->queue = queue;
    handle = TheWindows().Add(std::move(window));
    if (!handle) {
      SetLastError(ERROR_NO_SYSTEM_RESOURCES);
      return HWND{};
    }
  }
  // Lives on this stack frame, so a procedure must not keep the pointer after WM_CREATE.
  CREATESTRUCT create{parameter, instance, parent, height, width, y, x, style, ex_style};
  if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == kRefuseCreation) {
    // Comes before SetLastError, since the procedures it runs could overwrite the error.
    DestroyWindow(handle);
    SetLastError(ERROR_GEN_FAILURE);
    return HWND{};
  }
  // The WM_CREATE handler may have destroyed the window without refusing it.
  if (!IsWindow(handle)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return HWND{};
  }
  if (style & WS_VISIBLE) {
    InvalidateRect(handle, nullptr, true);
  }
  return handle;
}

bool DestroyWindow(HWND handle) {
  const std::shared_ptr<ThreadQueue> queue = CurrentThreadQueue();
  SchedulerLock lock = Scheduler::Instance().Lock();
  Window* window = FindOrFail(handle);
  if (!window) {
    return false;
  }
  if (window->queue != queue) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  if (window->destroying) {
    return true;
  }
  // Marked before the lock is first released, so that a nested DestroyWindow returns early.
  // `window` must not be used after SendDestroy, which may leave it dangling.
  MarkDestroying(*window);
  SendDestroy(lock, handle);
  RemoveTree(handle);
  return true;
}

bool IsWindow(HWND handle) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  return TheWindows().Find(handle) != nullptr || IsRemoteWindow(handle);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      // Without this the window would stay on its queue's paint list and Next would return
      // WM_PAINT again and again.
      ValidateRect(window, nullptr);
      return 0;
    case WM_GESTURE:
      CloseGestureInfoHandle(GestureInfoHandleFrom(lparam));
      return 0;
    case WM_WINDOWPOSCHANGED: {
      const auto* position = reinterpret_cast<const WINDOWPOS*>(lparam);
      // The size is packed with the width in the low word: 240 by 320 gives 0x014000F0. Each side
      // keeps just its low 16 bits.
      if (position && !(position->flags & SWP_NOSIZE)) {
        SendMessage(window, WM_SIZE, SIZE_RESTORED,
                    static_cast<LPARAM>(MakeLong(static_cast<WORD>(position->cx), static_cast<WORD>(position->cy))));
      }
      return 0;
    }
    case WM_SETREDRAW:
      SetRedraw(window, wparam != 0);
      return 0;
    default:
      return 0;
  }
}

}  // namespace platform
