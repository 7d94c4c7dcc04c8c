/*
 * Checks what a data set answers when a subclass supplies only one of its two kinds of read, then
 * how one-row items and data-changed arguments behave. Each producer below overrides either
 * GetVariant or GetString, and the first test calls the read that was left out, so the answer has
 * to come through the base class from the other one. The later tests need no producer: they use
 * CStringDataItem and the shared empty item and reset arguments directly, checking row bounds,
 * identity and reference counts.
 */
#include "framework/controls/data/data_set.h"

#include <gtest/gtest.h>

#include "framework/controls/data/data_changed_event_args.h"
#include "framework/controls/data/data_item.h"
#include "framework/controls/data/string_data_item.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/variant.h"

namespace framework::testing {
namespace {

// A producer of variants only: column "Count" holds VT_INT 7, "Name" a string, others fail.
class VariantSet final : public CDataSet {
 public:
  int GetCount() const override { return 1; }
  platform::HRESULT GetItem(int /*row*/, platform::RefPtr<CDataSet>* /*item*/) override { return platform::E_NOTIMPL; }
  platform::HRESULT GetVariant(int /*row*/, std::u16string_view column, platform::VARIANT* out) override {
    // Clearing first means a column that fails leaves VT_EMPTY behind, so `out` must already be an
    // initialised variant.
    platform::VariantClear(out);
    if (column == u"Count") {
      *out = platform::Variant::FromInt(7).Detach();
      return platform::S_OK;
    }
    // Detach hands the string over to the caller's VARIANT, which then has to free it.
    if (column == u"Name") {
      *out = platform::Variant::FromBstr(platform::Bstr::Copy(u"Ann")).Detach();
      return platform::S_OK;
    }
    return platform::E_FAIL;
  }
};

// A producer of strings only; every read of "Broken" fails with E_ABORT.
class StringSet final : public CDataSet {
 public:
  int GetCount() const override { return 2; }
  platform::HRESULT GetItem(int /*row*/, platform::RefPtr<CDataSet>* /*item*/) override { return platform::E_NOTIMPL; }
  platform::HRESULT GetString(int row, std::u16string_view column, CInlineString* out) override {
    // The failing column returns before `out` is touched.
    if (column == u"Broken") {
      return platform::E_ABORT;
    }
    // Row 0 reads "zero" and any other row "one"; the row is not checked against GetCount.
    out->Assign(row == 0 ? u"zero" : u"one");
    return platform::S_OK;
  }
};

TEST(DataSetTest, TheDefaultsReadThroughEachOther) {
  auto variants = platform::MakeRef<VariantSet>();
  // The starting text shows whether a failing read writes to its output.
  CInlineString text(u"kept");
  // GetVariant succeeds here with VT_INT 7, so E_INVALIDARG comes from the default GetString,
  // which does not turn an integer into text.
  EXPECT_EQ(variants->GetString(0, u"Count", &text), platform::E_INVALIDARG);
  EXPECT_EQ(text.View(), u"kept");
  EXPECT_EQ(variants->GetString(0, u"Name", &text), platform::S_OK);
  EXPECT_EQ(text.View(), u"Ann");
  // The producer's own E_FAIL comes through unchanged, unlike the E_INVALIDARG for a value of the
  // wrong type.
  EXPECT_EQ(variants->GetString(0, u"Other", &text), platform::E_FAIL);

  auto strings = platform::MakeRef<StringSet>();
  // Starts as an integer, so VT_BSTR below can only come from the read.
  platform::Variant value = platform::Variant::FromInt(3);
  EXPECT_EQ(strings->GetValue(1, u"Title", value.Put()), platform::S_OK);
  ASSERT_EQ(value.Type(), platform::VT_BSTR);
  EXPECT_EQ(platform::Bstr::Copy(value.Get().bstrVal).View(), u"one");
  // After the failure the variant is empty and no longer holds "one" from the read before.
  EXPECT_EQ(strings->GetValue(0, u"Broken", value.Put()), platform::E_ABORT);
  EXPECT_EQ(value.Type(), platform::VT_EMPTY);
}

TEST(DataSetTest, TypeIdsAnswerForTheClassAndItsBases) {
  auto item = platform::MakeRef<CStringDataItem>();
  EXPECT_TRUE(item->IsKindOf(CStringDataItem::kTypeId));
  EXPECT_TRUE(item->IsKindOf(CDataItem::kTypeId));
  EXPECT_TRUE(item->IsKindOf(CDataSet::kTypeId));
  EXPECT_TRUE(item->IsKindOf(CComponent::kTypeId));
  EXPECT_FALSE(item->IsKindOf(MakeTypeId(u"CDataSource")));
  // The id depends on the name string alone, so two types given the same string would share an id.
  EXPECT_EQ(CDataSet::kTypeId, HashString(u"CDataSet"));
}

TEST(DataItemTest, OnlyRowZeroExists) {
  auto item = platform::MakeRef<CStringDataItem>();
  ASSERT_EQ(item->SetValue(u"Title", CInlineString(u"first")), platform::S_OK);
  EXPECT_EQ(item->GetCount(), 1);
  platform::Variant value;
  EXPECT_EQ(item->GetValue(1, u"Title", value.Put()), platform::E_INVALIDARG);
  platform::RefPtr<CDataSet> row;
  EXPECT_EQ(item->GetItem(1, &row), platform::E_INVALIDARG);
  EXPECT_EQ(row, nullptr);
  EXPECT_EQ(item->GetItem(0, &row), platform::S_OK);
  // Row 0 of an item is the item itself, so `item` and `row` make up the count of 2.
  EXPECT_EQ(row.Get(), item.Get());
  EXPECT_EQ(item->GetRefCount(), 2U);
}

TEST(DataItemTest, StringItemKeepsTheLastValueOfAnExactName) {
  auto item = platform::MakeRef<CStringDataItem>();
  ASSERT_EQ(item->SetValue(u"Title", CInlineString(u"first")), platform::S_OK);
  ASSERT_EQ(item->SetValue(u"Title", CInlineString(u"second")), platform::S_OK);
  CInlineString text;
  EXPECT_EQ(item->GetString(0, u"Title", &text), platform::S_OK);
  EXPECT_EQ(text.View(), u"second");
  // Column names are matched with case, so "title" is not "Title".
  EXPECT_EQ(item->GetString(0, u"title", &text), platform::E_INVALIDARG);
  platform::Variant value;
  EXPECT_EQ(item->GetValue(0, u"Title", value.Put()), platform::S_OK);
  EXPECT_EQ(value.Type(), platform::VT_BSTR);
}

TEST(DataItemTest, TheEmptyItemIsSharedWhileItLives) {
  platform::RefPtr<CDataItem> first = GetEmptyDataItem();
  // The caller holds the only reference; the function that shares the item adds none to the count.
  EXPECT_EQ(first->GetRefCount(), 1U);
  EXPECT_EQ(first->GetCount(), 1);
  platform::Variant value;
  EXPECT_EQ(first->GetValue(0, u"Title", value.Put()), platform::E_NOTIMPL);
  EXPECT_EQ(value.Type(), platform::VT_EMPTY);
  {
    platform::RefPtr<CDataItem> second = GetEmptyDataItem();
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_EQ(first->GetRefCount(), 2U);
  }
  // Drops the last reference, which ends the shared item, so the next call has to supply one whose
  // count starts at 1 again.
  first.Reset();
  platform::RefPtr<CDataItem> fresh = GetEmptyDataItem();
  EXPECT_EQ(fresh->GetRefCount(), 1U);
}

TEST(DataChangedEventArgsTest, TheResetInstanceIsOneObjectOfKindReset) {
  CDataChangedEventArgs* reset = GetEmptyDataChangedEventArgs();
  EXPECT_EQ(reset, GetEmptyDataChangedEventArgs());
  EXPECT_EQ(reset->GetKind(), DataChangeKind::kReset);
  EXPECT_EQ(reset->GetItemIndex(), kNoDataIndex);
  EXPECT_EQ(reset->GetSecondIndex(), kNoDataIndex);
  EXPECT_TRUE(reset->IsKindOf(CEventArgs::kTypeId));
  EXPECT_TRUE(reset->IsKindOf(CDataChangedEventArgs::kTypeId));
}

}  // namespace
}  // namespace framework::testing
