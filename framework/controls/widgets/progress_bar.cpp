// A progress bar's life as a control: its parts, its set-up, copying and its UIAL values. The value
// operations are in progress_bar_range.cpp.

#include "framework/controls/widgets/progress_bar.h"

#include "framework/core/base/hash_string.h"
#include "framework/core/element/uial_snapshot.h"

namespace framework {
namespace {

// The hashes are compile-time constants, so OnChildAdded compares numbers instead of text.
constexpr std::uint32_t kForegroundHash = HashString(std::u16string_view(u"Foreground"));
constexpr std::uint32_t kBackgroundHash = HashString(std::u16string_view(u"Background"));
constexpr std::uint32_t kHeadHash = HashString(std::u16string_view(u"Head"));

}  // namespace

CProgressBar::~CProgressBar() {
  StopAllAnimations(StopMode::kFreeze, true);
}

bool CProgressBar::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CProgressBar::CreateInstance() const {
  return platform::MakeRef<CProgressBar>();
}

// A later child with the same name replaces the earlier part, and other children are left alone.
// The parts must have arrived before FireInitComplete, which works on these references.
void CProgressBar::OnChildAdded(CControl* child) {
  if (!child) {
    return;
  }
  const std::uint32_t hash = child->GetNameHash();
  if (hash == kForegroundHash) {
    foreground_ = platform::RefPtr<CControl>(child);
  } else if (hash == kBackgroundHash) {
    background_ = platform::RefPtr<CControl>(child);
  } else if (hash == kHeadHash) {
    head_ = platform::RefPtr<CControl>(child);
  }
}

platform::HRESULT CProgressBar::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceProggressBar::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& bar = static_cast<const CResourceProggressBar&>(*resource);
  style_ = bar.GetStyle();
  orientation_ = bar.GetOrientation();
  return CControl::InitFromResource(parent, resource);
}

platform::HRESULT CProgressBar::CheckParts() const {
  if (!background_ || !foreground_) {
    return platform::E_INVALIDARG;
  }
  // The scale is taken from the background but applied to the foreground, so the two must cover
  // the same rectangle. The comparison is exact, with no tolerance.
  const SizeF background_size = background_->GetSize();
  const SizeF foreground_size = foreground_->GetSize();
  const PointF background_position = background_->GetPosition();
  const PointF foreground_position = foreground_->GetPosition();
  const bool same = background_size.width == foreground_size.width &&
                    background_size.height == foreground_size.height &&
                    background_position.x == foreground_position.x && background_position.y == foreground_position.y;
  return same ? platform::S_OK : platform::E_INVALIDARG;
}

platform::HRESULT CProgressBar::FireInitComplete() {
  RETURN_IF_FAILED(CheckParts());
  RETURN_IF_FAILED(foreground_->SetVisibility(0.0F));
  RETURN_IF_FAILED(foreground_->SetCropContent(style_ == ProgressBarStyle::kCrop));
  RETURN_IF_FAILED(background_->SetVisibility(1.0F));
  if (head_) {
    RETURN_IF_FAILED(head_->SetVisibility(1.0F));
    // Layout sets the head's coordinate to the drawn length itself and adds no offset, so the head
    // has to begin at the origin.
    const PointF position = head_->GetPosition();
    if (position.x != 0.0F || position.y != 0.0F) {
      return platform::E_INVALIDARG;
    }
  }
  // A left-to-right bar whose background is at x 10 and 200 wide gets the range 10 to 210 and a
  // scale of 1. A background of no length makes both ends equal, which SetRange refuses, so the
  // start fails.
  const int start = Start(*background_);
  RETURN_IF_FAILED(SetRange(start, start + Length(*background_)));
  // The minimum is zero pixels: this leaves the foreground hidden and puts the head at 0.
  const platform::HRESULT result = SetValue(min_);
  RETURN_IF_FAILED(result);
  static_cast<void>(SetOpacity(0.0F));
  return result;
}

platform::HRESULT CProgressBar::CopyTo(CControl* target) {
  if (!target || !target->IsKindOf(kTypeId)) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(CControl::CopyTo(target));
  auto& copy = static_cast<CProgressBar&>(*target);
  // The part references are not copied, since each bar holds its own, taken in OnChildAdded.
  copy.min_ = min_;
  copy.max_ = max_;
  copy.position_ = position_;
  copy.pixels_per_unit_ = pixels_per_unit_;
  copy.position_current_ = position_current_;
  copy.orientation_ = orientation_;
  copy.style_ = style_;
  // Replaces the position copied above and, if the source was in the middle of an animation, also
  // clears the copied mark that position_ is out of date. It lays out the target's own foreground,
  // so a target without one returns E_POINTER.
  return copy.SetValue(min_);
}

platform::HRESULT CProgressBar::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CProgressBar"));
  std::int32_t min = 0;
  std::int32_t max = 0;
  RETURN_IF_FAILED(GetRange(&min, &max));
  // A negative bound is stored as its 32-bit pattern: -1 is written as 0xFFFFFFFF.
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Min", static_cast<platform::DWORD>(min)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Max", static_cast<platform::DWORD>(max)));
  std::int32_t value = 0;
  // GetValue measures the drawn foreground, so a snapshot taken during an animation records the
  // value reached at that moment, not the target.
  RETURN_IF_FAILED(GetValue(&value));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Value", static_cast<platform::DWORD>(value)));
  return CControl::SaveToRegistry(key, prefix, true);
}

}  // namespace framework
