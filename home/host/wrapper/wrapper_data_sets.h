#pragma once

// The two data sets of the windowless data source. "Home.condensed" has one row per summary line of the
// model's condensed page (columns "Text" and "Icon"); "Home.expanded" one row per notification page, with
// the page's texts, picture, commands, kind and item type, a unique id per page and, under the names
// "Count:<what>", the model's counts. Rows are computed on each read.
//
// A set holds its page or model and the listener that raises its DataChanged (may be null). UI thread
// only.

#include <cstdint>
#include <string_view>

#include "framework/controls/data/data_set.h"
#include "home/host/wrapper/wrapper_change_listener.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/page.h"
#include "platform/base/ref_ptr.h"

namespace home {

// What the "MessageEntry" column points at: the page's first message id, valid while the page holds it.
struct MessageEntryRecord {
  std::uint32_t byte_count = 0;
  const platform::BYTE* entry_id = nullptr;
};

constexpr int kCondensedRows = 10;

class CCondensedDataSet final : public framework::CDataSet {
 public:
  CCondensedDataSet(CPage* condensed_page, CWrapperChangeListener* listener)
      : page_(condensed_page), listener_(listener) {}

  // The summary lines; 0 without any.
  int GetCount() const override;
  platform::HRESULT GetItem(int row, platform::RefPtr<framework::CDataSet>* item) override;
  // E_INVALIDARG for a row from kCondensedRows on, E_FAIL for a column other than "Text" and "Icon"; an
  // absent line is VT_EMPTY.
  platform::HRESULT GetVariant(int row, std::u16string_view column, platform::VARIANT* out) override;

 private:
  ~CCondensedDataSet() override = default;

  platform::RefPtr<CPage> page_;
  platform::RefPtr<CWrapperChangeListener> listener_;
};

class CExpandedDataSet final : public framework::CDataSet {
 public:
  CExpandedDataSet(CNotificationModel* model, CWrapperChangeListener* listener) : model_(model), listener_(listener) {}

  // The number of pages.
  int GetCount() const override;
  platform::HRESULT GetItem(int row, platform::RefPtr<framework::CDataSet>* item) override;
  // A column named "Count:<what>" is a count of the model (the row is not read); any other name must be
  // one of the page columns, else E_INVALIDARG. A text column whose property is absent gives E_FAIL; on
  // every failure `out` is VT_EMPTY.
  platform::HRESULT GetVariant(int row, std::u16string_view column, platform::VARIANT* out) override;
  // "Count:" followed by "Voicemail", "MissedCall", "SMS", "Email" or "IM"; another word gives 0, a name
  // not of that form E_INVALIDARG.
  platform::HRESULT GetCountColumn(std::u16string_view column, platform::VARIANT* out);

  CNotificationModel* Model() const { return model_.Get(); }

 private:
  ~CExpandedDataSet() override = default;

  platform::HRESULT GetPageValue(CPage& page, int row, std::u16string_view column, platform::VARIANT* out);
  platform::HRESULT GetMessageEntry(CPage& page, platform::VARIANT* out);
  // The page's id, made distinct from the ids of the pages before it.
  std::int32_t UniqueIdOf(int row);

  platform::RefPtr<CNotificationModel> model_;
  platform::RefPtr<CWrapperChangeListener> listener_;
  MessageEntryRecord entry_;
};

// The pages' base ids: the hash of the page's key; 0 for a page of no notification kind.
std::uint32_t PageHashOf(CPage* page);

}  // namespace home
