// The hexagon layout's scrolling animations: the flick, whose motion comes from the platform's physics
// engine, and the constant-speed auto-scroll of a drag near an edge. Both run on a frame callback that
// is registered on the grid's element while they run.

#include <algorithm>
#include <cstdint>

#include "framework/controls/grid/grid_view.h"
#include "framework/controls/grid/hexagon_grid_layout.h"
#include "framework/controls/grid/physics_engine_binding.h"
#include "framework/core/host/canvas.h"
#include "platform/clock/tick_count.h"

namespace framework {
namespace {

// The block's constants: the content moves and springs back along y only, in whole pixels.
constexpr std::uint8_t kAxisOff = 0;
constexpr std::uint8_t kAxisOn = 1;
constexpr std::int32_t kWholePixels = 1;

// The range of a paginated flick, in engine positions: the top is the first row boundary after
// (anchor position - V), the bottom less V the last one at or before (anchor position + V), so that a
// flick travels about one view height, in whole rows, from where the pan began.
struct PageBounds {
  int top = 0;
  int bottom = 0;
};

PageBounds PageAround(int anchor, int view_height, int cell_height) {
  PageBounds page;
  // Both dividends are positive: an anchor is never above 0.
  if (-anchor > view_height) {
    page.top = cell_height - ((-anchor - view_height) % cell_height) - view_height - anchor;
  }
  page.bottom = (2 * view_height) - ((view_height - anchor) % cell_height) - anchor;
  return page;
}

platform::PhysicsEngineParameters FlickParameters(int velocity, int angle, int top, int extent, platform::SIZE view,
                                                  int start) {
  platform::PhysicsEngineParameters parameters;
  parameters.size = platform::kPhysicsEngineParametersSize;
  parameters.version = platform::kPhysicsEngineVersion;
  parameters.velocity = velocity;
  parameters.angle = static_cast<std::uint32_t>(angle);
  parameters.scroll_x = kAxisOff;
  parameters.scroll_y = kAxisOn;
  parameters.spring_x = kAxisOff;
  parameters.spring_y = kAxisOn;
  parameters.bounds_top = top;
  parameters.bounds_right = view.cx;
  parameters.bounds_bottom = extent;
  parameters.view_width = view.cx;
  parameters.view_height = view.cy;
  parameters.start_y = start;
  parameters.step_x = kWholePixels;
  parameters.step_y = kWholePixels;
  return parameters;
}

// Registers the frame callback and asks for a frame; false (nothing registered) without a canvas.
bool BeginFrames(platform::ILatticeElement* element, CGridView* owner) {
  const platform::RefPtr<CCanvas> canvas = FindCanvas(owner);
  if (!canvas || !element ||
      platform::Failed(element->SetFrameCallback(&CHexagonGridLayout::OnAnimationTick, nullptr))) {
    return false;
  }
  canvas->Invalidate();
  return true;
}

}  // namespace

bool CHexagonGridLayout::StartFlick(int velocity, int angle) {
  running_ = false;
  // Without cells there are no rows to page by or to scroll.
  if (!HasGrid()) {
    StopFlick();
    return running_;
  }
  int top = 0;
  int extent = view_height_ - min_offset_;
  if (paginated_) {
    const int anchor = page_anchor_ == kNoPageAnchor ? offset_ : page_anchor_;
    page_anchor_ = kNoPageAnchor;
    const PageBounds page = PageAround(anchor, view_height_, cell_height_);
    extent = std::min(extent, page.bottom);
    top = std::max(page.top, 0);
  }
  last_position_ = -offset_;
  if (!engine_) {
    const platform::PhysicsEngineParameters parameters =
        FlickParameters(velocity, angle, top, extent, GetViewPixelSize(), -offset_);
    if (platform::Succeeded(CreatePhysicsEngine(parameters, &engine_)) && engine_) {
      running_ = BeginFrames(element_, owner_);
      if (running_) {
        return running_;
      }
    }
  }
  // An engine held already, or none made, or nowhere to draw.
  StopFlick();
  return running_;
}

bool CHexagonGridLayout::StartAutoScroll(int direction) {
  running_ = false;
  last_position_ = 0;
  auto_scroll_rate_ = static_cast<double>(cell_height_) / static_cast<double>(auto_scroll_period_);
  auto_scroll_direction_ = direction;
  running_ = BeginFrames(element_, owner_);
  if (!running_) {
    StopFlick();
  }
  return running_;
}

platform::HRESULT CHexagonGridLayout::StepFlick(bool* finished, bool* moved) {
  *finished = false;
  *moved = false;
  const platform::DWORD elapsed = platform::GetTickCount() - flick_start_time_;
  if (dragged_index_ >= 0) {
    const int distance = static_cast<int>(static_cast<double>(elapsed) * static_cast<double>(auto_scroll_direction_) *
                                          auto_scroll_rate_);
    const int before = offset_;
    offset_ = std::clamp(offset_ - last_position_ + distance, min_offset_, max_offset_);
    *moved = offset_ != before;
    *finished = (auto_scroll_direction_ < 0 && offset_ == min_offset_) ||
                (auto_scroll_direction_ > 0 && offset_ == max_offset_);
    last_position_ = distance;
    SettleFirstRow();
    return platform::S_OK;
  }
  if (!engine_) {
    return platform::E_FAIL;
  }
  platform::PhysicsEngineState state;
  state.size = platform::kPhysicsEngineStateSize;
  RETURN_IF_FAILED(SetPhysicsEngineUserTime(engine_, elapsed));
  RETURN_IF_FAILED(QueryPhysicsEngine(engine_, &state));
  // The engine keeps its positions within the bounds it was given; the offset follows unclamped.
  const int position = state.position_y;
  offset_ += last_position_ - position;
  *moved = position != last_position_;
  last_position_ = position;
  *finished = state.finished != 0;
  return platform::S_OK;
}

void CHexagonGridLayout::StopFlick() {
  if (element_) {
    element_->SetFrameCallback(nullptr, nullptr);
  }
  if (engine_) {
    DestroyPhysicsEngine(engine_);
    engine_ = nullptr;
  }
  running_ = false;
  if (dragged_index_ < 0) {
    panned_ = false;
  }
  SettleFirstRow();
  last_position_ = -1;
}

bool CHexagonGridLayout::StepAnimation(bool* moved, bool* continuing) {
  if (!running_) {
    return false;
  }
  bool finished = false;
  bool step_moved = false;
  const bool go_on = platform::Succeeded(StepFlick(&finished, &step_moved)) && !finished;
  if (!go_on) {
    StopFlick();
  }
  if (continuing) {
    *continuing = go_on;
  }
  if (moved) {
    *moved = step_moved;
  }
  return running_;
}

void CHexagonGridLayout::StopFlickIfSettled() {
  if (running_ && !IsOverscrolled()) {
    StopFlick();
  }
}

void CHexagonGridLayout::OnAnimationTick(platform::ILatticeElement* element, void* /*context*/,
                                         platform::DWORD /*frame_time*/, int* moved, int* continuing) {
  auto* owner = element ? static_cast<CControl*>(element->GetOwner()) : nullptr;
  if (!owner || !moved || !continuing || !owner->IsKindOf(CGridView::kTypeId)) {
    return;
  }
  bool grid_moved = *moved != 0;
  bool grid_continuing = *continuing != 0;
  static_cast<CGridView*>(owner)->OnFrameTick(&grid_moved, &grid_continuing);
  *moved = grid_moved ? 1 : 0;
  *continuing = grid_continuing ? 1 : 0;
}

}  // namespace framework
