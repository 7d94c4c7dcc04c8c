/*
 * Fills a list whose item ids come from a column of the data and not from list positions, so an id
 * stays with its row when rows move. Events that carry an id are answered by searching the
 * sections' data sets for it, not by the recorded ranges. With the ids 40, 12 and 7, the item with
 * id 12 is row 1, and row 0 once the first row is gone.
 */
#include "framework/controls/data/keyed_data_binder.h"

#include "framework/controls/data/row_application.h"

namespace framework {
namespace {

constexpr int kKeepFocusedId = -1;

}  // namespace

platform::HRESULT CKeyedDataBinder::GetItemId(const BinderSection& section, int row, int /*position*/,
                                              std::int32_t* id) {
  platform::Variant value;
  RETURN_IF_FAILED(section.data_set->GetValue(row, kUniqueIdColumn, value.Put()));
  // Exactly VT_INT is accepted, VT_I4 is not; a failure stops FillList at this row.
  if (value.Type() != platform::VT_INT) {
    return platform::E_FAIL;
  }
  *id = value.Get().intVal;
  return platform::S_OK;
}

// Unlike the base, neither saves nor restores the view state, and ends in Rebuild although the
// value passed is negative. Resets do not come through here: OnDataChanged sends them to
// Repopulate.
platform::HRESULT CKeyedDataBinder::Populate(CBaseListView* list) {
  RETURN_IF_FAILED(list->RemoveAllItems());
  RETURN_IF_FAILED(FillList(list));
  return list->Rebuild(kKeepFocusedId);
}

void CKeyedDataBinder::SubscribeListEvents(CBaseListView* list) {
  CDataBinder::SubscribeListEvents(list);
  list->ItemShown().Add(MakeDelegate(this, &CKeyedDataBinder::ItemShownCallback));
}

void CKeyedDataBinder::UnsubscribeListEvents(CBaseListView* list) {
  CDataBinder::UnsubscribeListEvents(list);
  list->ItemShown().Remove(MakeDelegate(this, &CKeyedDataBinder::ItemShownCallback));
}

platform::HRESULT CKeyedDataBinder::ItemShownCallback(CKeyedDataBinder* binder, CBaseListView* sender,
                                                      CListViewItem* item) {
  return binder->OnItemShown(sender, item);
}

platform::HRESULT CKeyedDataBinder::OnItemShown(CBaseListView* /*sender*/, CListViewItem* item) {
  if (!item || !item->GetControl()) {
    return platform::E_OUTOFMEMORY;
  }
  // Handled as if the item had just been realised, so its cells are read again each time the list
  // reports it shown.
  return OnItemRealized(true, item->GetControl(), item->GetId());
}

platform::HRESULT CKeyedDataBinder::OnItemRealized(bool realized, CControl* control, std::int32_t id) {
  if (!realized) {
    return platform::S_OK;
  }
  // Every section that holds the id applies its row, so the last one's cells win.
  for (const BinderSection& section : GetSections()) {
    // Row 0 is a match; only a negative result means that the set does not hold the id. No marks
    // are set here, that is left to OnNavigate.
    if (const int row = FindRowByUniqueId(section.data_set.Get(), id); row >= 0) {
      ApplyRowToControlTree(control, section.data_set.Get(), row);
    }
  }
  return platform::S_OK;
}

platform::HRESULT CKeyedDataBinder::OnQueryItemTemplate(std::int32_t id, CInlineString* template_name) {
  const BinderSection* chosen = nullptr;
  for (const BinderSection& section : GetSections()) {
    if (FindRowByUniqueId(section.data_set.Get(), id) >= 0) {
      // No break, so the last match wins as in OnItemRealized, and the template belongs to the
      // section whose cells are applied last.
      chosen = &section;
    }
  }
  if (!chosen) {
    return platform::S_OK;
  }
  return template_name->Assign(chosen->name.View()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CKeyedDataBinder::OnNavigate(CBaseListView* sender, NavigateCode code, NavigatePhase phase) {
  if (!sender || !sender->IsKindOf(CBaseListView::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const CListViewItem* focused = sender->GetItem(sender->GetFocusIndex());
  if (!focused) {
    return platform::E_OUTOFMEMORY;
  }
  if (code != NavigateCode::NAV_SETTLED || phase != NavigatePhase::PHASE_END) {
    return platform::S_OK;
  }
  for (const BinderSection& section : GetSections()) {
    // Looks the row up by the item's id, since rows may have moved since the list was filled and
    // the focus index need not match the row.
    const int row = FindRowByUniqueId(section.data_set.Get(), focused->GetId());
    if (row < 0) {
      continue;
    }
    // Tested before the list is marked, so a missing control leaves both without a new index.
    if (!focused->GetControl()) {
      return platform::E_INVALIDARG;
    }
    RETURN_IF_FAILED(MarkIndex(sender, row));
    RETURN_IF_FAILED(MarkIndex(focused->GetControl(), row));
    return MarkDataSet(focused->GetControl(), section.data_set.Get());
  }
  return platform::S_OK;
}

}  // namespace framework
