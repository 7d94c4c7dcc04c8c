/*
 * Works out which parts of a window its visible children leave bare. It starts from the window's
 * whole rectangle and cuts each child's rectangle out of every piece left so far. All cutting is
 * done in screen coordinates, and the pieces are moved to the window's own origin at the end.
 */
#include "simulator/uncovered_area.h"

#include <algorithm>

#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"

namespace simulator {
namespace {

using platform::RECT;

bool IsEmpty(const RECT& rect) {
  return rect.right <= rect.left || rect.bottom <= rect.top;
}

// `piece` less `cut`: the bands above and below the overlap, then left and right of it.
void Subtract(const RECT& piece, const RECT& cut, std::vector<RECT>& out) {
  const RECT overlap{std::max(piece.left, cut.left), std::max(piece.top, cut.top), std::min(piece.right, cut.right),
                     std::min(piece.bottom, cut.bottom)};
  if (IsEmpty(overlap)) {
    out.push_back(piece);
    return;
  }
  // The side bands span only the overlap's height, so no two bands overlap. Cutting (20,30,60,70)
  // from (0,0,100,100) leaves (0,0,100,30), (0,70,100,100), (0,30,20,70) and (60,30,100,70). Bands
  // of no width or height are dropped below.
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

}  // namespace

// An empty result can also mean that the children cover the window completely.
std::vector<RECT> UncoveredArea(platform::HWND window) {
  RECT own;
  if (!platform::GetWindowRect(window, &own)) {
    return {};
  }
  std::vector<RECT> pieces{own};
  for (platform::HWND child = platform::GetWindow(window, platform::GW_CHILD); child;
       child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
    RECT cover;
    // A hidden child, or one whose rectangle cannot be read, covers nothing.
    if (!platform::IsWindowVisible(child) || !platform::GetWindowRect(child, &cover)) {
      continue;
    }
    std::vector<RECT> rest;
    for (const RECT& piece : pieces) {
      Subtract(piece, cover, rest);
    }
    pieces = std::move(rest);
  }
  // Must wait until the last child is cut out, since the children's rectangles are in screen
  // coordinates.
  for (RECT& piece : pieces) {
    piece = RECT{piece.left - own.left, piece.top - own.top, piece.right - own.left, piece.bottom - own.top};
  }
  return pieces;
}

}  // namespace simulator
