// The list's events as a position binder answers them.

#include "framework/controls/data/data_binder.h"
#include "framework/controls/data/row_application.h"

namespace framework {

// Unsubscribing builds its delegates afresh from the same binder and callback, so the two
// functions must name the same events and callbacks. A subclass that adds an event extends both.
void CDataBinder::SubscribeListEvents(CBaseListView* list) {
  list->ItemRealized().Add(MakeDelegate(this, &CDataBinder::ItemRealizedCallback));
  list->QueryItemTemplate().Add(MakeDelegate(this, &CDataBinder::QueryItemTemplateCallback));
  list->Navigate().Add(MakeDelegate(this, &CDataBinder::NavigateCallback));
}

void CDataBinder::UnsubscribeListEvents(CBaseListView* list) {
  list->ItemRealized().Remove(MakeDelegate(this, &CDataBinder::ItemRealizedCallback));
  list->QueryItemTemplate().Remove(MakeDelegate(this, &CDataBinder::QueryItemTemplateCallback));
  list->Navigate().Remove(MakeDelegate(this, &CDataBinder::NavigateCallback));
}

// The delegates need a static function; going on through the virtual method lets a subclass's
// override answer the event without subscribing again.
platform::HRESULT CDataBinder::ItemRealizedCallback(CDataBinder* binder, bool realized, CControl* control,
                                                    std::int32_t id) {
  return binder->OnItemRealized(realized, control, id);
}

platform::HRESULT CDataBinder::QueryItemTemplateCallback(CDataBinder* binder, std::int32_t id, CInlineString* name) {
  return binder->OnQueryItemTemplate(id, name);
}

platform::HRESULT CDataBinder::NavigateCallback(CDataBinder* binder, CBaseListView* sender, NavigateCode code,
                                                NavigatePhase phase) {
  return binder->OnNavigate(sender, code, phase);
}

// Treats the id as a list index, which holds as long as GetItemId answers positions: in a section
// covering [3, 8), id 5 is row 2. The marks are set only after the row was applied, so a failure
// there returns before they change.
platform::HRESULT CDataBinder::OnItemRealized(bool realized, CControl* control, std::int32_t id) {
  const BinderSection* section = realized ? FindSectionByIndex(id) : nullptr;
  if (!section) {
    return platform::S_OK;
  }
  const int row = id - section->first;
  RETURN_IF_FAILED(ApplyRowToControlTree(control, section->data_set.Get(), row));
  RETURN_IF_FAILED(MarkIndex(control, row));
  return MarkDataSet(control, section->data_set.Get());
}

platform::HRESULT CDataBinder::OnQueryItemTemplate(std::int32_t id, CInlineString* template_name) {
  const BinderSection* section = FindSectionByIndex(id);
  if (!section) {
    // The name is left as the list passed it in.
    return platform::S_OK;
  }
  return template_name->Assign(section->name.View()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CDataBinder::OnNavigate(CBaseListView* sender, NavigateCode code, NavigatePhase phase) {
  if (!sender || !sender->IsKindOf(CBaseListView::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  if (code != NavigateCode::NAV_SETTLED || phase != NavigatePhase::PHASE_END) {
    return platform::S_OK;
  }
  return MarkFocusedItemByPosition(sender);
}

// Serves both a settled navigation and a reset of the data set. A focus outside the sections
// leaves earlier marks as they are.
platform::HRESULT CDataBinder::MarkFocusedItemByPosition(CBaseListView* list) {
  const int focus = list->GetFocusIndex();
  const BinderSection* section = FindSectionByIndex(focus);
  if (!section) {
    return platform::S_OK;
  }
  const CListViewItem* item = list->GetItem(focus);
  // Checked before the first mark, so the list does not get an index when there is no control to
  // receive the same one.
  if (!item || !item->GetControl()) {
    return platform::E_INVALIDARG;
  }
  const int row = focus - section->first;
  RETURN_IF_FAILED(MarkIndex(list, row));
  RETURN_IF_FAILED(MarkIndex(item->GetControl(), row));
  // Only the item's control gets the section's set. The list keeps the bound set that Bind put
  // there, even when the focused item shows the empty item.
  return MarkDataSet(item->GetControl(), section->data_set.Get());
}

}  // namespace framework
