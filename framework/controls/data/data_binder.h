#pragma once

// CDataBinder: fills a list view (CBaseListView) from a data set, one list item per row, and keeps it
// current. Each template child of the list whose name contains "Item" is a section: the list's item
// template shows the bound set, any other template the shared empty item (one row without cells), and the
// items of all sections follow each other. Item ids are list positions. When the list realises an item,
// the binder applies the item's row to the item's control tree by column names (row_application.h) and
// marks the control with "Data::Index" and "Data::BoundDataSet"; when the focus settles, it marks the
// list and the focused control the same way.
//
// Failures: binding a control that is not a list view gives E_INVALIDARG. A failed Bind takes its list
// handlers and sections away again; the items it added stay. Filling stops at the first failing AddItem
// (or identifier read) and returns it without rebuilding. UI thread only; the handlers run inside the
// list's operations and inside DataChanged.

#include <cstdint>

#include "framework/controls/data/binder.h"
#include "framework/controls/data/data_item.h"
#include "framework/controls/lists/base_list_view.h"
#include "framework/controls/lists/list_events.h"
#include "framework/core/base/inline_string.h"
#include "framework/core/base/vector.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace framework {

// The items of one template child: [first, end) in the list, showing the rows of `data_set`.
struct BinderSection {
  CInlineString name;
  std::uint32_t name_hash = 0;
  int first = 0;
  int end = 0;
  platform::RefPtr<CDataSet> data_set;
};

class CDataBinder : public CBinder {
 public:
  CDataBinder();

  const CVector<BinderSection>& GetSections() const { return sections_; }

 protected:
  ~CDataBinder() override;

  platform::HRESULT Bind() override;
  platform::HRESULT Unbind() override;
  // Reset: refill and mark the focused item; one changed row: its item realised again; anything else:
  // Populate. Animations of the list stop (completed) first.
  platform::HRESULT OnDataChanged(CDataSet* sender, CDataChangedEventArgs* args) override;

  // The template of the item's section.
  virtual platform::HRESULT OnQueryItemTemplate(std::int32_t id, CInlineString* template_name);
  // Marks the focused item and the list once the focus has settled.
  virtual platform::HRESULT OnNavigate(CBaseListView* sender, NavigateCode code, NavigatePhase phase);
  // Applies the item's row when a control is attached or refreshed.
  virtual platform::HRESULT OnItemRealized(bool realized, CControl* control, std::int32_t id);
  // The sections of the list's template children. E_OUTOFMEMORY when the vector cannot grow.
  virtual platform::HRESULT BuildSections(CBaseListView* list);
  // Refills the list from scratch.
  virtual platform::HRESULT Populate(CBaseListView* list);
  // Empties and refills the list, restoring its view state when the list asks for that and the count
  // stayed; then Reload (focus < 0) or Rebuild(focus).
  virtual platform::HRESULT Repopulate(CBaseListView* list, int focus_index);
  // The id of `row` of `section` for the item added at list position `position`.
  virtual platform::HRESULT GetItemId(const BinderSection& section, int row, int position, std::int32_t* id);
  virtual void SubscribeListEvents(CBaseListView* list);
  virtual void UnsubscribeListEvents(CBaseListView* list);

  // The fill rule: nothing when the bound set is empty; otherwise, section by section, one AddItem per
  // row, recording each section's range.
  platform::HRESULT FillList(CBaseListView* list);
  // "Data::Index" (the focused row within its section) on the list and on the focused control, and the
  // section's data set on the control; nothing when the focus lies in no section.
  platform::HRESULT MarkFocusedItemByPosition(CBaseListView* list);
  // The section whose range holds `index`; null when none does.
  BinderSection* FindSectionByIndex(int index);
  // The target as a list view; null when it is none.
  CBaseListView* TargetList() const;
  void ClearSections() { sections_.Clear(); }

  // Attached values.
  static platform::HRESULT MarkIndex(CControl* control, int index);
  static platform::HRESULT MarkDataSet(CControl* control, CDataSet* data_set);

 private:
  static platform::HRESULT QueryItemTemplateCallback(CDataBinder* binder, std::int32_t id, CInlineString* name);
  static platform::HRESULT NavigateCallback(CDataBinder* binder, CBaseListView* sender, NavigateCode code,
                                            NavigatePhase phase);
  static platform::HRESULT ItemRealizedCallback(CDataBinder* binder, bool realized, CControl* control, std::int32_t id);
  // The row of `item_index` refreshed in the list: the bound section's first index is added.
  platform::HRESULT RefreshRow(CBaseListView* list, int row);
  // A failed Bind takes back what it added to the list.
  platform::HRESULT UndoBind(CBaseListView* list, platform::HRESULT failure);

  CVector<BinderSection> sections_;
  platform::RefPtr<CDataItem> empty_item_;
};

}  // namespace framework
