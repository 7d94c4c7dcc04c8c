#pragma once

// CKeyedDataBinder: a data binder whose item ids are the rows' "UniqueID" cells (VT_INT, unique across
// the sections), so that an item keeps its identity, and with it its control, when rows move. Rows are
// found by a scan of the identifiers; each realisation, and each showing of an item, applies its row
// again. A keyed list should have no template child named with "Item" besides its item template: the
// empty item has no identifier, so such a section fails the fill with E_NOTIMPL.
//
// Failures: an identifier that cannot be read stops the fill with that failure, one of another type with
// E_FAIL; items added before stay. UI thread only.

#include <cstdint>

#include "framework/controls/data/data_binder.h"
#include "framework/controls/lists/list_view_item.h"

namespace framework {

class CKeyedDataBinder final : public CDataBinder {
 public:
  CKeyedDataBinder() = default;

 protected:
  ~CKeyedDataBinder() override = default;

  platform::HRESULT OnQueryItemTemplate(std::int32_t id, CInlineString* template_name) override;
  platform::HRESULT OnNavigate(CBaseListView* sender, NavigateCode code, NavigatePhase phase) override;
  platform::HRESULT OnItemRealized(bool realized, CControl* control, std::int32_t id) override;
  // Empties, refills by identifier and rebuilds with the focus on the item that had it.
  platform::HRESULT Populate(CBaseListView* list) override;
  platform::HRESULT GetItemId(const BinderSection& section, int row, int position, std::int32_t* id) override;
  void SubscribeListEvents(CBaseListView* list) override;
  void UnsubscribeListEvents(CBaseListView* list) override;

  // Applies the item's row every time the list shows it.
  virtual platform::HRESULT OnItemShown(CBaseListView* sender, CListViewItem* item);

 private:
  static platform::HRESULT ItemShownCallback(CKeyedDataBinder* binder, CBaseListView* sender, CListViewItem* item);
};

}  // namespace framework
