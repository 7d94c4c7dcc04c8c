/*
 * Answers questions about the window tree by joining this process's window table with the records
 * of other processes' windows. Each public call takes the scheduler lock before its first lookup
 * and holds it to the return, so a Window pointer is found and used under one lock. Sibling lists
 * are rebuilt by ChildrenOf for every GetWindow call; nothing is remembered between the steps of a
 * walk.
 */
#include "platform/windowing/window_tree.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/case_compare.h"
#include "platform/base/last_error.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_namespace.h"
#include "platform/windowing/window_table.h"

namespace platform {
namespace {

HWND Front(const std::vector<HWND>& list) {
  return list.empty() ? HWND{} : list.front();
}

// Null both when `window` is the last entry and when it is not in the list: in {A, B, C}, B gives
// C and C gives null.
HWND Behind(const std::vector<HWND>& list, HWND window) {
  const auto found = std::find(list.begin(), list.end(), window);
  return found == list.end() || found + 1 == list.end() ? HWND{} : *(found + 1);
}

// The parent whose children a window created under `parent` lies among: null (the top-level windows)
// for a parent that lives in no process.
HWND SiblingParent(const WindowTable& windows, HWND parent) {
  // A parent handle that no longer names a window also becomes null here, so its former children
  // count as top-level siblings.
  return windows.Find(parent) || IsRemoteWindow(parent) ? parent : HWND{};
}

// The windows under `parent` (null: the top-level windows), front first: this process's, then the other
// processes'.
std::vector<HWND> ChildrenOf(const WindowTable& windows, HWND parent) {
  std::vector<HWND> children;
  if (const Window* window = windows.Find(parent)) {
    children = window->children;
  } else {
    // This process keeps its windows under another process's among its top-level ones.
    for (const HWND top : windows.TopLevel()) {
      // Both sides must be in SiblingParent's form. With `parent` null this keeps the windows
      // whose own parent is null or gone, and leaves out those under another process's window,
      // which are found by asking for that window instead.
      if (SiblingParent(windows, windows.Find(top)->parent) == parent) {
        children.push_back(top);
      }
    }
  }
  const std::span<const HWND> remote = RemoteChildren(parent);
  // Appending keeps the remote windows behind the local ones, the order that GW_HWNDFIRST and
  // GW_HWNDNEXT rely on.
  children.insert(children.end(), remote.begin(), remote.end());
  return children;
}

}  // namespace

HWND GetParent(HWND handle) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = FindOrFail(handle);
  // Only a parent in this process's table is reported; any other parent handle gives null.
  if (!window || !TheWindows().Find(window->parent)) {
    return HWND{};
  }
  return window->parent;
}

HWND GetWindow(HWND handle, UINT command) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const WindowTable& windows = TheWindows();
  const Window* window = windows.Find(handle);
  // An empty optional means that the handle is unknown here and elsewhere, while one holding a
  // null parent still names an existing window. The two must not be merged, or such a window would
  // be taken for a dead one.
  const std::optional<HWND> remote_parent = window ? std::nullopt : RemoteParent(handle);
  if (!window && !remote_parent) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return HWND{};
  }
  // Local and remote windows are brought to the same parent form, so stepping from the last local
  // sibling goes on to the first remote one.
  const HWND parent = SiblingParent(windows, window ? window->parent : *remote_parent);
  switch (command) {
    case GW_HWNDFIRST:
      return Front(ChildrenOf(windows, parent));
    case GW_HWNDNEXT:
      return Behind(ChildrenOf(windows, parent), handle);
    case GW_OWNER:
      // Another process's styles stay there, so its windows show no owner.
      return !window || (window->style & WS_CHILD) || !windows.Find(window->parent) ? HWND{} : window->parent;
    // Starts from the handle itself, not from the sibling parent that the other walks use.
    case GW_CHILD:
      return Front(ChildrenOf(windows, handle));
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return HWND{};
  }
}

HWND FindWindow(std::u16string_view class_name, std::u16string_view window_name) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const WindowTable& windows = TheWindows();
  for (const HWND handle : windows.TopLevel()) {
    const Window* window = windows.Find(handle);
    // Both tests must hold for the same window; the first match in front-to-back order ends the
    // search.
    if ((class_name.empty() || CompareNoCase(window->window_class->name, class_name) == 0) &&
        (window_name.empty() || CompareNoCase(window->title, window_name) == 0)) {
      return handle;
    }
  }
  // Another process's windows lie behind this one's.
  if (const HWND remote = FindRemoteWindow(class_name, window_name)) {
    return remote;
  }
  SetLastError(ERROR_FILE_NOT_FOUND);
  return HWND{};
}

int GetClassName(HWND handle, std::span<char16_t> buffer) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = TheWindows().Find(handle);
  const std::optional<std::u16string> remote = window ? std::nullopt : RemoteClassName(handle);
  if (!window && !remote) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // Must come before the subtraction below: size() - 1 on an empty buffer would wrap to a huge
  // length.
  if (buffer.empty()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const std::u16string& name = window ? window->window_class->name : *remote;
  // One place is kept for the terminator: a name of 6 characters in a buffer of 4 is cut to 3, the
  // null goes to index 3 and 3 is returned.
  const std::size_t length = std::min(name.size(), buffer.size() - 1);
  std::copy_n(name.begin(), length, buffer.begin());
  buffer[length] = u'\0';
  return static_cast<int>(length);
}

// The stored handle is looked up anew at each call, so a desktop window that has gone gives null,
// not a stale handle.
HWND GetDesktopWindow() {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const WindowTable& windows = TheWindows();
  // A joined process's desktop is the serving process's.
  return windows.Find(windows.desktop) || IsRemoteWindow(windows.desktop) ? windows.desktop : HWND{};
}

}  // namespace platform
