#pragma once

// The library's exports for a component that shows the notification data without the home screen's
// windows: the data source, a page's action and the clearing of the message pages of one item type. The
// sets are those the source hands out as "Home.expanded". UI thread only.

#include <cstdint>

#include "framework/controls/data/data_set.h"
#include "framework/controls/data/data_source.h"
#include "platform/base/hresult.h"

namespace home {

// Imports the configuration when it never was (no images key), then makes and initialises the source;
// *source gets its one reference. E_INVALIDARG for null; the second import's or the source's failure.
platform::HRESULT CreateWrapperDataSource(framework::CDataSource** source);
// Runs `action` (2 select, 3 soft key 2) on the page at `index` of the set's model.
platform::HRESULT RunPageAction(framework::CDataSet* set, int index, std::int32_t action);
// Clears the message pages of `item_type` account by account and asks for a summary refresh.
platform::HRESULT ClearMessagePages(framework::CDataSet* set, std::uint32_t item_type);

}  // namespace home
