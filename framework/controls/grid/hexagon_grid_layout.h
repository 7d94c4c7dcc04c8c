#pragma once

// CHexagonGridLayout: hexagon cells with flat tops and bottoms. Columns interlock at three quarters of a
// cell width and every odd column stands half a cell lower. The content scrolls vertically: by the
// finger (pan), by a flick that the platform's physics engine animates, and on its own while an item
// dragged by the finger is held near the top or bottom edge. A hold picks an item up, pans carry it and
// the end of the pan drops it. Key moves scroll the focused item into view.
//
// The scroll offset is added to every item's y: 0 at the top, negative when the content is scrolled up,
// kept within [minimum, maximum] by the finger. Gesture points are screen coordinates; the grid view
// hands them over in its own coordinates for hit tests.
//
// The flick and auto-scroll animation (StartFlick .. OnAnimationTick) lives in flick_physics.cpp.
//
// Ownership: owned by its grid view; a physics engine still held is destroyed with the layout. UI thread
// only; the frame callback arrives on it.

#include <cstdint>

#include "framework/controls/grid/scrollable_grid_layout.h"
#include "platform/physics/physics_engine.h"

namespace framework {

// An anchor value that no real offset takes (offsets are never positive).
constexpr int kNoPageAnchor = 1;
// The auto-scroll moves one cell height per period.
constexpr int kDefaultAutoScrollPeriod = 500;

class CHexagonGridLayout final : public CScrollableGridLayout {
 public:
  CHexagonGridLayout() = default;
  ~CHexagonGridLayout() override;

  void SetCellSize(float width, float height) override;
  void SetViewSize(float width, float height) override;
  void SetItemCount(int count) override;
  PointF GetItemPosition(int index) const override;
  void SetColumnCount(int columns) override;
  IndexRange GetVisibleRange() const override;
  // E_FAIL for a cell smaller than 1 x 1 or a fixed column count below 1; the metrics stay.
  platform::HRESULT UpdateMetrics() override;
  bool MoveUp(bool repeat) override;
  bool MoveDown(bool repeat) override;
  bool MoveLeft(bool repeat) override;
  bool MoveRight(bool repeat) override;
  void SetFocusIndex(int index) override;
  int HitTest(float x, float y) const override;

  bool OnPan(const platform::GESTUREINFO* gesture) override;
  bool OnFlick(const platform::GESTUREINFO* gesture) override;
  bool OnHold(const platform::GESTUREINFO* gesture) override;
  bool OnGestureEnd(const platform::GESTUREINFO* gesture) override;
  void CancelGesture() override;
  bool IsScrolling() const override { return panned_ || running_; }
  bool IsFlicking() const override { return running_; }
  bool IsPanning() const override { return panned_; }
  bool IsFocusVisible(int mode) const override;
  bool IsOverscrolled() const override { return offset_ > max_offset_ || offset_ < min_offset_; }
  void SetPaginatedScrolling(bool paginated) override { paginated_ = paginated; }
  int GetDraggedIndex() const override { return dragged_index_; }
  int GetScrollOffset() const override { return offset_; }
  void SetScrollOffset(int offset) override { offset_ = offset; }
  platform::SIZE GetViewPixelSize() const override { return {view_width_, view_height_}; }
  platform::POINT GetDragPoint() const override { return drag_point_; }
  void RestoreScrollOffset(int offset) override;
  void SetScreenOrigin(int x, int y) override { screen_origin_ = platform::POINT{x, y}; }
  void SetAutoScrollPeriod(int milliseconds) override { auto_scroll_period_ = milliseconds; }
  void EnsureFocusVisible() override;

  // The flick animation (flick_physics.cpp). The caller sets the flick start time first.
  // Starts an engine-driven flick from `velocity` and `angle` as the gesture gives them; answers whether
  // it runs. A missing engine, a failing creation or a grid without canvas leaves the layout idle.
  bool StartFlick(int velocity, int angle);
  // Starts the constant-speed scroll of a drag near an edge: +1 moves the content down, -1 up.
  bool StartAutoScroll(int direction);
  // One frame of either animation.
  platform::HRESULT StepFlick(bool* finished, bool* moved);
  // Stops either animation and removes the frame callback; allowed inside the callback.
  void StopFlick();
  bool StepAnimation(bool* moved, bool* continuing) override;
  void StopFlickIfSettled() override;
  // The frame callback registered on the grid's element while an animation runs.
  static void OnAnimationTick(platform::ILatticeElement* element, void* context, platform::DWORD frame_time, int* moved,
                              int* continuing);

 protected:
  bool HasGrid() const override;

 private:
  // The smallest row whose cells reach into the view; -1 without items or grid.
  int FirstVisibleRow() const;
  // Recomputes the first row from the offset; an empty grid goes back to the top.
  void SettleFirstRow();
  void UpdateScrollLimits();
  // The y of a cell at the top of the content, without the offset.
  int ContentY(int row, int column) const;
  // The start of a move: true when the focus was off screen and has been brought back to it.
  bool FocusBroughtIntoView();
  void TrackPoint(const platform::GESTUREINFO& gesture);
  void EndPan();
  void CheckAutoScroll(const platform::GESTUREINFO& gesture);
  // Starts a flick with the gesture's motion and silences the rest of the gesture.
  void FlickWith(const platform::GESTUREINFO& gesture);
  // The gesture's time stamp, or the tick count when it has none.
  static platform::DWORD StartTimeOf(const platform::GESTUREINFO* gesture);
  // Everything fits: the pan moves nothing.
  bool ContentFits() const;

  int width_copy_ = 0;
  int half_width_ = 0;
  int quarter_width_ = 0;
  platform::DWORD flick_start_time_ = 0;
  int view_width_ = 0;
  int view_height_ = 0;
  int cell_width_ = 0;
  int cell_height_ = 0;
  int half_height_ = 0;
  bool fixed_columns_ = false;
  bool panned_ = false;
  bool running_ = false;
  bool pan_started_ = false;
  bool paginated_ = false;
  int offset_ = 0;
  int page_anchor_ = kNoPageAnchor;
  int max_offset_ = 0;
  int min_offset_ = 0;
  int last_pan_y_ = -1;
  int last_position_ = -1;
  platform::PhysicsEngine* engine_ = nullptr;
  int dragged_index_ = -1;
  platform::POINT drag_point_{0, 0};
  platform::POINT screen_origin_{0, 0};
  bool auto_scroll_active_ = false;
  double auto_scroll_rate_ = 0;
  int auto_scroll_direction_ = 0;
  int auto_scroll_period_ = kDefaultAutoScrollPeriod;
};

}  // namespace framework
