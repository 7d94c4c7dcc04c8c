/*
 * Owns the live windows and keeps the parent and sibling lists in step with the handle table.
 * Adding and removing also tell the linked processes. Parents are stored as handles and looked up
 * on each use, so a parent that has gone is simply not found, and walks up the tree end there.
 */
#include "platform/windowing/window_table.h"

#include <algorithm>

#include "platform/base/handle_ids.h"
#include "platform/base/last_error.h"
#include "platform/windowing/window_namespace.h"

namespace platform {

// `parent` must be set beforehand, as it decides which list the window joins. When no handle can
// be taken, a null handle is returned and nothing is added.
HWND WindowTable::Add(std::shared_ptr<Window> window) {
  const HWND handle(TheHandleIds().Take());
  if (!handle) {
    return handle;
  }
  window->handle = handle;
  Window& added = *windows_.emplace(handle, std::move(window)).first->second;
  std::vector<HWND>& siblings = SiblingsOf(added);
  // In front of the others: appended, then rotated to the front.
  siblings.push_back(handle);
  std::rotate(siblings.begin(), siblings.end() - 1, siblings.end());
  ShareWindowAdded(added);
  return handle;
}

Window* WindowTable::Find(HWND handle) const {
  const auto found = windows_.find(handle);
  return found == windows_.end() ? nullptr : found->second.get();
}

std::vector<HWND>& WindowTable::SiblingsOf(const Window& window) {
  Window* parent = Find(window.parent);
  // A null or dead parent selects the top-level list. A child that outlived its parent gets that
  // list too, although it is not in it.
  return parent ? parent->children : top_level_;
}

void WindowTable::Remove(HWND handle) {
  const auto found = windows_.find(handle);
  if (found == windows_.end()) {
    return;
  }
  // Keeps the window alive to the end of the function, since its parent and queue are still needed
  // after the table entry is gone.
  std::shared_ptr<Window> window = std::move(found->second);
  std::erase(SiblingsOf(*window), handle);
  windows_.erase(found);
  TheHandleIds().Give(handle.Id());
  window->queue->ForgetWindow(handle);
  ShareWindowRemoved(handle);
  if (foreground == handle) {
    foreground = HWND{};
  }
  if (desktop == handle) {
    desktop = HWND{};
  }
}

RECT WindowTable::ScreenRect(const Window& window) const {
  RECT rect = window.rect;
  const Window* current = &window;
  // Each step adds the parent's left and top, up to and including the first window without
  // WS_CHILD. A child at (5, 5) in a child at (10, 20) of a top-level window at (100, 100) lies at
  // (115, 125).
  while (current->style & WS_CHILD) {
    const Window* parent = Find(current->parent);
    if (!parent) {
      break;
    }
    rect.left += parent->rect.left;
    rect.right += parent->rect.left;
    rect.top += parent->rect.top;
    rect.bottom += parent->rect.top;
    current = parent;
  }
  return rect;
}

bool WindowTable::IsShown(const Window& window) const {
  const Window* current = &window;
  for (;;) {
    if (!(current->style & WS_VISIBLE)) {
      return false;
    }
    // Only WS_CHILD windows depend on their parent; a window without that style is judged by its
    // own flag.
    const Window* parent = (current->style & WS_CHILD) ? Find(current->parent) : nullptr;
    if (!parent) {
      return true;
    }
    current = parent;
  }
}

void WindowTable::ForgetThread(const ThreadQueue& queue) {
  // The handles are gathered first because Remove erases from the table being walked.
  std::vector<HWND> leaving;
  for (const auto& [handle, window] : windows_) {
    if (window->queue.get() == &queue) {
      leaving.push_back(handle);
    }
  }
  for (const HWND handle : leaving) {
    Remove(handle);
  }
}

WindowTable& TheWindows() {
  // Never destroyed: windows of other threads may outlive the main thread's exit.
  static WindowTable& windows = *new WindowTable;
  return windows;
}

Window* FindOrFail(HWND handle) {
  Window* window = TheWindows().Find(handle);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  }
  return window;
}

}  // namespace platform
