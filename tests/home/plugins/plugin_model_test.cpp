/*
 * Checks how a plug-in model keeps its page list, its current index and the range of changed pages
 * in step. Pages go in and out through InsertPage and RemovePage, and each test then asks for the
 * current page, the counts or the saved state. Positions are read according to a mode: absolute,
 * relative to the current page, or from the end. An empty list has the current index -1 and falls
 * back on a default page if one was set.
 */
#include "home/plugins/plugin_model.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "include/home/errors.h"
#include "platform/registry/registry_helpers.h"
#include "tests/home/plugins/plugin_registry_fixture.h"

namespace home {
namespace {

using platform::RefPtr;

// A model whose page list the test fills, as a derived model does.
class PageListModel final : public CPluginModel {
 public:
  // No type name is passed, unlike the CClock model in the last test, and this model initialises
  // without any icon settings.
  PageListModel() : CPluginModel(nullptr) {}
  using CPluginModel::InsertPage;
  using CPluginModel::RemovePage;
  using CPluginModel::ReplacePage;
  using CPluginModel::SetDefaultPage;
};

// Each test starts with an initialised model that has no pages. The model is shut down before the
// base fixture clears up beneath it.
class PluginModelTest : public testing::PluginRegistryTest {
 protected:
  void SetUp() override {
    PluginRegistryTest::SetUp();
    ASSERT_EQ(model_->Initialize(nullptr, nullptr), platform::S_OK);
  }
  void TearDown() override {
    model_->Uninitialize();
    PluginRegistryTest::TearDown();
  }

  // Callers often pass `NewPage(...).Get()` directly; that temporary reference ends with the
  // statement, so the page lives on only through the reference the model takes.
  static RefPtr<CPage> NewPage(std::u16string_view title) {
    RefPtr<CPage> page = platform::MakeRef<CPage>();
    EXPECT_EQ(page->Initialize(), platform::S_OK);
    EXPECT_EQ(SetPageString(page.Get(), title, PropertyId::kTitle, 80), platform::S_OK);
    return page;
  }
  void Fill(std::initializer_list<std::u16string_view> titles) {
    for (std::u16string_view title : titles) {
      // Position 0 from the end means after the last page, so the titles keep their order: A, B, C
      // become indices 0, 1 and 2.
      ASSERT_EQ(model_->InsertPage(0, PositionMode::kFromEnd, NewPage(title).Get(), false), platform::S_OK);
    }
  }
  std::u16string CurrentTitle() {
    RefPtr<CPage> page;
    // A failed lookup gives "-", which no page here has as its title, so the comparison fails and
    // no null page is touched.
    return platform::Succeeded(model_->GetPage(0, PositionMode::kRelative, &page)) ? std::u16string(page->GetTitle())
                                                                                   : u"-";
  }

  RefPtr<PageListModel> model_ = platform::MakeRef<PageListModel>();
};

TEST_F(PluginModelTest, WithoutPagesOnlyTheDefaultPageIsShown) {
  RefPtr<CPage> page;
  // The two modes fail differently on an empty list: a relative position reports that there are no
  // pages, an absolute one that the index is out of range.
  EXPECT_EQ(model_->GetPage(0, PositionMode::kRelative, &page), E_NO_PAGES);
  EXPECT_EQ(model_->GetPage(0, PositionMode::kAbsolute, &page), E_PAGE_INDEX_OUT_OF_RANGE);
  model_->SetDefaultPage(NewPage(u"Nothing new").Get());
  ASSERT_EQ(model_->GetPage(0, PositionMode::kRelative, &page), platform::S_OK);
  EXPECT_EQ(page->GetTitle(), u"Nothing new");

  constexpr char16_t kKey[] = u"Software\\Test\\Model";
  platform::HKEY key;
  ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kKey, 0, platform::KEY_ALL_ACCESS, &key, nullptr),
            platform::ERROR_SUCCESS);
  EXPECT_EQ(model_->SaveState(key), platform::S_OK);
  platform::RegCloseKey(key);
  platform::DWORD count = 0;
  // Starts at a value other than the expected 0, so the check below proves that SaveState wrote
  // it.
  platform::DWORD current = 9;
  EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kKey, u"PageCount", &count), platform::S_OK);
  EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kKey, u"PageCurrent", &current), platform::S_OK);
  // The default page is saved as if it were a real one: a count of 1 with page 0 current, although
  // the list is empty.
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(current, 0u);
}

TEST_F(PluginModelTest, InsertingKeepsTheCurrentPage) {
  Fill({u"A", u"B", u"C"});
  ASSERT_EQ(model_->SetCurrentPage(2, PositionMode::kAbsolute), platform::S_OK);
  ASSERT_EQ(model_->InsertPage(0, PositionMode::kAbsolute, NewPage(u"X").Get(), true), platform::S_OK);
  // The new page at 0 pushes C from index 2 to 3, and the index follows it so that the same page
  // stays on show.
  EXPECT_EQ(model_->GetCurrentIndex(), 3);
  EXPECT_EQ(CurrentTitle(), u"C");
  EXPECT_EQ(model_->GetCount(CountKind::kPages), 4);
  EXPECT_EQ(model_->GetChangedFirst(), 0);
  // The changed range is just the inserted page, 0 to 0. The pages Fill had put at 0, 1 and 2,
  // with false as the last argument, do not widen it.
  EXPECT_EQ(model_->GetChangedLast(), 0);
}

TEST_F(PluginModelTest, PositionsResolveByMode) {
  Fill({u"A", u"B", u"C", u"D", u"E"});
  ASSERT_EQ(model_->SetCurrentPage(1, PositionMode::kAbsolute), platform::S_OK);
  // Five pages less the current one and the one before it leave 3.
  EXPECT_EQ(model_->GetCount(CountKind::kPagesAfterCurrent), 3);
  EXPECT_EQ(model_->GetCount(CountKind::kCurrentIndex), 1);
  // Relative to index 1, a step of 1 gives index 2, which is C.
  EXPECT_EQ(model_->SetCurrentPage(1, PositionMode::kRelative), platform::S_OK);
  EXPECT_EQ(CurrentTitle(), u"C");
  // Counted from the end, -1 is the last page: 5 - 1 = 4, which is E. Position 0 is one past it,
  // good for inserting but not for selecting.
  EXPECT_EQ(model_->SetCurrentPage(-1, PositionMode::kFromEnd), platform::S_OK);
  EXPECT_EQ(CurrentTitle(), u"E");
  // Out of range, and the mode the base does not resolve, leave the index alone.
  for (auto [position, mode] : {std::pair{1, PositionMode::kRelative}, std::pair{5, PositionMode::kAbsolute},
                                std::pair{0, PositionMode::kFromEnd}, std::pair{0, PositionMode::kFirstNew}}) {
    // With 4 current, the first three cases all work out at index 5, one past the last page.
    EXPECT_EQ(model_->SetCurrentPage(position, mode), E_PAGE_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(model_->GetCurrentIndex(), 4);
  }
}

TEST_F(PluginModelTest, RemovingMovesTheCurrentIndexOnlyWhenThePageGoes) {
  // The first two fields set up the model, the next two are the arguments of RemovePage, and the
  // rest is what must hold afterwards.
  struct Case {
    int pages;
    int current;
    int position;
    PositionMode mode;
    platform::HRESULT result;
    int current_after;
    int count_after;
  };
  constexpr auto kAbsolute = PositionMode::kAbsolute;
  for (const Case& c : {
           Case{2, 1, 1, kAbsolute, platform::S_OK, 0, 1},   // the last and current page
           Case{1, 0, 0, kAbsolute, platform::S_OK, -1, 0},  // the only page
           Case{3, 2, 0, kAbsolute, platform::S_OK, 1, 2},   // before the current page
           Case{3, 0, 2, kAbsolute, platform::S_OK, 0, 2},   // after it
           Case{3, 1, 1, kAbsolute, platform::S_OK, 1, 2},   // the current page, not the last
           // Outside the pages nothing changes.
           Case{3, 2, 3, kAbsolute, E_PAGE_INDEX_OUT_OF_RANGE, 2, 3},
           Case{3, 2, -1, kAbsolute, E_PAGE_INDEX_OUT_OF_RANGE, 2, 3},
           Case{3, 2, 0, PositionMode::kFirstNew, E_PAGE_INDEX_OUT_OF_RANGE, 2, 3},
       }) {
    // A new model for each row, so no row depends on what an earlier one left.
    RefPtr<PageListModel> model = platform::MakeRef<PageListModel>();
    ASSERT_EQ(model->Initialize(nullptr, nullptr), platform::S_OK);
    for (int i = 0; i < c.pages; ++i) {
      ASSERT_EQ(model->InsertPage(0, PositionMode::kFromEnd, NewPage(u"P").Get(), false), platform::S_OK);
    }
    ASSERT_EQ(model->SetCurrentPage(c.current, kAbsolute), platform::S_OK);
    // Clears whatever the set-up recorded, so that a failed removal can be shown to leave the
    // changed range empty.
    model->ResetChangedFirst();
    model->ResetChangedLast();
    EXPECT_EQ(model->RemovePage(c.position, c.mode), c.result) << c.pages << " " << c.current << " " << c.position;
    // The index drops by one when a page before it goes (3 pages, 2 current, remove 0: now 1) or
    // when the current page was the last (2 pages, 1 current, remove 1: now 0). When a middle page
    // goes while current, the index stays and the next page moves into its place.
    EXPECT_EQ(model->GetCurrentIndex(), c.current_after) << c.pages << " " << c.current << " " << c.position;
    EXPECT_EQ(model->GetCount(CountKind::kPages), c.count_after);
    if (platform::Failed(c.result)) {
      EXPECT_EQ(model->GetChangedFirst(), kChangedFirstEmpty);
      EXPECT_EQ(model->GetChangedLast(), kChangedLastEmpty);
    }
    model->Uninitialize();
  }
}

TEST_F(PluginModelTest, AnInsertionAfterEmptyingMakesThePageCurrent) {
  Fill({u"A"});
  ASSERT_EQ(model_->RemovePage(0, PositionMode::kAbsolute), platform::S_OK);
  EXPECT_EQ(model_->GetCurrentIndex(), -1);
  ASSERT_EQ(model_->InsertPage(0, PositionMode::kFromEnd, NewPage(u"B").Get(), false), platform::S_OK);
  // From -1 the index moves to the new page. Had there been a current page, appending would have
  // left the index alone, as the rows above rely on when they fill their models.
  EXPECT_EQ(model_->GetCurrentIndex(), 0);
  EXPECT_EQ(CurrentTitle(), u"B");
}

TEST_F(PluginModelTest, CondensedItemIsTheModelsOwnPage) {
  Fill({u"A"});
  RefPtr<CPage> condensed;
  ASSERT_EQ(model_->GetItem(ViewKind::kCondensed, 0, PositionMode::kRelative, &condensed), platform::S_OK);
  RefPtr<CPage> expanded;
  ASSERT_EQ(model_->GetItem(ViewKind::kExpanded, 0, PositionMode::kRelative, &expanded), platform::S_OK);
  // The condensed view gets a page of the model's own, separate from the list, so paging through
  // the list does not replace it.
  EXPECT_NE(condensed.Get(), expanded.Get());
  EXPECT_EQ(expanded->GetTitle(), u"A");

  RefPtr<IPluginModel> same;
  EXPECT_EQ(model_->QueryInterface(IPluginModel::kIid, same.PutVoid()), platform::S_OK);
  RefPtr<ITimerSink> none;
  EXPECT_EQ(model_->QueryInterface(ITimerSink::kIid, none.PutVoid()), platform::E_NOINTERFACE);
}

TEST_F(PluginModelTest, DefaultCondensedPageShowsTheSecondIcon) {
  // The key carries the type name given to the constructor below, and has to be filled before
  // Initialize, which needs the icons.
  SetString(u"Software\\Zerizozed\\Plaza\\CClock", u"ICONPATHS", u"11;12");
  RefPtr<CPluginModel> model = platform::MakeRef<CPluginModel>(u"CClock");
  ASSERT_EQ(model->Initialize(nullptr, nullptr), platform::S_OK);
  RefPtr<CPage> condensed;
  ASSERT_EQ(model->GetItem(ViewKind::kCondensed, 0, PositionMode::kRelative, &condensed), platform::S_OK);
  // Of the two paths "11;12" the condensed page takes the second.
  EXPECT_EQ(condensed->GetString(PropertyId::kIconName), u"12");
  // TearDown shuts down only the fixture's model, so this local one is shut down here.
  model->Uninitialize();
}

}  // namespace
}  // namespace home
