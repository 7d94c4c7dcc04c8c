// Turning the pivot's ring by one step, and placing its arrows beside the centre header.

#include <utility>

#include "framework/controls/widgets/pivot.h"
#include "framework/core/host/text.h"

namespace framework {
namespace {

constexpr float kSlideDuration = 0.4F;
constexpr AnimationCurve kSlideCurve = AnimationCurve::kSharpOut;
constexpr float kArrowDuration = 0.2F;
constexpr AnimationCurve kArrowFadeCurve = AnimationCurve::kSharpOut;
constexpr AnimationCurve kArrowMoveCurve = AnimationCurve::kEaseInOut;
// Between an arrow and the centre header's text.
constexpr float kArrowGap = 5.0F;
// The spacing of the slide is the distance between the first two headers.
constexpr std::size_t kMinimumHeaders = 2;
constexpr int kMinimumDataCount = 1;

}  // namespace

bool CPivot::CanRotate() const {
  return navigation_ && !busy_ && cache_item_ && headers_.Size() >= kMinimumHeaders && data_count_ >= kMinimumDataCount;
}

platform::LRESULT CPivot::SelectPrevious() {
  return Rotate(PivotDirection::kPrevious);
}

platform::LRESULT CPivot::SelectNext() {
  return Rotate(PivotDirection::kNext);
}

platform::LRESULT CPivot::Rotate(PivotDirection direction) {
  if (!CanRotate()) {
    return kPivotKeySwallowed;
  }
  const bool previous = direction == PivotDirection::kPrevious;
  // Every header moves one position: right when the previous item comes in from the left, left when the
  // next one comes in from the right.
  const int shift = previous ? 1 : -1;
  const int count = static_cast<int>(headers_.Size());
  const int spacing = headers_[1]->GetX() - headers_[0]->GetX();
  int entering = 0;
  if (previous) {
    data_index_ = data_index_ == 0 ? data_count_ - 1 : data_index_ - 1;
    entering = data_index_;
  } else {
    data_index_ = data_index_ + 1 >= data_count_ ? 0 : data_index_ + 1;
    entering = (data_index_ + count - 1) % data_count_;
  }
  header_realized_.Fire(true, entering, cache_item_.Get());
  const AnimationCompletion done = MakeDelegate(this, &CPivot::OnAnimationFinished);
  SlideHeaders(shift, spacing, done);
  TurnRing(shift);
  selection_changed_.Fire(GetHeader(centre_position_), direction);
  static_cast<void>(UpdateArrows());
  busy_ = true;
  return kPivotRotationStarted;
}

void CPivot::SlideHeaders(int shift, int spacing, const AnimationCompletion& done) {
  const int last = static_cast<int>(headers_.Size()) - 1;
  const CControl& entry = *headers_[static_cast<std::size_t>(shift > 0 ? 0 : last)];
  const int entry_x = entry.GetX();
  static_cast<void>(cache_item_->SetVisibility(1.0F));
  static_cast<void>(
      cache_item_->AnimateX(entry_x - (shift * spacing), entry_x, kSlideDuration, 0.0F, kSlideCurve, &done));
  static_cast<void>(cache_item_->SetVisibility(entry.GetVisibility()));
  // Each header takes its neighbour's place, read before the neighbour itself moves: the walk starts at
  // the far end from the one the headers move towards.
  for (int step = 0; step <= last; ++step) {
    const int position = shift > 0 ? step : last - step;
    CControl* header = headers_[static_cast<std::size_t>(position)].Get();
    const int target = position + shift;
    if (target < 0 || target > last) {
      static_cast<void>(
          header->AnimateXTo(header->GetX() + (shift * spacing), kSlideDuration, 0.0F, kSlideCurve, nullptr));
      continue;
    }
    const CControl& neighbour = *headers_[static_cast<std::size_t>(target)];
    static_cast<void>(header->AnimateXTo(neighbour.GetX(), kSlideDuration, 0.0F, kSlideCurve, nullptr));
    static_cast<void>(
        header->AnimateVisibilityTo(neighbour.GetVisibility(), kSlideDuration, 0.0F, kSlideCurve, nullptr));
  }
}

void CPivot::TurnRing(int shift) {
  const std::size_t leaving = shift > 0 ? headers_.Size() - 1 : 0;
  platform::RefPtr<CControl> left_out = headers_[leaving];
  headers_.Erase(leaving);
  // The erase made the room, so the cache item always fits.
  if (shift > 0) {
    static_cast<void>(headers_.Insert(0, 1, cache_item_));
  } else {
    static_cast<void>(headers_.PushBack(cache_item_));
  }
  cache_item_ = std::move(left_out);
}

platform::HRESULT CPivot::OnAnimationFinished() {
  busy_ = false;
  // The header that slid out is the spare now, hidden while idle.
  if (cache_item_) {
    static_cast<void>(cache_item_->SetVisibility(0.0F));
  }
  return platform::S_OK;
}

platform::HRESULT CPivot::UpdateArrows() {
  const float shown = IsMessageEnabled() ? 1.0F : 0.0F;
  for (const auto& [arrow, show] :
       {std::pair{left_arrow_.Get(), show_left_arrow_}, std::pair{right_arrow_.Get(), show_right_arrow_}}) {
    if (arrow && show) {
      static_cast<void>(arrow->StopAllAnimations(StopMode::kComplete, false));
      static_cast<void>(arrow->AnimateVisibilityTo(shown, kArrowDuration, 0.0F, kArrowFadeCurve, nullptr));
    }
  }
  CControl* centre = GetHeader(centre_position_);
  if (shown == 0.0F || !centre) {
    return platform::S_OK;
  }
  platform::RECT rect{0, 0, centre->GetWidth(), centre->GetHeight()};
  if (centre->IsKindOf(CText::kTypeId)) {
    RETURN_IF_FAILED(static_cast<const CText*>(centre)->GetTextRect(&rect));
  }
  if (left_arrow_) {
    const float left =
        static_cast<float>(rect.left) + arrow_offset_ - static_cast<float>(left_arrow_->GetWidth()) - kArrowGap;
    RETURN_IF_FAILED(left_arrow_->AnimateXTo(static_cast<int>(left), kArrowDuration, 0.0F, kArrowMoveCurve, nullptr));
  }
  if (right_arrow_) {
    const float right = static_cast<float>(rect.right) + arrow_offset_ + kArrowGap;
    RETURN_IF_FAILED(right_arrow_->AnimateXTo(static_cast<int>(right), kArrowDuration, 0.0F, kArrowMoveCurve, nullptr));
  }
  return platform::S_OK;
}

}  // namespace framework
