// The Slate list's initialisation, children, item controls, row offsets and layout.

#include "framework/controls/lists/slate_list_view.h"

#include <cmath>

#include "framework/controls/widgets/control_sequence.h"
#include "framework/core/base/string_compare.h"
#include "framework/core/element/uial_snapshot.h"
#include "framework/core/host/perf_sessions.h"
#include "framework/core/layout/resource_list_view.h"
#include "framework/core/layout/resource_path.h"

namespace framework {

bool CSlateListView::IsKindOf(TypeId type) const {
  return type == kTypeId || CListView::IsKindOf(type);
}

platform::HRESULT CSlateListView::InitFromResource(CControl* parent, const CResourceControl* resource) {
  const CResourceListView* list = nullptr;
  // The list view's initialisation is replaced, not extended: only its start and its state are shared.
  RETURN_IF_FAILED(InitGridFrom(parent, resource, &list));
  const SizeF size = GetSize();
  wide_ = size.width >= size.height;
  const platform::HRESULT result = ResetListState();
  RETURN_IF_FAILED(result);
  item_description_ = platform::RefPtr<CResourceControl>(FindResourceByPath(resource, u"ListItem"));
  OpenFocusMode();
  return result;
}

void CSlateListView::OnChildAdded(CControl* child) {
  if (!child) {
    return;
  }
  const std::u16string_view name = child->GetName();
  if (TextEquals(name, u"Focus", CaseRule::kIgnore)) {
    // The sequences' sizes are recorded too: a tap acts through the list view, which sizes its Action
    // Sequence to them.
    BindFocusHighlight(child);
  } else if (TextEquals(name, u"ListItem", CaseRule::kIgnore) || TextEquals(name, u"No Items", CaseRule::kIgnore)) {
    child->SetVisibility(0.0F);
  }
}

platform::HRESULT CSlateListView::CreateDefaultItemControl(platform::RefPtr<CControl>* control) {
  if (!control || !item_description_) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<CControl> created = item_description_->CreateControl();
  if (!created) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(created->InitFromResource(this, item_description_.Get()));
  RETURN_IF_FAILED(created->SetSize(item_width_, item_height_));
  RETURN_IF_FAILED(item_description_->CreateChildControls(created.Get(), nullptr));
  RETURN_IF_FAILED(created->SetVisibility(0.0F));
  *control = std::move(created);
  return platform::S_OK;
}

platform::HRESULT CSlateListView::RealizeItem(CListViewItem* item) {
  if (!item) {
    return platform::E_INVALIDARG;
  }
  platform::HRESULT result = platform::S_OK;
  if (!item->GetControl()) {
    platform::RefPtr<CControl> control = TakeLastPooled();
    if (!control) {
      result = CreateDefaultItemControl(&control);
      RETURN_IF_FAILED(result);
    }
    item->SetControl(std::move(control));
  }
  ItemRealized().Fire(true, item->GetControl(), item->GetId());
  return result;
}

platform::HRESULT CSlateListView::ReleaseItemControl(CListViewItem* item) {
  if (!item) {
    return platform::E_FAIL;
  }
  CControl* control = item->GetControl();
  if (!control) {
    return platform::S_OK;
  }
  ItemRealized().Fire(false, control, item->GetId());
  platform::RefPtr<CControl> held(item->GetControl());
  if (!held) {
    return platform::S_OK;
  }
  if (!Pool(held)) {
    return platform::E_FAIL;
  }
  held->SetVisibility(0.0F);
  item->SetControl(nullptr);
  return platform::S_OK;
}

float CSlateListView::GetRowOffset(int row) {
  return ComputeRowOffset(row, focus_row_);
}

float CSlateListView::ComputeRowOffset(int row, int /*focus_row*/) {
  const int rows = total_rows_;
  if (rows <= 1 || row == 0 || (row == 1 && overscan_ > 0)) {
    return 0.0F;
  }
  const auto h = static_cast<float>(item_height_);
  if (visible_height_ > ((rows - 1) * item_height_) + focus_height_) {
    return (static_cast<float>(row) * h) - static_cast<float>(overscan_);
  }
  float available = static_cast<float>(visible_height_ - focus_height_ - overscan_);
  const float share = static_cast<float>(row) / static_cast<float>(rows - 1);
  if (wide_ && row < rows - 1) {
    // A wide list keeps one row visible above and below the focus, except at the ends.
    available -= h;
    if (overscan_ == 0) {
      available -= h;
      return h + (share * available);
    }
  }
  return share * available;
}

platform::HRESULT CSlateListView::Rebuild(int focus_index) {
  const int count = static_cast<int>(GetItemCount());
  RelayOut(focus_index);
  platform::HRESULT result = ShowNoItems(count == 0);
  if (focus_) {
    focus_->PassThroughD(0, 0);
    result = focus_->SetVisibility(count == 0 ? 0.0F : 1.0F);
  }
  return result;
}

platform::HRESULT CSlateListView::LayoutAt(int row, int column) {
  if (GetItemCount() == 0) {
    return platform::S_OK;
  }
  ClearLayout(row, column);
  const float y0 = GetRowOffset(row);
  if (focus_) {
    focus_->SetY(static_cast<int>(y0));
  }
  PlaceRow(row, y0);
  top_row_ = row;
  float y = y0;
  for (int above = row - 1; above >= 0; --above) {
    y -= static_cast<float>(item_height_);
    if (!PlaceRow(above, y)) {
      break;
    }
    top_row_ = above;
  }
  visible_rows_ = row - top_row_ + 1;
  y = y0;
  int last = row;
  for (; last < total_rows_ - 1; ++last) {
    y += static_cast<float>(last == row ? focus_height_ : item_height_);
    if (!PlaceRow(last + 1, y)) {
      break;
    }
    ++visible_rows_;
  }
  // A spare row below the last; past the end it places nothing.
  PlaceRow(last + 1, y + static_cast<float>(item_height_));
  return platform::S_OK;
}

bool CSlateListView::PlaceRow(int row, float y) {
  float x = 0;
  for (int column = 0; column < columns_; ++column) {
    const int index = IndexOf(row, column);
    if (index < 0 || index >= static_cast<int>(GetItemCount())) {
      return false;
    }
    // An item whose realisation failed is skipped.
    if (CControl* control = ShownControlAt(index)) {
      control->SetPosition(x, y);
      OnItemPlaced(index, control, 0.0F, PointF{x, y}, 0.0F);
    }
    x += static_cast<float>(item_width_);
  }
  return true;
}

void CSlateListView::OnItemPlaced(int index, CControl* control, float duration, PointF position, float delay) {
  if (!control) {
    return;
  }
  // Without edge fading every row is fully visible; only the focused one hides under the highlight.
  const int quarter = item_height_ / 4;
  float visibility = 1.0F;
  if (edge_fade_ && (position.y < static_cast<float>(-quarter) ||
                     position.y > static_cast<float>(list_height_ - item_height_ + quarter))) {
    visibility = kEdgeFadeVisibility;
  }
  if (index == GetFocusIndex()) {
    visibility = 0.0F;
  }
  if (duration > 0.0F && visibility < 1.0F) {
    control->AnimateVisibilityTo(visibility, duration, delay, AnimationCurve::kSharpOut, nullptr);
  } else {
    control->SetVisibility(visibility);
  }
}

void CSlateListView::RealizeRowAt(int row, float y) {
  float x = 0;
  for (int column = 0; column < columns_; ++column) {
    if (CControl* control = ShownControlAt(IndexOf(row, column))) {
      control->SetPosition(x, y);
      control->SetVisibility(1.0F);
    }
    x += static_cast<float>(item_width_);
  }
}

platform::HRESULT CSlateListView::ScrollBy(float offset, float duration) {
  const auto h = static_cast<float>(item_height_);
  if (offset > 0.0F && top_row_ > 0) {
    const CControl* first = ControlAt(IndexOf(top_row_, 0));
    if (first && first->GetPosition().y + h > static_cast<float>(-overscan_)) {
      --top_row_;
      ++visible_rows_;
      RealizeRowAt(top_row_, first->GetPosition().y - h);
    }
  } else if (offset <= 0.0F) {
    const CControl* below = ControlAt(IndexOf(top_row_ + visible_rows_, 0));
    if (below && below->GetPosition().y < static_cast<float>(list_height_)) {
      RealizeRowAt(top_row_ + visible_rows_ + 1, below->GetPosition().y + h);
      ++visible_rows_;
    }
  }
  const int last = IndexOf(top_row_ + visible_rows_ + 1, 0);
  for (int index = IndexOf(top_row_, 0); index < last; ++index) {
    CControl* control = ShownControlAt(index);
    if (!control) {
      continue;
    }
    const PointF from = control->GetPosition();
    const PointF to{from.x, from.y + offset};
    if (duration > 0.0F) {
      control->AnimatePosition(from.x, from.y, to.x, to.y, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
    } else {
      control->SetPosition(to.x, to.y);
    }
    OnItemPlaced(index, control, duration, to, 0.0F);
  }
  return platform::S_OK;
}

platform::HRESULT CSlateListView::SaveGridState(platform::HKEY key, std::u16string_view prefix) {
  const struct {
    std::u16string_view name;
    int value;
  } values[] = {
      {u"nActiveRow", focus_row_},
      {u"nActiveColumn", focus_column_},
      {u"nPreviousRow", previous_focus_row_},
      {u"nPreviousColumn", previous_focus_column_},
      {u"nVisibleColumns", columns_},
      {u"nVisibleRows", visible_rows_},
      {u"nTotalRows", total_rows_},
      {u"nTopRowIndex", top_row_},
      {u"nVisibleItemCount", 0},
  };
  for (const auto& value : values) {
    RETURN_IF_FAILED(WriteUialDword(key, prefix, value.name, static_cast<platform::DWORD>(value.value)));
  }
  // The grid state stands in for the list view's own values.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  RETURN_IF_FAILED(CControl::SaveToRegistry(key, prefix, true));
  return focus_ ? focus_->SaveToRegistry(key, prefix, true) : platform::S_OK;
}

}  // namespace framework
