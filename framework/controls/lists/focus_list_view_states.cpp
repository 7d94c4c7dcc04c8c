// The focus list view's item states: the focus change and the snapshot of the shown faces.

#include <array>

#include "framework/controls/lists/focus_list_view.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/base/format.h"

namespace framework {
namespace {

// Swaps the faces of a list item when the focus moves in a one-column list, and writes the faces
// now showing to the registry for a snapshot. An item may have a normal and a focused version of
// two parts, a scale and a fade, and an absent part is skipped. The item losing the focus is
// handled before the one taking it, and key_repeat_ decides for both whether the parts jump or
// animate. The result of a change says whether an animation that reports to OnMoveFinished was
// started.
constexpr float kSettleShare = 0.2F;
// Gives the settling leg some length in very short moves: a duration of 0.004 has a share of
// 0.0008, which is raised to 0.001.
constexpr float kMinimumSettle = 0.001F;
constexpr float kFocusFadeOverlap = 0.01F;

}  // namespace

bool CFocusListView::OnFocusChanged(float duration, CListViewItem* new_item, CListViewItem* old_item) {
  if (columns_ != 1) {
    return false;
  }
  // When the same item is passed as old and new, only the taking half runs on it.
  if (old_item && old_item != new_item && old_item->GetControl()) {
    ShowFaceLosingFocus(old_item->GetControl(), duration);
  }
  return new_item && new_item->GetControl() && ShowFaceTakingFocus(new_item->GetControl(), duration);
}

void CFocusListView::ShowFaceLosingFocus(CControl* control, float duration) {
  // The focused scale vanishes at once while the normal one starts from the focused rectangle, so
  // the two look like one picture shrinking.
  if (CControl* scale = control->FindDescendant(kFocusScale)) {
    scale->SetVisibility(0.0F);
  }
  if (CControl* scale = control->FindDescendant(kNormalScale)) {
    if (key_repeat_) {
      scale->SetPosition(normal_position_.x, normal_position_.y);
      scale->SetSize(normal_size_.width, normal_size_.height);
    } else {
      scale->AnimatePosition(focus_position_.x, focus_position_.y, normal_position_.x, normal_position_.y, duration,
                             0.0F, AnimationCurve::kSharpOut, nullptr);
      scale->AnimateSize(focus_size_.width, focus_size_.height, normal_size_.width, normal_size_.height, duration, 0.0F,
                         AnimationCurve::kSharpOut, nullptr);
    }
    scale->SetVisibility(1.0F);
  }
  if (CControl* fade = control->FindDescendant(kNormalFade)) {
    key_repeat_ ? fade->SetVisibility(1.0F)
                : fade->AnimateVisibility(0.0F, 1.0F, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  }
  if (CControl* fade = control->FindDescendant(kFocusFade)) {
    key_repeat_ ? fade->SetVisibility(0.0F)
                : fade->AnimateVisibility(1.0F, 0.0F, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  }
}

bool CFocusListView::ShowFaceTakingFocus(CControl* control, float duration) {
  if (CControl* scale = control->FindDescendant(kNormalScale)) {
    scale->SetVisibility(0.0F);
  }
  bool started = false;
  if (CControl* scale = control->FindDescendant(kFocusScale)) {
    started = GrowFocusScale(scale, duration);
  }
  if (CControl* fade = control->FindDescendant(kNormalFade)) {
    key_repeat_ ? fade->SetVisibility(0.0F)
                : fade->AnimateVisibility(1.0F, 0.0F, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  }
  CControl* fade = control->FindDescendant(kFocusFade);
  if (!fade) {
    return started;
  }
  // GrowFocusScale has returned false as well while a key repeats, so the caller learns that no
  // completion is pending.
  if (key_repeat_) {
    fade->SetVisibility(1.0F);
    return started;
  }
  const AnimationCompletion done = MakeDelegate(static_cast<CListView*>(this), &CListView::OnMoveFinished);
  // The fade carries the completion only when the scale could not, so one move does not report its
  // end twice.
  const platform::HRESULT faded = fade->AnimateVisibility(0.0F, 1.0F, duration + kFocusFadeOverlap, 0.0F,
                                                          AnimationCurve::kSharpOut, started ? nullptr : &done);
  return started || platform::Succeeded(faded);
}

// Runs two legs, normal to overshoot and then overshoot to focus. With a duration of 0.3 the first
// takes 0.3 and the second starts after it and takes 0.06, so the completion sits on the second.
// False means that no completion will come from here.
bool CFocusListView::GrowFocusScale(CControl* scale, float duration) {
  scale->SetPosition(normal_position_.x, normal_position_.y);
  scale->SetSize(normal_size_.width, normal_size_.height);
  scale->SetVisibility(1.0F);
  if (key_repeat_) {
    scale->SetPosition(focus_position_.x, focus_position_.y);
    scale->SetSize(focus_size_.width, focus_size_.height);
    return false;
  }
  const float settle = std::max(duration * kSettleShare, kMinimumSettle);
  const AnimationCompletion done = MakeDelegate(static_cast<CListView*>(this), &CListView::OnMoveFinished);
  scale->AnimatePosition(overshoot_position_.x, overshoot_position_.y, focus_position_.x, focus_position_.y, settle,
                         duration, AnimationCurve::kSharpOut, nullptr);
  const bool started =
      platform::Succeeded(scale->AnimateSize(overshoot_size_.width, overshoot_size_.height, focus_size_.width,
                                             focus_size_.height, settle, duration, AnimationCurve::kSharpOut, &done));
  scale->AnimatePosition(normal_position_.x, normal_position_.y, overshoot_position_.x, overshoot_position_.y, duration,
                         0.0F, AnimationCurve::kSharpOut, nullptr);
  scale->AnimateSize(normal_size_.width, normal_size_.height, overshoot_size_.width, overshoot_size_.height, duration,
                     0.0F, AnimationCurve::kSharpOut, nullptr);
  return started;
}

platform::HRESULT CFocusListView::SaveChildrenToRegistry() {
  if (GetItemCount() == 0) {
    return SaveNoItemsToRegistry();
  }
  std::array<char16_t, kRegistryPathChars> path{};
  for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
    const OnScreen place = ItemOnScreen(index);
    // Items are taken in index order, so the first one below the screen ends the search.
    if (place == OnScreen::kBelow) {
      break;
    }
    if (place == OnScreen::kPassOver) {
      continue;
    }
    CControl* control = ControlAt(index);
    // The index keeps items of the same name apart: a control named "Row" at index 3 is written
    // under the parent path as "Row.3".
    RETURN_IF_FAILED(platform::StringCchPrintf(path, u"%s\\%s.%u", UialParentPath(), control->GetName(),
                                               static_cast<std::uint32_t>(index)));
    RETURN_IF_FAILED(WriteUialControlAt(control, path.data(), false));
    RETURN_IF_FAILED(SaveShownFace(control, kFocusFade, kNormalFade));
    RETURN_IF_FAILED(SaveShownFace(control, kFocusScale, kNormalScale));
  }
  return platform::S_OK;
}

// Writes the visible children of one face only. The focused face wins whenever it is not fully
// hidden, so halfway through a change a focused face at 0.3 is saved and a normal one at 0.7 is
// not. With neither showing, nothing is written and the result is still S_OK.
platform::HRESULT CFocusListView::SaveShownFace(CControl* control, std::u16string_view focus_name,
                                                std::u16string_view normal_name) {
  CControl* face = control->FindDescendant(focus_name);
  if (!face || face->GetVisibility() == 0.0F) {
    face = control->FindDescendant(normal_name);
  }
  if (!face || face->GetVisibility() <= 0.0F) {
    return platform::S_OK;
  }
  std::array<char16_t, kRegistryPathChars> path{};
  for (std::uint32_t index = 0; index < face->GetChildCount(); ++index) {
    CControl* child = face->GetChildAt(index);
    if (!child) {
      return platform::E_OUTOFMEMORY;
    }
    if (child->GetVisibility() == 0.0F) {
      continue;
    }
    // The path hangs the child directly under the item's control, without naming the face. The
    // index also counts hidden siblings, so it remains the child's position in the face.
    RETURN_IF_FAILED(
        platform::StringCchPrintf(path, u"%s\\%s_%u", control->GetRegistryKeyPath().View(), child->GetName(), index));
    RETURN_IF_FAILED(WriteUialControlAt(child, path.data(), true));
  }
  return platform::S_OK;
}

}  // namespace framework
