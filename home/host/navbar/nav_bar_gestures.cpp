// Dragging the current plug-in's pages by a pan on the focus highlight.

#include <cstdlib>

#include "framework/core/base/event_args.h"
#include "framework/core/element/layer.h"
#include "home/host/navbar/nav_bar.h"
#include "platform/windowing/gesture.h"

namespace home {
namespace {

constexpr unsigned kHalfWordBits = 16;
constexpr unsigned kWordBits = 32;
constexpr std::uint32_t kFlickDirectionMask = 0xF;

struct PanMove {
  int horizontal = 0;
  int vertical = 0;
};

// The pan's argument word: the horizontal movement in its high half, the vertical in its low half.
PanMove MoveOf(const platform::GESTUREINFO& gesture) {
  const auto word = static_cast<std::uint32_t>(gesture.ullArguments);
  return PanMove{static_cast<std::int16_t>(word >> kHalfWordBits), static_cast<std::int16_t>(word)};
}

ScrollEnd FlickOf(const platform::GESTUREINFO& gesture) {
  if ((gesture.dwFlags & platform::GF_INERTIA) == 0) {
    return ScrollEnd::kRelease;
  }
  const auto high = static_cast<std::uint32_t>(gesture.ullArguments >> kWordBits);
  return static_cast<ScrollEnd>((high >> kHalfWordBits) & kFlickDirectionMask);
}

}  // namespace

platform::HRESULT CNavBar::OnFocusPan(framework::CControl* sender, framework::CEventArgs* args) {
  if (!sender || !sender->IsKindOf(framework::CLayer::kTypeId) || !args ||
      !args->IsKindOf(framework::CGestureEventArgs::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const platform::GESTUREINFO* gesture = static_cast<framework::CGestureEventArgs*>(args)->GetGestureInfo();
  if (!gesture) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(GetCurrentPlugin(&plugin));
  const PanMove move = MoveOf(*gesture);
  if (!page_drag_ && !vertical_gesture_) {
    const int h = std::abs(move.horizontal);
    const int v = std::abs(move.vertical);
    if (v > h || (v == h && v != 0)) {
      vertical_gesture_ = true;
    } else if (h > v) {
      page_drag_ = true;
      RETURN_IF_FAILED(plugin->ResetScroll());
    }
  }
  if ((gesture->dwFlags & platform::GF_END) != 0) {
    vertical_gesture_ = false;
    if (page_drag_) {
      page_drag_ = false;
      return plugin->EndScroll(FlickOf(*gesture));
    }
    return platform::S_OK;
  }
  // Left unhandled, so that the list still sees the vertical pans.
  return page_drag_ ? plugin->Scroll(move.horizontal) : platform::S_OK;
}

platform::HRESULT CNavBar::OnFocusGestureEnd(framework::CControl* sender, framework::CEventArgs* /*args*/) {
  if (!sender || !sender->IsKindOf(framework::CLayer::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  vertical_gesture_ = false;
  if (!page_drag_) {
    return platform::S_OK;
  }
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(GetCurrentPlugin(&plugin));
  RETURN_IF_FAILED(plugin->EndScroll(ScrollEnd::kRelease));
  page_drag_ = false;
  return platform::S_OK;
}

}  // namespace home
