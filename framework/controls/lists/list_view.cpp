// The list view's data, initialisation, children and layout.

#include "framework/controls/lists/list_view.h"

#include <cmath>

#include "framework/controls/lists/list_sequences.h"
#include "framework/core/base/string_compare.h"
#include "framework/core/host/image.h"
#include "framework/core/host/perf_sessions.h"
#include "framework/core/layout/resource_list_view.h"

namespace framework {

CListView::CListView() = default;

CListView::~CListView() {
  // Completions bound to this list must not run once it is gone.
  StopAllAnimations(StopMode::kFreeze, true);
  if (touch_session_begun_) {
    EndTouchPerfSession();
  }
}

bool CListView::IsKindOf(TypeId type) const {
  return type == kTypeId || CBaseListView::IsKindOf(type);
}

platform::HRESULT CListView::Clone(CControl* /*parent*/, platform::RefPtr<CControl>* /*clone*/) {
  return platform::E_NOTIMPL;
}

platform::HRESULT CListView::InitGridFrom(CControl* parent, const CResourceControl* resource,
                                          const CResourceListView** list) {
  if (!resource || !resource->IsKindOf(CResourceListView::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& description = static_cast<const CResourceListView&>(*resource);
  if (description.GetColumns() < 1 || description.GetItemSize().cx < 1 || description.GetItemSize().cy < 1) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(CControl::InitFromResource(parent, resource));
  columns_ = description.GetColumns();
  visible_rows_ = description.GetRows();
  item_width_ = description.GetItemSize().cx;
  item_height_ = description.GetItemSize().cy;
  *list = &description;
  return platform::S_OK;
}

platform::HRESULT CListView::InitFromResource(CControl* parent, const CResourceControl* resource) {
  const CResourceListView* list = nullptr;
  RETURN_IF_FAILED(InitGridFrom(parent, resource, &list));
  vibrate_on_bump_ = list->GetVibrateOnBump();
  RETURN_IF_FAILED(ResetListState());
  OpenFocusMode();
  return platform::S_OK;
}

platform::HRESULT CListView::ResetListState() {
  const SizeF size = GetSize();
  list_width_ = static_cast<int>(size.width);
  list_height_ = static_cast<int>(size.height);
  const platform::HRESULT result = SetOpacity(0.0F);
  RETURN_IF_FAILED(result);
  if (focus_) {
    focus_->SetY(0);
    focus_->SetOpacity(1.0F);
  }
  visible_height_ = list_height_;
  focus_row_ = focus_column_ = previous_focus_row_ = previous_focus_column_ = 0;
  return result;
}

void CListView::OpenFocusMode() {
  focus_shown_ = columns_ == 1;
  ModeChanged().Fire(this, focus_shown_);
  BeginTouchPerfSession();
  touch_session_begun_ = true;
}

void CListView::OnChildAdded(CControl* child) {
  if (!child) {
    return;
  }
  const std::u16string_view name = child->GetName();
  if (TextEquals(name, u"Focus", CaseRule::kIgnore)) {
    BindFocusHighlight(child);
  } else if (TextEquals(name, u"No Items", CaseRule::kIgnore)) {
    child->SetVisibility(1.0F);
  } else if (TextEquals(name, u"ListItem", CaseRule::kIgnore)) {
    // The template is a pattern for the rows and never draws itself, least of all under an empty list.
    item_template_ = platform::RefPtr<CControl>(child);
    child->SetVisibility(0.0F);
  } else {
    child->SetVisibility(0.0F);
  }
}

void CListView::BindFocusHighlight(CControl* child) {
  focus_ = platform::RefPtr<CControl>(child);
  focus_->SetY(0);
  focus_->SetVisibility(1.0F);
  const SizeF size = focus_->GetSize();
  focus_width_ = static_cast<int>(size.width);
  focus_height_ = static_cast<int>(size.height);
  if (CControl* image = focus_->FindChild(u"Image Default", u"CImage")) {
    image->SetVisibility(1.0F);
  }
  SetMoveSequence(FindSequence(focus_.Get(), kMoveSequenceName));
  CControlSequence* skip = FindSequence(focus_.Get(), kSkipSequenceName);
  skip_sequence_ = skip ? skip : move_sequence_.Get();
  SetActionSequence(FindSequence(focus_.Get(), kActionSequenceName));
}

void CListView::SetMoveSequence(CControlSequence* sequence) {
  move_sequence_ = platform::RefPtr<CControlSequence>(sequence);
  move_sequence_size_ = sequence ? SequenceSize(sequence) : SizeF{};
}

void CListView::SetActionSequence(CControlSequence* sequence) {
  action_sequence_ = platform::RefPtr<CControlSequence>(sequence);
  action_sequence_size_ = sequence ? SequenceSize(sequence) : SizeF{};
}

platform::SIZE CListView::GetItemSize() const {
  return platform::SIZE{item_width_, item_height_};
}

int CListView::GetFocusIndex() const {
  return IndexOf(focus_row_, focus_column_);
}

std::u16string_view CListView::GetItemTemplateName() const {
  return u"ListItem";
}

CControl* CListView::GetItemTemplate() const {
  return item_template_.Get();
}

platform::HRESULT CListView::Reload() {
  return Rebuild(0);
}

platform::HRESULT CListView::RemoveAllItems() {
  RETURN_IF_FAILED(CBaseListView::RemoveAllItems());
  moving_ = false;
  key_repeat_ = false;
  return RaiseAnimationCompleted();
}

platform::HRESULT CListView::RaiseAnimationCompleted() {
  intro_outro_ = false;
  return animation_completed_.Fire(this);
}

platform::HRESULT CListView::Rebuild(int focus_index) {
  const int count = static_cast<int>(GetItemCount());
  if (count > 0 && static_cast<unsigned>(focus_index) >= static_cast<unsigned>(count - 1)) {
    focus_index = count - 1;
  }
  RelayOut(focus_index);
  RETURN_IF_FAILED(ShowNoItems(count == 0));
  if (focus_) {
    focus_->StopAllAnimations(StopMode::kFreeze, false);
    RETURN_IF_FAILED(focus_->SetVisibility(count == 0 ? 0.0F : 1.0F));
  }
  return platform::S_OK;
}

void CListView::RelayOut(int focus_index) {
  const int count = static_cast<int>(GetItemCount());
  total_rows_ = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns_)));
  LayoutAt(focus_index / columns_, focus_index % columns_);
  if (focus_shown_) {
    moving_ = true;
    PlayMoveSequence(kRebuildMoveDuration, true);
  }
}

float CListView::GetRowOffset(int row) {
  if (total_rows_ < 2) {
    return 0.0F;
  }
  const int span = total_rows_ - 1;
  const float range = visible_height_ <= (item_height_ * span) + focus_height_
                          ? static_cast<float>(visible_height_ - focus_height_)
                          : static_cast<float>(item_height_ * span);
  return static_cast<float>(row) / static_cast<float>(span) * range;
}

platform::HRESULT CListView::LayoutAt(int row, int column) {
  float y0 = 0;
  if (!LayoutFocusRow(row, column, false, &y0)) {
    return platform::S_OK;
  }
  float y = y0 + static_cast<float>(focus_height_);
  for (int below = row + 1; below < total_rows_; ++below) {
    if (!PlaceRow(below, y)) {
      break;
    }
    ++visible_rows_;
    y += static_cast<float>(item_height_);
  }
  if (focus_) {
    focus_->SetY(static_cast<int>(y0));
  }
  return platform::S_OK;
}

void CListView::ClearLayout(int row, int column) {
  for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
    ReleaseItemControl(GetItem(index));
  }
  focus_row_ = previous_focus_row_ = row;
  focus_column_ = previous_focus_column_ = column;
}

bool CListView::LayoutFocusRow(int row, int column, bool within_list, float* y0) {
  if (GetItemCount() == 0) {
    focus_row_ = -1;
    focus_column_ = 0;
    return false;
  }
  ClearLayout(row, column);
  *y0 = GetRowOffset(row);
  PlaceRow(row, *y0);
  top_row_ = row;
  float y = *y0;
  for (int above = row - 1; above >= 0 && (!within_list || y > 0); --above) {
    y -= static_cast<float>(item_height_);
    if (!PlaceRow(above, y)) {
      break;
    }
    top_row_ = above;
  }
  visible_rows_ = row - top_row_ + 1;
  return true;
}

bool CListView::PlaceRow(int row, float y) {
  for (int column = 0; column < columns_; ++column) {
    const int index = IndexOf(row, column);
    if (index < 0 || index >= static_cast<int>(GetItemCount())) {
      return false;
    }
    // An item that cannot be realised is skipped; its column stays empty.
    if (CControl* control = ShownControlAt(index)) {
      control->SetPosition(static_cast<float>(column * item_width_), y);
      control->SetVisibility(1.0F);
    }
  }
  return true;
}

CControl* CListView::ControlAt(int index) const {
  const CListViewItem* item = GetItem(index);
  return item ? item->GetControl() : nullptr;
}

CControl* CListView::ShownControlAt(int index) {
  CListViewItem* item = GetItem(index);
  if (!item) {
    return nullptr;
  }
  ShowItem(item);
  return item->GetControl();
}

void CListView::OnItemPlaced(int /*index*/, CControl* /*control*/, float /*duration*/, PointF /*position*/,
                             float /*delay*/) {}

}  // namespace framework
