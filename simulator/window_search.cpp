/*
 * Walks the window tree to find, count or invalidate windows. Each public function goes through
 * the top-level windows from the first one on and hands each to a recursive helper, and the
 * searches stop at the first hit. Hidden windows are skipped with all their children when
 * hit-testing and invalidating, but are still counted and found by class.
 */
#include "simulator/window_search.h"

#include <array>

#include "platform/base/case_compare.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"

namespace simulator {
namespace {

using platform::HWND;

// The right and bottom edges lie outside, so a point on the border of two adjoining windows
// belongs to just one of them.
bool Holds(HWND window, platform::POINT point) {
  platform::RECT rect;
  return platform::GetWindowRect(window, &rect) && point.x >= rect.left && point.x < rect.right &&
         point.y >= rect.top && point.y < rect.bottom;
}

// Children first, front to back: a child that holds the point wins over its parent. Children without
// WS_CHILD lie in screen coordinates and may lie outside their parent.
HWND DeepestAt(HWND window, platform::POINT point) {
  // Returning here leaves out the children too, whatever their own visibility.
  if (!platform::IsWindowVisible(window)) {
    return HWND();
  }
  for (HWND child = platform::GetWindow(window, platform::GW_CHILD); child;
       child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
    if (const HWND hit = DeepestAt(child, point)) {
      return hit;
    }
  }
  return Holds(window, point) ? window : HWND();
}

// Without a desktop window this is null, and the callers' loops then do not run.
HWND FirstTopLevel() {
  const HWND desktop = platform::GetDesktopWindow();
  return desktop ? platform::GetWindow(desktop, platform::GW_HWNDFIRST) : HWND();
}

// Checks the window itself before its children, so a parent wins over a descendant of the same
// class. Letter case is ignored.
HWND FindUnder(HWND window, std::u16string_view class_name) {
  std::array<char16_t, platform::kMaxClassNameLength + 1> name{};
  const int length = platform::GetClassName(window, name);
  if (platform::CompareNoCase(std::u16string_view(name.data(), static_cast<std::size_t>(length)), class_name) == 0) {
    return window;
  }
  for (HWND child = platform::GetWindow(window, platform::GW_CHILD); child;
       child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
    if (const HWND found = FindUnder(child, class_name)) {
      return found;
    }
  }
  return HWND();
}

// Starts at 1 for the window itself, so a window with two childless children gives 3.
std::size_t CountUnder(HWND window) {
  std::size_t count = 1;
  for (HWND child = platform::GetWindow(window, platform::GW_CHILD); child;
       child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
    count += CountUnder(child);
  }
  return count;
}

void InvalidateUnder(HWND window, const platform::RECT& area) {
  if (!platform::IsWindowVisible(window)) {
    return;
  }
  platform::RECT rect;
  // Windows that merely touch the area's edge are left alone. One that overlaps is invalidated
  // whole, as the null rectangle asks, and not just in the shared part.
  if (platform::GetWindowRect(window, &rect) && rect.left < area.right && area.left < rect.right &&
      rect.top < area.bottom && area.top < rect.bottom) {
    platform::InvalidateRect(window, nullptr, true);
  }
  // Children are visited even when their parent lies outside the area, because those without
  // WS_CHILD may reach beyond it.
  for (HWND child = platform::GetWindow(window, platform::GW_CHILD); child;
       child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
    InvalidateUnder(child, area);
  }
}

}  // namespace

void InvalidateWindowsUnder(const platform::RECT& screen_area) {
  for (HWND window = FirstTopLevel(); window; window = platform::GetWindow(window, platform::GW_HWNDNEXT)) {
    InvalidateUnder(window, screen_area);
  }
}

std::size_t CountWindows() {
  std::size_t count = 0;
  for (HWND window = FirstTopLevel(); window; window = platform::GetWindow(window, platform::GW_HWNDNEXT)) {
    count += CountUnder(window);
  }
  return count;
}

// The first top-level window with a hit wins, so one further back is reached only where those
// ahead of it do not hold the point.
HWND WindowAtPoint(platform::POINT screen) {
  for (HWND window = FirstTopLevel(); window; window = platform::GetWindow(window, platform::GW_HWNDNEXT)) {
    if (const HWND hit = DeepestAt(window, screen)) {
      return hit;
    }
  }
  return HWND();
}

// Searches one top-level window's whole subtree before the next, so a deep match in an earlier
// window comes before a top-level match in a later one.
HWND FindWindowOfClass(std::u16string_view class_name) {
  for (HWND window = FirstTopLevel(); window; window = platform::GetWindow(window, platform::GW_HWNDNEXT)) {
    if (const HWND found = FindUnder(window, class_name)) {
      return found;
    }
  }
  return HWND();
}

}  // namespace simulator
