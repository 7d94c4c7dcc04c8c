#pragma once

// The live windows and their tree. Internal to the windowing service; every member runs under the
// scheduler's lock, and nothing here calls a window procedure.
//
// Handles come from the process-wide counter and are never reused; processes that share windows take
// separate ranges of it (window_namespace.h). Find knows only this process's windows.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/windowing/thread_queue.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_types.h"

namespace platform {

struct Window {
  HWND handle;
  std::shared_ptr<const WindowClass> window_class;
  std::u16string title;
  DWORD style = 0;
  DWORD ex_style = 0;
  // In the parent's client coordinates for WS_CHILD, in screen coordinates otherwise.
  RECT rect;
  HWND parent;
  // Z order, front first.
  std::vector<HWND> children;
  WNDPROC procedure = nullptr;
  LONG_PTR user_data = 0;
  HINSTANCE instance;
  std::shared_ptr<ThreadQueue> queue;
  bool destroying = false;
  bool redraw = true;
  // The invalid part of the client area, empty when there is none, and whether its background is to be
  // erased when painted.
  RECT update;
  bool erase = false;
};

class WindowTable {
 public:
  // Adds the window in front of its siblings and returns its new handle.
  HWND Add(std::shared_ptr<Window> window);
  // Null for a null, dead or unknown window.
  Window* Find(HWND handle) const;
  // Takes a dead window out of the tree and the table.
  void Remove(HWND handle);
  // The sibling list that `window` is in: its parent's children, or the top-level windows.
  std::vector<HWND>& SiblingsOf(const Window& window);
  const std::vector<HWND>& TopLevel() const { return top_level_; }
  bool Empty() const { return windows_.empty(); }
  template <typename Visitor>
  void ForEach(Visitor&& visit) const {
    for (const auto& [handle, window] : windows_) {
      visit(*window);
    }
  }

  // The window's client area in screen coordinates.
  RECT ScreenRect(const Window& window) const;
  // The window and its WS_CHILD ancestors all have WS_VISIBLE.
  bool IsShown(const Window& window) const;
  // Every window of a thread that ended leaves without messages; its children of other threads stay.
  void ForgetThread(const ThreadQueue& queue);

  HWND desktop;
  HWND foreground;

 private:
  std::unordered_map<HWND, std::shared_ptr<Window>> windows_;
  std::vector<HWND> top_level_;
};

WindowTable& TheWindows();

// The window behind `handle` on success; null with ERROR_INVALID_WINDOW_HANDLE set otherwise.
Window* FindOrFail(HWND handle);

}  // namespace platform
