#pragma once

// CQuartzListView: the "QuartzListView" element, the list of the Quartz style. A Slate list whose focus
// stays in the vertical middle: the highlight never moves and every row step scrolls the rows by one
// item height. Rows fade with their distance from the middle band (always, edge fading or not), a wrap
// first moves every row past the far edge so that they run in from the other one, the intro fans the
// rows out from the middle, and a finger put down during a vertical flick stops it on the row under the
// highlight and swallows that tap's select.
//
// Rows are taken one item per row (a single column) by the wrap jump and the intro. UI thread only.

#include "framework/controls/lists/slate_list_view.h"

namespace framework {

// Visibility at the list's top and bottom edges, and how much it rises from there to the middle band.
constexpr float kDepthEdgeVisibility = 0.6F;
// The single-precision step just below 0.4 (bit pattern 0x3ECCCCCC).
constexpr float kDepthVisibilityRange = 0.39999998F;

class CQuartzListView final : public CSlateListView {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CQuartzListView");

  CQuartzListView() = default;

  bool IsKindOf(TypeId type) const override;
  // Tap to focus, then the Slate list's handling (except a swallowed select).
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;
  // Jumps every row past the far edge, then moves to the other end.
  platform::HRESULT ScrollToEnd(bool to_first, float duration) override;
  // The rows slide out of the middle, the outermost first.
  platform::HRESULT PlayIntroAnimation(float delay) override;
  // Depth fade; the focused item hides under the highlight.
  void OnItemPlaced(int index, CControl* control, float duration, PointF position, float delay) override;
  float ComputeRowOffset(int row, int focus_row) override;
  float GetLeavingItemOffset(bool up, float focus_height, float item_height, float old_offset) override;
  float GetStepScrollDistance(bool up, float item_height, float old_offset, float new_offset) override;

  // Visibility of a row at y (list pixels): kDepthEdgeVisibility at the edges, 1.0 next to and across
  // the focus band; never below 0.
  float GetDepthVisibility(int y) const;
  // The row nearest y in the flick's direction.
  int FindRowAt(int y, FlickDirection direction) const;
  // (x, y) in window coordinates, as the mouse messages carry them; edges count as inside.
  bool HitTestScreenPoint(int x, int y) const;
  // Stops a running vertical flick on the row under the highlight; E_FAIL when none runs.
  platform::HRESULT TapToFocus();

 protected:
  ~CQuartzListView() override = default;

 private:
  // (H - F) / 2: the highlight's fixed y.
  int MiddleOffset() const { return (visible_height_ - focus_height_) / 2; }
  void AnimateIntroRow(CControl* control, int from, int to, float delay) const;

  bool tap_tracked_ = false;
};

}  // namespace framework
