// The hexagon layout's pans, flicks, holds and drags.

#include <cstdint>

#include "framework/controls/grid/grid_view.h"
#include "framework/controls/grid/hexagon_grid_layout.h"
#include "framework/core/host/canvas.h"
#include "platform/clock/tick_count.h"

namespace framework {
namespace {

// The gesture's arguments word, as the flick reads it: the speed in the low 16 bits, the direction and
// angle above.
constexpr int kArgumentsShift = 32;
constexpr std::uint32_t kSpeedMask = 0xFFFF;
constexpr int kAngleShift = 16;
constexpr std::uint32_t kAngleMask = 0xFFF0;
// The top edge zone of an auto-scroll reaches this many times the window's screen y.
constexpr float kTopZoneShare = 2.5F;

std::uint32_t ArgumentsWord(const platform::GESTUREINFO& gesture) {
  return static_cast<std::uint32_t>(gesture.ullArguments >> kArgumentsShift);
}

bool HasFlag(const platform::GESTUREINFO& gesture, platform::DWORD flag) {
  return (gesture.dwFlags & flag) != 0;
}

}  // namespace

platform::DWORD CHexagonGridLayout::StartTimeOf(const platform::GESTUREINFO* gesture) {
  return gesture && gesture->dwSequenceID != 0 ? gesture->dwSequenceID : platform::GetTickCount();
}

bool CHexagonGridLayout::ContentFits() const {
  return count_ <= 0 || (rows_ > 0 && LastRow() < rows_ - 1);
}

bool CHexagonGridLayout::OnHold(const platform::GESTUREINFO* gesture) {
  if (!gesture) {
    return true;
  }
  dragged_index_ = HitTest(gesture->ptsLocation.x, gesture->ptsLocation.y);
  if (dragged_index_ >= 0) {
    drag_point_ = platform::POINT{gesture->ptsLocation.x, gesture->ptsLocation.y};
  }
  return true;
}

bool CHexagonGridLayout::OnPan(const platform::GESTUREINFO* gesture) {
  const int start_offset = offset_;
  if (!gesture || (ContentFits() && dragged_index_ < 0)) {
    panned_ = false;
  } else if (HasFlag(*gesture, platform::GF_BEGIN)) {
    if (running_) {
      StopFlick();
    }
    page_anchor_ = offset_;
    last_pan_y_ = gesture->ptsLocation.y;
    pan_started_ = true;
  } else if (HasFlag(*gesture, platform::GF_END)) {
    const int dragged = dragged_index_;
    TrackPoint(*gesture);
    EndPan();
    if (dragged == -1 && HasFlag(*gesture, platform::GF_INERTIA)) {
      pan_started_ = false;
      FlickWith(*gesture);
    }
  } else {
    TrackPoint(*gesture);
    if (dragged_index_ >= 0) {
      CheckAutoScroll(*gesture);
    }
  }
  return offset_ != start_offset && dragged_index_ < 0;
}

void CHexagonGridLayout::TrackPoint(const platform::GESTUREINFO& gesture) {
  const int y = gesture.ptsLocation.y;
  if (dragged_index_ >= 0) {
    drag_point_ = platform::POINT{gesture.ptsLocation.x, y};
    last_pan_y_ = y;
    panned_ = true;
    return;
  }
  const int dy = y - last_pan_y_;
  last_pan_y_ = y;
  // Beyond the limits the step is dropped: the finger does not stretch the content.
  const int moved = offset_ + dy;
  panned_ = moved >= min_offset_ && moved <= max_offset_;
  if (panned_) {
    offset_ = moved;
  }
}

void CHexagonGridLayout::EndPan() {
  last_pan_y_ = -1;
  dragged_index_ = -1;
  panned_ = false;
  SettleFirstRow();
}

void CHexagonGridLayout::CheckAutoScroll(const platform::GESTUREINFO& gesture) {
  const int y = gesture.ptsLocation.y;
  if (static_cast<float>(y) < kTopZoneShare * static_cast<float>(screen_origin_.y)) {
    if (!auto_scroll_active_) {
      flick_start_time_ = StartTimeOf(&gesture);
      StartAutoScroll(+1);
      auto_scroll_active_ = true;
    }
  } else if (y <= view_height_) {
    auto_scroll_active_ = false;
    StopFlickIfSettled();
  } else if (!auto_scroll_active_) {
    flick_start_time_ = StartTimeOf(&gesture);
    StartAutoScroll(-1);
    auto_scroll_active_ = true;
  }
}

void CHexagonGridLayout::FlickWith(const platform::GESTUREINFO& gesture) {
  flick_start_time_ = StartTimeOf(&gesture);
  const std::uint32_t word = ArgumentsWord(gesture);
  const int velocity = -static_cast<int>(static_cast<std::int16_t>(word & kSpeedMask));
  const auto angle = static_cast<int>((word >> kAngleShift) & kAngleMask);
  StartFlick(velocity, angle);
  if (const platform::RefPtr<CCanvas> canvas = FindCanvas(owner_)) {
    canvas->DropGesturesUntilEnd();
  }
}

bool CHexagonGridLayout::OnFlick(const platform::GESTUREINFO* gesture) {
  if (running_) {
    return true;
  }
  if (!gesture) {
    return false;
  }
  if (panned_) {
    EndPan();
  }
  pan_started_ = false;
  if (ContentFits()) {
    return false;
  }
  FlickWith(*gesture);
  return running_;
}

bool CHexagonGridLayout::OnGestureEnd(const platform::GESTUREINFO* gesture) {
  bool refresh = false;
  if (panned_ || dragged_index_ >= 0) {
    EndPan();
    refresh = true;
  }
  if (pan_started_) {
    pan_started_ = false;
    refresh = true;
    if (IsOverscrolled()) {
      // A flick without speed lets the engine bring the content back within the limits.
      flick_start_time_ = StartTimeOf(gesture);
      refresh = StartFlick(0, 0);
    }
  }
  return refresh;
}

void CHexagonGridLayout::CancelGesture() {
  if (running_) {
    StopFlick();
    if (dragged_index_ >= 0) {
      OnGestureEnd(nullptr);
    }
  } else if (panned_) {
    OnGestureEnd(nullptr);
  } else {
    dragged_index_ = -1;
  }
}

}  // namespace framework
