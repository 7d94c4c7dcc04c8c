/*
 * Checks how a binder turns the rows of a data set into list items: which sections it forms from
 * the list's templates, which ids the items get, and how changes in the data reach the controls. A
 * test loads a form with a list, fills the table data set, and calls Bind, which sets the target
 * and then the data set, and so fills the list. Later changes are announced through the data set's
 * Raise or the list's own events. Detaching matters as much as attaching: handler counts,
 * reference counts and attached objects show what a binder leaves on the list and the data set.
 */
#include "framework/controls/data/data_binder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/data/data_properties.h"
#include "framework/controls/data/keyed_data_binder.h"
#include "framework/controls/lists/list_view.h"
#include "tests/framework/controls/data/table_data_set.h"
#include "tests/framework/core/host/host_fixture.h"

namespace framework::testing {
namespace {

// New children go in front: the list's children, in index order, are "No Items", "ListItem" and then
// the header, when there is one.
constexpr char kListOpen[] =
    "<Form Width=\"240\" Height=\"320\">"
    "<ListView ID=\"List\" Width=\"240\" Height=\"300\" Columns=\"1\" Rows=\"8\" ItemWidth=\"240\" ItemHeight=\"40\">";
constexpr char kItem[] =
    "<Layer ID=\"ListItem\" Width=\"240\" Height=\"40\">"
    "<Text ID=\"Title\" Text=\"template\" Width=\"200\" Height=\"20\"/></Layer>";
constexpr char kHeader[] =
    "<Layer ID=\"HeaderItem\" Width=\"240\" Height=\"40\">"
    "<Text ID=\"Title\" Text=\"header\" Width=\"200\" Height=\"20\"/></Layer>";
constexpr char kNoItems[] = "<Layer ID=\"No Items\" Width=\"240\" Height=\"40\"/>";
constexpr char kListClose[] = "</ListView></Form>";

// kPlain numbers the items by position, while kKeyed takes each id from the row's "UniqueID" cell.
enum class Kind { kPlain, kKeyed };

class DataBinderTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    data_ = platform::MakeRef<TableDataSet>();
  }

  // Some tests end without a binder or with it already reset, hence the test for null. Otherwise
  // the binder is detached before the base fixture tears down the form that owns the list.
  void TearDown() override {
    if (binder_) {
      binder_->SetDataSet(nullptr);
    }
    binder_.Reset();
    HostTest::TearDown();
  }

  // The order of the templates matters. The header is written first and, as new children go in
  // front, ends up with the highest child index; the sections nevertheless start with it, so
  // header items precede the rows.
  void LoadList(bool header) {
    std::string xml = kListOpen;
    if (header) {
      xml += kHeader;
    }
    xml += kItem;
    xml += kNoItems;
    xml += kListClose;
    ASSERT_GE(LoadForm("list.cpr", xml), 0);
    list_ = static_cast<CListView*>(form_->FindChild(u"List", u"CListView"));
    ASSERT_NE(list_, nullptr);
  }

  // Rows titled "row 1", "row 2"... in turn.
  void AddRows(std::initializer_list<std::int32_t> ids) {
    for (const std::int32_t id : ids) {
      // The title comes from the row's position, not its id: ids 10 and 20 give "row 1" and "row
      // 2". The count is read before the row goes in, and the number is a single character, so
      // this works for nine rows at most.
      data_->AddRow(id, u"row " + std::u16string(1, static_cast<char16_t>(u'1' + data_->GetCount())));
    }
  }

  // Returns the result of setting the data set, as that is the step that fills the list and can
  // fail.
  platform::HRESULT Bind(Kind kind) {
    if (kind == Kind::kKeyed) {
      binder_ = platform::RefPtr<CDataBinder>::Adopt(new CKeyedDataBinder());
    } else {
      binder_ = platform::MakeRef<CDataBinder>();
    }
    // The target is set first so that the filling happens in the next call and its result is the
    // one returned.
    EXPECT_EQ(binder_->SetTarget(list_), platform::S_OK);
    return binder_->SetDataSet(data_.Get());
  }

  std::vector<std::int32_t> Ids() const {
    std::vector<std::int32_t> ids;
    ids.reserve(list_->GetItemCount());
    for (int index = 0; index < static_cast<int>(list_->GetItemCount()); ++index) {
      ids.push_back(list_->GetItem(index)->GetId());
    }
    return ids;
  }

  // The title shown by the item at `index`; empty while it has no control.
  std::u16string Title(int index) const {
    const CListViewItem* item = list_->GetItem(index);
    // An item without a control gives an empty string, so comparing with a real title also proves
    // that the item has been realised.
    return item && item->GetControl() ? TextOf(item->GetControl()->FindDescendant(u"Title")) : std::u16string();
  }

  // Adds up the handlers on the four list events looked at here. The tests expect zero once a
  // binder has let go, so one left on any of them shows.
  std::size_t ListHandlers() const {
    return list_->ItemRealized().Count() + list_->QueryItemTemplate().Count() + list_->Navigate().Count() +
           list_->ItemShown().Count();
  }

  platform::RefPtr<TableDataSet> data_;
  platform::RefPtr<CDataBinder> binder_;
  CListView* list_ = nullptr;
};

// What a section should look like: items from `first` up to but not including `end`, and whether
// it holds the test's data set. A header's section holds another set, so `bound` is false there.
struct Section {
  std::u16string name;
  int first;
  int end;
  bool bound;
};

// Runs each combination of template and binder through a full cycle of load, bind, compare and
// detach. With a header and two rows, the header takes item 0 and the rows items 1 and 2, so the
// sections are 0 to 1 and 1 to 3. With no rows the section still exists, from 0 to 0.
TEST_F(DataBinderTest, SectionsAndItemIdsFollowTheTemplates) {
  struct Case {
    const char* what;
    bool header;
    Kind kind;
    std::vector<std::int32_t> rows;
    platform::HRESULT result;
    std::vector<Section> sections;
    std::vector<std::int32_t> ids;
  };
  const Case cases[] = {
      {"plain", false, Kind::kPlain, {10, 20, 30}, platform::S_OK, {{u"ListItem", 0, 3, true}}, {0, 1, 2}},
      {"keyed", false, Kind::kKeyed, {10, 20, 30}, platform::S_OK, {{u"ListItem", 0, 3, true}}, {10, 20, 30}},
      {"empty", false, Kind::kPlain, {}, platform::S_OK, {{u"ListItem", 0, 0, true}}, {}},
      {"plain with a header",
       true,
       Kind::kPlain,
       {10, 20},
       platform::S_OK,
       {{u"HeaderItem", 0, 1, false}, {u"ListItem", 1, 3, true}},
       {0, 1, 2}},
      // The header's empty item has no identifier.
      {"keyed with a header", true, Kind::kKeyed, {10, 20}, platform::E_NOTIMPL, {}, {}},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    LoadList(entry.header);
    // Each case starts with a fresh data set, so no rows carry over from the case before.
    data_ = platform::MakeRef<TableDataSet>();
    for (const std::int32_t id : entry.rows) {
      data_->AddRow(id, u"row");
    }
    EXPECT_EQ(Bind(entry.kind), entry.result);
    EXPECT_EQ(binder_->IsAttached(), platform::Succeeded(entry.result));
    const auto& sections = binder_->GetSections();
    ASSERT_EQ(sections.Size(), entry.sections.size());
    for (std::size_t index = 0; index < sections.Size(); ++index) {
      EXPECT_EQ(sections[index].name.View(), entry.sections[index].name);
      EXPECT_EQ(sections[index].first, entry.sections[index].first);
      EXPECT_EQ(sections[index].end, entry.sections[index].end);
      EXPECT_EQ(sections[index].data_set.Get() == data_.Get(), entry.sections[index].bound);
    }
    EXPECT_EQ(Ids(), entry.ids);
    // A failed bind leaves no handler behind on the list it gave up.
    if (platform::Failed(entry.result)) {
      EXPECT_EQ(ListHandlers(), 0U);
    }
    // Detaching also empties the list, and is harmless after a failed bind. It has to come before
    // the next case loads a new form.
    binder_->SetDataSet(nullptr);
    EXPECT_EQ(ListHandlers(), 0U);
    EXPECT_EQ(list_->GetItemCount(), 0U);
  }
}

// Rows are added in order, so the first one is already in the list when the second is refused:
// item 1 stays, while the sections and the handlers are gone.
TEST_F(DataBinderTest, ANonIntegerIdentifierStopsAKeyedFill) {
  LoadList(false);
  AddRows({1, 2, 3});
  // The text "2" looks like a number but is a string value, and the keyed binder does not convert
  // it.
  data_->SetCell(1, u"UniqueID", platform::Variant::FromBstr(platform::Bstr::Copy(u"2")));
  EXPECT_EQ(Bind(Kind::kKeyed), platform::E_FAIL);
  EXPECT_EQ(Ids(), std::vector<std::int32_t>({1}));
  EXPECT_TRUE(binder_->GetSections().IsEmpty());
  EXPECT_EQ(ListHandlers(), 0U);
}

TEST_F(DataBinderTest, ABindingTargetMustBeAList) {
  LoadList(false);
  binder_ = platform::MakeRef<CDataBinder>();
  // A data set may be given before there is a target; the binder just keeps it and stays
  // unattached.
  EXPECT_EQ(binder_->SetDataSet(data_.Get()), platform::S_OK);
  EXPECT_EQ(binder_->SetTarget(form_.Get()), platform::E_INVALIDARG);
  EXPECT_FALSE(binder_->IsAttached());
  // The refused target must not leave the binder listening to the data set.
  EXPECT_TRUE(data_->DataChanged().IsEmpty());
}

TEST_F(DataBinderTest, RealisedItemsShowTheirRowsAndAHeaderKeepsItsTemplate) {
  LoadList(true);
  AddRows({10, 20});
  ASSERT_EQ(Bind(Kind::kPlain), platform::S_OK);
  EXPECT_EQ(Title(0), u"header");
  EXPECT_EQ(Title(1), u"row 1");
  EXPECT_EQ(Title(2), u"row 2");
  // The header's control carries its section's set, the empty item; the list carries the bound set.
  ASSERT_NE(list_->GetItem(0)->GetControl(), nullptr);
  // Removing an attached object succeeds only when it is there, so S_OK serves as proof of its
  // presence.
  EXPECT_EQ(list_->GetItem(0)->GetControl()->RemoveAttachedObject(&kBoundDataSetProperty), platform::S_OK);
  EXPECT_EQ(list_->GetItem(0)->GetControl()->RemoveAttachedObject(&kDataIndexProperty), platform::S_OK);
  // The list's attachment holds one reference. If removing it lowers the count of this very data
  // set by one, the list was carrying the bound set and not another.
  const std::uint32_t held = data_->GetRefCount();
  EXPECT_EQ(list_->RemoveAttachedObject(&kBoundDataSetProperty), platform::S_OK);
  EXPECT_EQ(data_->GetRefCount(), held - 1);
}

// A row number counts from the start of the data, an item index from the start of the list: behind
// a header, row 1 is item 1 + 1 = 2.
TEST_F(DataBinderTest, AChangedRowRefreshesItsOwnItemBehindAHeader) {
  LoadList(true);
  AddRows({10, 20, 30});
  ASSERT_EQ(Bind(Kind::kPlain), platform::S_OK);
  // Two titles change but only row 1 is announced, so item 3 must go on showing its old text.
  data_->SetTitle(1, u"changed 1");
  data_->SetTitle(2, u"changed 2");
  EXPECT_EQ(data_->Raise(DataChangeKind::kItemChanged, 1), EVENT_RESULT_DEFAULT);
  EXPECT_EQ(Title(1), u"row 1");
  EXPECT_EQ(Title(2), u"changed 1");
  EXPECT_EQ(Title(3), u"row 3");
  // A row beyond the section names no item of it.
  EXPECT_EQ(data_->Raise(DataChangeKind::kItemChanged, 3), platform::E_INVALIDARG);
  EXPECT_EQ(Title(3), u"row 3");
}

// Any kind other than kItemChanged that is raised here refills the list, so the new row and the
// changed title arrive together without a row being named.
TEST_F(DataBinderTest, ChangesOfOtherKindsRepopulate) {
  LoadList(false);
  AddRows({10, 20, 30});
  ASSERT_EQ(Bind(Kind::kPlain), platform::S_OK);
  data_->AddRow(40, u"row 4");
  data_->SetTitle(0, u"first");
  EXPECT_EQ(data_->Raise(static_cast<DataChangeKind>(7), kNoDataIndex), EVENT_RESULT_DEFAULT);
  EXPECT_EQ(Ids(), std::vector<std::int32_t>({0, 1, 2, 3}));
  EXPECT_EQ(Title(0), u"first");
  EXPECT_EQ(Title(3), u"row 4");
  for (int row = 3; row >= 0; --row) {
    data_->RemoveRow(row);
  }
  EXPECT_EQ(data_->Raise(DataChangeKind::kReset, kNoDataIndex), EVENT_RESULT_DEFAULT);
  EXPECT_EQ(list_->GetItemCount(), 0U);
}

// Ids move with their rows: after the swap the item at 0 has id 30 and the title "row 3". A plain
// binder would number the items 0, 1, 2 again.
TEST_F(DataBinderTest, AKeyedResetKeepsEachIdWithItsRow) {
  LoadList(false);
  AddRows({10, 20, 30});
  ASSERT_EQ(Bind(Kind::kKeyed), platform::S_OK);
  data_->SwapRows(0, 2);
  EXPECT_EQ(data_->Raise(DataChangeKind::kReset, kNoDataIndex), EVENT_RESULT_DEFAULT);
  EXPECT_EQ(Ids(), std::vector<std::int32_t>({30, 20, 10}));
  EXPECT_EQ(Title(0), u"row 3");
  EXPECT_EQ(Title(2), u"row 1");
  // Showing an item applies its row again.
  data_->SetTitle(0, u"shown again");
  // No change is raised here: the new title arrives only because the binder handles the list's
  // event for a shown item.
  EXPECT_EQ(list_->ShowItem(list_->GetItem(0)), EVENT_RESULT_DEFAULT);
  EXPECT_EQ(Title(0), u"shown again");
}

// The focused control gets its data set and row index only once navigation has settled. The failed
// removals before that are probes: they find nothing and change nothing.
TEST_F(DataBinderTest, SettlingMarksTheFocusedControl) {
  LoadList(false);
  AddRows({10, 20, 30});
  ASSERT_EQ(Bind(Kind::kKeyed), platform::S_OK);
  CControl* focused = list_->GetItem(list_->GetFocusIndex())->GetControl();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->RemoveAttachedObject(&kBoundDataSetProperty), platform::E_INVALIDARG);
  // The end of a focus move is not enough to mark the control.
  list_->Navigate().Fire(list_, NavigateCode::NAV_FOCUS, NavigatePhase::PHASE_MOVE_ENDED);
  EXPECT_EQ(focused->RemoveAttachedObject(&kBoundDataSetProperty), platform::E_INVALIDARG);
  list_->Navigate().Fire(list_, NavigateCode::NAV_SETTLED, NavigatePhase::PHASE_END);
  EXPECT_EQ(focused->RemoveAttachedObject(&kBoundDataSetProperty), platform::S_OK);
  EXPECT_EQ(focused->RemoveAttachedObject(&kDataIndexProperty), platform::S_OK);
  // The list itself carries the index as well as the control.
  EXPECT_EQ(list_->RemoveAttachedObject(&kDataIndexProperty), platform::S_OK);
}

// After detaching, the list has to work on its own, even when the binder no longer exists.
TEST_F(DataBinderTest, AnUnboundListCallsNoBinder) {
  LoadList(false);
  AddRows({10, 20});
  ASSERT_EQ(Bind(Kind::kKeyed), platform::S_OK);
  const std::uint32_t bound = data_->GetRefCount();
  EXPECT_EQ(binder_->SetDataSet(nullptr), platform::S_OK);
  EXPECT_EQ(ListHandlers(), 0U);
  EXPECT_TRUE(data_->DataChanged().IsEmpty());
  // Only a drop is required, as the number of references a bound binder and its list hold is not
  // part of the contract tested here.
  EXPECT_LT(data_->GetRefCount(), bound);
  // Released before the list is used again, so a handler left behind would call into a binder that
  // is gone.
  binder_.Reset();
  ASSERT_EQ(list_->AddItem(5), platform::S_OK);
  EXPECT_EQ(list_->Rebuild(0), platform::S_OK);
  // The item shows the template's own text, since nothing applies a row to it any more.
  EXPECT_EQ(Title(0), u"template");
}

}  // namespace
}  // namespace framework::testing
