// The frame's page indicators beside the page: "NPI" where a next page waits, "MPI" for more pages.

#include "home/plugins/views/page_view.h"
#include "home/plugins/views/visibility.h"

namespace home {
namespace {

struct SideElements {
  const char16_t* next_page;
  const char16_t* more_pages;
};

// Indexed by side in step with indicators_, so the row order must match the values of
// IndicatorSide.
constexpr SideElements kSideElements[] = {
    {u"NPI.Left", u"MPI.Left"},
    {u"NPI.Right", u"MPI.Right"},
};

// The slots are the IndicatorState values themselves, which lets ShowIndicators index by the
// recorded state. The slot of kNone stays empty.
constexpr std::size_t kNextSlot = static_cast<std::size_t>(IndicatorState::kNextPage);
constexpr std::size_t kMoreSlot = static_cast<std::size_t>(IndicatorState::kMorePages);

// The blink toward a page: the "MPI" pulses twice, then stays while the "NPI" goes.
constexpr int kBlinkPulses = 2;
constexpr float kBlinkFade = 0.5F;
// Equals the length of the pulses: 2 pulses of two 0.5 fades end at 2.0. A change to the pulse
// count or the fade needs a matching change here.
constexpr float kBlinkSettleDelay = 2.0F;
constexpr auto kBlinkCurve = framework::AnimationCurve::kEaseInOut;

std::size_t SlotOf(IndicatorSide side) {
  return static_cast<std::size_t>(side);
}

}  // namespace

platform::HRESULT CPageView::FindFrameElements() {
  if (!frame_) {
    return platform::S_OK;
  }
  for (std::size_t side = 0; side < indicators_.size(); ++side) {
    auto* next = static_cast<framework::CImage*>(frame_->FindElement(kSideElements[side].next_page, u"CImage"));
    auto* more = static_cast<framework::CImage*>(frame_->FindElement(kSideElements[side].more_pages, u"CImage"));
    indicators_[side][kNextSlot] = platform::RefPtr<framework::CImage>(next);
    // Without an "MPI" element the "NPI" stands in, so the kMorePages state still has something to
    // show.
    indicators_[side][kMoreSlot] = platform::RefPtr<framework::CImage>(more ? more : next);
  }
  HideIndicatorSide(IndicatorSide::kLeft);
  HideIndicatorSide(IndicatorSide::kRight);
  return platform::S_OK;
}

void CPageView::HideIndicatorSide(IndicatorSide side) {
  if (!ShowsIndicators()) {
    return;
  }
  for (const auto& element : indicators_[SlotOf(side)]) {
    if (element) {
      static_cast<void>(element->SetVisibility(kHidden));
    }
  }
}

// Only records the state; ShowIndicators makes it visible. With indicators switched off the
// earlier state is kept, and kMorePages is lowered to kNextPage when the setting tested here is 0.
platform::HRESULT CPageView::SetIndicatorState(IndicatorSide side, IndicatorState state) {
  if (!ShowsIndicators()) {
    return platform::S_FALSE;
  }
  if (state == IndicatorState::kMorePages && settings_->reserved == 0) {
    state = IndicatorState::kNextPage;
  }
  indicator_state_[SlotOf(side)] = state;
  return platform::S_OK;
}

// On page index 2 of 5, a left target of 0 asks for kMorePages and returns S_OK, while a target of
// 2 gives kNextPage and S_FALSE. S_FALSE means the target is reached or lies past the last page on
// the right; the state is recorded either way.
platform::HRESULT CPageView::UpdateIndicator(IndicatorSide side, int target) {
  if (!ShowsIndicators()) {
    return platform::S_OK;
  }
  IndicatorState state = page_count_ > 1 ? IndicatorState::kNextPage : IndicatorState::kNone;
  if ((side == IndicatorSide::kLeft && page_index_ > target) ||
      (side == IndicatorSide::kRight && page_index_ < target)) {
    state = IndicatorState::kMorePages;
  }
  RETURN_IF_FAILED(SetIndicatorState(side, state));
  const bool reached = target == page_index_ || (side == IndicatorSide::kRight && target >= page_count_);
  return reached ? platform::S_FALSE : platform::S_OK;
}

// Running slides are completed first, and without a root that step already fails. From index 2 of
// 5, page 4 blinks the right side and page 1 the left; the current page or one past the end does
// nothing.
platform::HRESULT CPageView::PulseIndicator(int page) {
  RETURN_IF_FAILED(StopPageAnimations(false));
  if (page >= page_count_ || page == page_index_) {
    return platform::S_OK;
  }
  return BlinkIndicator(page > page_index_ ? IndicatorSide::kRight : IndicatorSide::kLeft);
}

platform::HRESULT CPageView::BlinkIndicator(IndicatorSide side) {
  const auto& elements = indicators_[SlotOf(side)];
  framework::CImage* next = elements[kNextSlot].Get();
  framework::CImage* more = elements[kMoreSlot].Get();
  if (!next || !more) {
    return platform::S_FALSE;
  }
  RETURN_IF_FAILED(next->SetVisibility(kShown));
  // All fades are queued at once and kept apart by their delays. The "MPI" appears from 0 to 0.5,
  // goes by 1.0, appears again by 1.5 and goes by 2.0. Using the pulse number as delay works
  // because one pulse lasts 2 x 0.5 = 1.0.
  for (int pulse = 0; pulse < kBlinkPulses; ++pulse) {
    const auto delay = static_cast<float>(pulse);
    RETURN_IF_FAILED(more->AnimateVisibility(kHidden, kShown, kBlinkFade, delay, kBlinkCurve, nullptr));
    RETURN_IF_FAILED(more->AnimateVisibility(kShown, kHidden, kBlinkFade, delay + kBlinkFade, kBlinkCurve, nullptr));
  }
  // From 2.0 to 2.5 the two elements cross-fade, leaving the "MPI" visible.
  RETURN_IF_FAILED(next->AnimateVisibility(kShown, kHidden, kBlinkFade, kBlinkSettleDelay, kBlinkCurve, nullptr));
  return more->AnimateVisibility(kHidden, kShown, kBlinkFade, kBlinkSettleDelay, kBlinkCurve, nullptr);
}

IndicatorState CPageView::GetIndicatorState(IndicatorSide side) const {
  return indicator_state_[SlotOf(side)];
}

// Never hides anything, so a caller changing state must first clear the sides, as Show does. A
// side in state kNone selects the empty slot and shows nothing.
platform::HRESULT CPageView::ShowIndicators() {
  if (!root_) {
    return platform::E_POINTER;
  }
  for (std::size_t side = 0; side < indicators_.size(); ++side) {
    const auto& element = indicators_[side][static_cast<std::size_t>(indicator_state_[side])];
    if (element) {
      RETURN_IF_FAILED(element->SetVisibility(kShown));
    }
  }
  return platform::S_OK;
}

}  // namespace home
