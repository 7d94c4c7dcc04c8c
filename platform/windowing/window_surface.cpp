/*
 * Works out which part of a window can be seen on the screen. It starts from the window's screen
 * rectangle, clips it to the ancestors, then cuts away each shown window in front, keeping what is
 * left as a list of rectangles that do not overlap. The list is finally reduced to a kind and one
 * bounding rectangle in client coordinates. Everything is read under one hold of the scheduler's
 * lock, so the tree cannot change midway.
 */
#include "platform/windowing/window_surface.h"

#include <algorithm>
#include <vector>

#include "platform/windowing/window_table.h"

namespace platform {
namespace {

bool IsEmpty(const RECT& rect) {
  return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Rectangles that do not meet give one whose edges are crossed, which IsEmpty reports as empty.
RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// `piece` less `cut`, as up to four rectangles: the bands above and below, then left and right of it.
void Subtract(const RECT& piece, const RECT& cut, std::vector<RECT>& out) {
  const RECT overlap = Intersect(piece, cut);
  if (IsEmpty(overlap)) {
    out.push_back(piece);
    return;
  }
  // The upper and lower bands take the full width and the side bands only the height of the
  // overlap, so no area is counted twice. Cutting (20, 30, 60, 200) from (0, 0, 100, 100) leaves
  // (0, 0, 100, 30), (0, 30, 20, 100) and (60, 30, 100, 100); the lower band is empty and dropped.
  const RECT bands[] = {
      {piece.left, piece.top, piece.right, overlap.top},
      {piece.left, overlap.bottom, piece.right, piece.bottom},
      {piece.left, overlap.top, overlap.left, overlap.bottom},
      {overlap.right, overlap.top, piece.right, overlap.bottom},
  };
  for (const RECT& band : bands) {
    if (!IsEmpty(band)) {
      out.push_back(band);
    }
  }
}

void SubtractFromAll(std::vector<RECT>& pieces, const RECT& cut) {
  std::vector<RECT> rest;
  for (const RECT& piece : pieces) {
    Subtract(piece, cut, rest);
  }
  pieces = std::move(rest);
}

// The screen rectangle of `window`, clipped to its WS_CHILD ancestors, less what covers it.
std::vector<RECT> VisiblePieces(const WindowTable& windows, const Window& window) {
  RECT area = windows.ScreenRect(window);
  // Clipping stops at the first window without WS_CHILD, because such a window is not confined to
  // its parent.
  for (const Window* current = &window; current->style & WS_CHILD;) {
    const Window* parent = windows.Find(current->parent);
    if (!parent) {
      break;
    }
    area = Intersect(area, windows.ScreenRect(*parent));
    current = parent;
  }
  std::vector<RECT> pieces;
  if (!IsEmpty(area)) {
    pieces.push_back(area);
  }
  // Siblings in front of the window, then in front of each ancestor, cover it.
  for (const Window* current = &window; current && !pieces.empty();) {
    const Window* parent = windows.Find(current->parent);
    // The same choice of list as WindowTable::SiblingsOf. It is front first, so the scan stops at
    // the window itself and those behind it cut nothing.
    const std::vector<HWND>& siblings = parent ? parent->children : windows.TopLevel();
    for (const HWND sibling : siblings) {
      if (sibling == current->handle) {
        break;
      }
      const Window* in_front = windows.Find(sibling);
      if (in_front && windows.IsShown(*in_front)) {
        SubtractFromAll(pieces, windows.ScreenRect(*in_front));
      }
    }
    current = parent;
  }
  return pieces;
}

}  // namespace

std::optional<RECT> GetWindowScreenArea(HWND handle) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = TheWindows().Find(handle);
  if (!window) {
    return std::nullopt;
  }
  return TheWindows().ScreenRect(*window);
}

std::optional<VisiblePart> GetWindowVisiblePart(HWND handle) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const WindowTable& windows = TheWindows();
  const Window* window = windows.Find(handle);
  if (!window) {
    return std::nullopt;
  }
  // VisiblePieces does not look at the window's own visibility, so it is settled here. A hidden
  // window gives kNone, a dead one no value.
  if (!windows.IsShown(*window)) {
    return VisiblePart{};
  }
  const std::vector<RECT> pieces = VisiblePieces(windows, *window);
  if (pieces.empty()) {
    return VisiblePart{};
  }
  // The bounds may take in covered ground: a window at (100, 100, 200, 200) with its lower right
  // quarter covered leaves two pieces, whose bounds are the whole window, (0, 0, 100, 100) in
  // client coordinates.
  RECT bounds = pieces.front();
  for (const RECT& piece : pieces) {
    bounds = RECT{std::min(bounds.left, piece.left), std::min(bounds.top, piece.top),
                  std::max(bounds.right, piece.right), std::max(bounds.bottom, piece.bottom)};
  }
  const RECT origin = windows.ScreenRect(*window);
  bounds =
      RECT{bounds.left - origin.left, bounds.top - origin.top, bounds.right - origin.left, bounds.bottom - origin.top};
  return VisiblePart{pieces.size() == 1 ? VisibleArea::kSimple : VisibleArea::kComplex, bounds};
}

}  // namespace platform
