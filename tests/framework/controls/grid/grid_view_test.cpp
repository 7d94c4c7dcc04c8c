/*
 * Loads a small form with one grid through the list fixture, drives it with simulated fingers and
 * keys, and checks the events it raises, the snapshot values it writes and the pixels it draws.
 * GridXml turns a GridDescription into the form's text; LoadGrid loads that text, fills the grid
 * with items and connects the recording handlers. The tests then work through grid_, which points
 * into the loaded form and is good only until the next load or the teardown. Settle lets movement
 * finish, and Snapshot has to run again before ListDword, ChildDword or ChildExists can show a
 * later state.
 */
#include "framework/controls/grid/grid_view.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/grid/hexagon_grid_layout.h"
#include "framework/controls/lists/list_view_item.h"
#include "framework/core/base/hash_string.h"
#include "platform/clock/control.h"
#include "platform/feedback/control.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/virtual_keys.h"
#include "tests/framework/controls/lists/list_fixture.h"

namespace framework::testing {
namespace {

// The two colours repeat the Color values that GridXml writes into the "Normal" and "Focus" parts,
// so one pixel tells which part of an item is showing.
constexpr std::uint32_t kNormalColour = 0x204080;
constexpr std::uint32_t kFocusColour = 0xE0C040;
// Snapshot values are unsigned 32-bit numbers, in which an index of -1 reads as 0xFFFFFFFF.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
// Element values are 16.16 fixed point.
constexpr float kFixedPointStep = 1.0F / 65536.0F;

// The defaults describe a hexagon grid of 250 x 300 with cells of 60, which gives five columns and
// five rows in view. The two flags let a test leave out a child that some layouts cannot load
// without.
struct GridDescription {
  int left = 0;
  int top = 0;
  int width = 250;
  int height = 300;
  int cell = 60;
  // Pasted as it stands into the GridView tag, so it must be well-formed XML attributes.
  std::string attributes = "HexagonGrid=\"True\"";
  bool focus_part = true;
  bool no_items = true;
  // Further children of the grid.
  std::string children;
};

// 200 x 100 with cells of 50 gives four columns and two rows, so eight items fill the grid exactly
// and item 5 covers (50, 50) to (100, 100). Clearing the attributes drops the default HexagonGrid
// setting and leaves the plain fixed layout.
GridDescription FixedGrid(int left, int top) {
  GridDescription description;
  description.left = left;
  description.top = top;
  description.width = 200;
  description.height = 100;
  description.cell = 50;
  description.attributes.clear();
  return description;
}

std::string GridXml(const GridDescription& description) {
  const std::string cell =
      "Width=\"" + std::to_string(description.cell) + "\" Height=\"" + std::to_string(description.cell) + "\"";
  std::string xml = "<Form ID=\"Home\" Width=\"240\" Height=\"320\"><GridView ID=\"HomeNav\" Left=\"" +
                    std::to_string(description.left) + "\" Top=\"" + std::to_string(description.top) + "\" Width=\"" +
                    std::to_string(description.width) + "\" Height=\"" + std::to_string(description.height) + "\" " +
                    description.attributes + "><Layer ID=\"GridItem\" " + cell + "><Layer ID=\"Normal\" " + cell +
                    " Color=\"204080\" Opacity=\"1\"><Image ID=\"Image\"/></Layer>";
  // The part starts hidden, so an unfocused item shows the colour of "Normal" and the grid has to
  // reveal "Focus" itself.
  if (description.focus_part) {
    xml += "<Layer ID=\"Focus\" " + cell + " Color=\"E0C040\" Opacity=\"1\" Visible=\"False\"><Image ID=\"Image\" " +
           cell + "/></Layer>";
  }
  xml += "</Layer>";
  if (description.no_items) {
    xml += "<Layer ID=\"NoItems\" Width=\"100\" Height=\"20\"/>";
  }
  return xml + description.children + "</GridView></Form>";
}

// A grid "HomeNav" on the list fixture's canvas, with its ItemMoved, ItemHeld, OnAction and Navigate
// events recorded.
class GridTest : public ListTest {
 public:
  // Odd ids are realised from the template "Plain".
  platform::HRESULT PlainForOddIds(std::int32_t id, CInlineString* name) {
    // Assign is reached only for an odd id, because && stops at a false left side. An even id
    // leaves the name as it came, and the grid then uses its usual template.
    if (id % 2 == 1 && !name->Assign(u"Plain")) {
      return platform::E_OUTOFMEMORY;
    }
    return EVENT_RESULT_DEFAULT;
  }

 protected:
  void TearDown() override {
    // The pointer leads into the form, so it is dropped before the base teardown runs. Press
    // feedback is kept by the platform and not by the fixture, so it is emptied here to keep it
    // out of the next test.
    grid_ = nullptr;
    platform::TakePressFeedback();
    ListTest::TearDown();
  }

  platform::HRESULT LoadGrid(const GridDescription& description, int items) {
    // A grid loaded before leaves the canvas with its form.
    if (form_) {
      form_->SetParent(nullptr, ParentGeometry::kAsIs);
    }
    // These records start afresh with each load, but navigation_ does not: a test that compares it
    // clears it first.
    moves_.clear();
    holds_ = 0;
    actions_ = 0;
    RETURN_IF_FAILED(LoadForm("grid.cpr", GridXml(description)));
    // A form without its grid is reported as E_FAIL, so a caller sees a failed result whether the
    // form or only the grid was refused. After a failure grid_ must not be used.
    grid_ = static_cast<CGridView*>(form_->FindChild(u"HomeNav", u"CGridView"));
    if (!grid_) {
      return platform::E_FAIL;
    }
    for (int index = 0; index < items; ++index) {
      // Ids start at 100 and so differ from the indices; a test that mixed the two up would fail.
      RETURN_IF_FAILED(grid_->AddItem(100 + index));
    }
    RETURN_IF_FAILED(grid_->Rebuild(0));
    // The handlers are connected after Rebuild, so focusing the first item is not recorded as
    // something the test did.
    grid_->ItemMoved().Add(MakeDelegate(this, &GridTest::RecordMove));
    grid_->ItemHeld().Add(MakeDelegate(this, &GridTest::RecordHold));
    grid_->OnAction().Add(MakeDelegate(this, &GridTest::RecordAction));
    grid_->Navigate().Add(MakeDelegate(this, &GridTest::RecordNavigate));
    Settle();
    // Feedback left from earlier taps is discarded, because the tap test compares the whole list
    // with a single entry.
    platform::TakePressFeedback();
    return platform::S_OK;
  }

  // The finger comes down and rests until the hold is delivered.
  void Hold(int x, int y) {
    // The fixture's time and the platform clock advance by the same delay, and the finger is told
    // the new time before the messages are dispatched. The finger is still down on return, so the
    // caller can drag and must lift it.
    FingerDown(x, y);
    time_ += simulator::kHoldDelay;
    platform::AdvanceClock(simulator::kHoldDelay);
    finger_.Advance(time_);
    platform::DispatchReadyMessages();
  }

  CControl* ItemControl(int index) const {
    // Null both for an index without an item and for an item that has no control yet.
    CListViewItem* item = grid_->GetItem(index);
    return item ? item->GetControl() : nullptr;
  }
  // -1 for an item without a control.
  float ItemVisibility(int index) const {
    const CControl* control = ItemControl(index);
    return control ? control->GetVisibility() : -1.0F;
  }
  PointF ItemPosition(int index) const {
    const CControl* control = ItemControl(index);
    return control ? control->GetPosition() : PointF{-1.0F, -1.0F};
  }

  CGridView* grid_ = nullptr;
  std::vector<std::pair<int, int>> moves_;
  int holds_ = 0;
  int actions_ = 0;

 private:
  platform::HRESULT RecordMove(int from, int to) {
    moves_.emplace_back(from, to);
    return EVENT_RESULT_DEFAULT;
  }
  platform::HRESULT RecordHold(CControl* /*sender*/, CEventArgs* /*args*/) {
    ++holds_;
    return EVENT_RESULT_DEFAULT;
  }
  platform::HRESULT RecordAction(CControl* /*sender*/, CEventArgs* /*args*/) {
    ++actions_;
    return EVENT_RESULT_DEFAULT;
  }
  platform::HRESULT RecordNavigate(CBaseListView* /*sender*/, NavigateCode code, NavigatePhase phase) {
    navigation_.emplace_back(code, phase);
    return EVENT_RESULT_DEFAULT;
  }
};

// 250 x 300 at the screen origin, cells 60 x 60, 30 items: five columns of five rows in view.
TEST_F(GridTest, HexagonDragCarriesTheItemAndDropsItOnAnother) {
  MoveWindow(0, 0);
  ASSERT_EQ(LoadGrid(GridDescription{}, 30), platform::S_OK);
  // Item 1 stands in an odd column at (50, 30), so (80, 60) is the centre of its cell.
  Hold(80, 60);
  EXPECT_EQ(holds_, 1);
  FingerMove(95, 70);
  FingerMove(110, 80);
  FingerMove(125, 90);
  Settle();
  Snapshot();
  EXPECT_EQ(ListDword(u"Columns"), 5U);
  EXPECT_EQ(ListDword(u"Rows"), 5U);
  // The index stays 1 while the item is carried; only the indicator names the place it would go
  // to. Item 7 starts at (95, 60), so the finger at (125, 90) is at its centre.
  EXPECT_EQ(ListDword(u"ItemDraggedIndex"), 1U);
  EXPECT_EQ(ListDword(u"ItemDraggedPositionX"), 125U);
  EXPECT_EQ(ListDword(u"ItemDraggedPositionY"), 90U);
  EXPECT_EQ(ListDword(u"NewPositionIndicator"), 7U);
  // The carried item is centred on the finger across and stands above it: 125 - 30 = 95, and 90 -
  // 60 = 30 puts its lower edge at the finger.
  EXPECT_EQ(ChildDword(u"GridItem.1", u"XPos"), 95U);
  EXPECT_EQ(ChildDword(u"GridItem.1", u"YPos"), 30U);
  for (int index = 0; index < 30; ++index) {
    // The tolerance is one fixed-point step, since a dimmed visibility need not be an exact
    // multiple of 1/65536.
    EXPECT_NEAR(ItemVisibility(index), index == 1 ? 1.0F : kDimmedItemVisibility, kFixedPointStep) << index;
  }
  // The carried item draws over the others, its top left corner at (95, 30). PixelAt counts from the
  // window's usual place.
  EXPECT_EQ(PixelAt(100, 35 - kWindowTop), kNormalColour);

  // Keys are swallowed while an item is carried.
  Key(platform::WM_KEYDOWN, platform::VK_RIGHT);
  // Without the drag, the right arrow would have moved the focus away from item 1.
  EXPECT_EQ(grid_->GetFocusIndex(), 1);
  EXPECT_TRUE(moves_.empty());

  FingerUp(125, 90);
  Settle();
  // The move is reported once, on release, as the old index and the new one. The focus goes along
  // to 7, and the other items return to full visibility.
  EXPECT_EQ(moves_, (std::vector<std::pair<int, int>>{{1, 7}}));
  Snapshot();
  EXPECT_EQ(ListDword(u"FocusRow"), 7U);
  EXPECT_EQ(ListDword(u"ItemDraggedIndex"), kNone);
  EXPECT_FLOAT_EQ(ItemVisibility(0), 1.0F);
  EXPECT_FALSE(grid_->GetLayout()->IsScrolling());
}

TEST_F(GridTest, AHoldOrADropAwayFromTheItemsMovesNothing) {
  MoveWindow(0, 0);
  ASSERT_EQ(LoadGrid(GridDescription{}, 3), platform::S_OK);
  // Three items fill part of the first row only.
  Hold(200, 250);
  // The hold event is raised even where no item lies, but no drag starts.
  EXPECT_EQ(holds_, 1);
  EXPECT_EQ(grid_->GetLayout()->GetDraggedIndex(), -1);
  FingerUp(200, 250);
  Settle();

  Hold(80, 60);
  EXPECT_EQ(grid_->GetLayout()->GetDraggedIndex(), 1);
  FingerMove(120, 150);
  FingerMove(160, 250);
  Settle();
  FingerUp(160, 250);
  Settle();
  // A drop over empty space raises no ItemMoved. The item returns to its own cell, x = 5 + 45 = 50
  // and half a cell down at y = 30, and the dimming ends.
  EXPECT_TRUE(moves_.empty());
  EXPECT_EQ(grid_->GetFocusIndex(), 1);
  EXPECT_EQ(grid_->GetLayout()->GetDraggedIndex(), -1);
  EXPECT_EQ(ItemPosition(1).x, 50.0F);
  EXPECT_EQ(ItemPosition(1).y, 30.0F);
  EXPECT_FLOAT_EQ(ItemVisibility(0), 1.0F);
}

// The tap is tested in the grid's own coordinates, wherever the grid and its window stand.
TEST_F(GridTest, ATapFocusesTheItemUnderTheFingerAndActsOnRelease) {
  const struct {
    int left;
    int top;
  } origins[] = {{0, 0}, {20, 40}};
  // The second origin moves the grid by (20, 40); a hit test that forgot to subtract it would take
  // the tap at (95, 115) as outside a grid only 100 high.
  for (const auto& origin : origins) {
    ASSERT_EQ(LoadGrid(FixedGrid(origin.left, origin.top), 8), platform::S_OK);
    actions_ = 0;
    // Item 5: row 1, column 1 of four columns of 50 x 50.
    Tap(origin.left + 75, origin.top + 75);
    EXPECT_EQ(platform::TakePressFeedback(), std::vector{platform::PressFeedback::kItemTap});
    EXPECT_EQ(grid_->GetFocusIndex(), 5) << origin.left;
    EXPECT_EQ(actions_, 1) << origin.left;
    Settle();
    // The focused item shows its "Focus" part, the others their "Normal" one.
    EXPECT_EQ(PixelAt(origin.left + 75, origin.top + 75), kFocusColour) << origin.left;
    EXPECT_EQ(PixelAt(origin.left + 25, origin.top + 75), kNormalColour) << origin.left;
    Tap(origin.left + 190, origin.top + 10);  // below no item: item 3 spans 150 .. 200
    EXPECT_EQ(grid_->GetFocusIndex(), 3);
    Tap(origin.left + 220, origin.top + 10);  // right of the grid
    EXPECT_EQ(grid_->GetFocusIndex(), 3);
    // Two actions are the taps on items 5 and 3; the tap beside the grid adds none.
    EXPECT_EQ(actions_, 2);
  }
}

TEST_F(GridTest, ArrowKeysMoveTheFocusOrAreRefusedAtTheEdge) {
  ASSERT_EQ(LoadGrid(FixedGrid(0, 0), 8), platform::S_OK);
  navigation_.clear();
  // Item 0 is in the first column, so the key is announced first and then refused with the phase
  // for its direction.
  Key(platform::WM_KEYDOWN, platform::VK_LEFT);
  EXPECT_EQ(navigation_, (std::vector<NavigateRecord>{{NavigateCode::NAV_LEFT, NavigatePhase::PHASE_BEGIN},
                                                      {NavigateCode::NAV_REFUSED, NavigatePhase::PHASE_REFUSED_LEFT}}));
  Key(platform::WM_KEYUP, platform::VK_LEFT);
  navigation_.clear();
  Key(platform::WM_KEYDOWN, platform::VK_DOWN);
  // One row down in four columns is 0 + 4. The move settles within the key message, without a call
  // to Settle, and PHASE_END waits for the key to rise.
  EXPECT_EQ(grid_->GetFocusIndex(), 4);
  EXPECT_EQ(navigation_, (std::vector<NavigateRecord>{{NavigateCode::NAV_DOWN, NavigatePhase::PHASE_BEGIN},
                                                      {NavigateCode::NAV_SETTLED, NavigatePhase::PHASE_BEGIN}}));
  Key(platform::WM_KEYUP, platform::VK_DOWN);
  EXPECT_EQ(navigation_.back(), NavigateRecord(NavigateCode::NAV_DOWN, NavigatePhase::PHASE_END));
  actions_ = 0;
  Key(platform::WM_KEYDOWN, platform::VK_RETURN);
  // The action belongs to the key press: it is counted before the key is released.
  EXPECT_EQ(actions_, 1);
  Key(platform::WM_KEYUP, platform::VK_RETURN);
  Snapshot();
  EXPECT_EQ(ListDword(u"FocusRow"), 4U);
  EXPECT_EQ(ListDword(u"VisibleItemCount"), 8U);
  EXPECT_EQ(ListDword(u"FirstVisibleItemIndex"), 0U);
  ASSERT_EQ(grid_->SetMessageEnabled(false, false), platform::S_OK);
  Snapshot();
  // With messages disabled the snapshot reports no focused row.
  EXPECT_EQ(ListDword(u"FocusRow"), kNone);
}

TEST_F(GridTest, AnEmptyGridShowsNoItemsAndNoSelection) {
  GridDescription description = FixedGrid(0, 0);
  // The frame is two pixels larger than a 50 x 50 cell on each side, and its Left and Top serve as
  // an offset from the focused cell.
  description.children = "<Layer ID=\"Selection\" Left=\"-2\" Top=\"-2\" Width=\"54\" Height=\"54\"/>";
  ASSERT_EQ(LoadGrid(description, 0), platform::S_OK);
  CControl* selection = grid_->FindDescendant(u"Selection");
  ASSERT_NE(selection, nullptr);
  Snapshot();
  EXPECT_TRUE(ChildExists(u"NoItems"));
  EXPECT_EQ(selection->GetVisibility(), 0.0F);
  for (int index = 0; index < 6; ++index) {
    ASSERT_EQ(grid_->AddItem(200 + index), platform::S_OK);
  }
  // Passing -1 with nothing focused before puts the selection on item 0, at 0 - 2 = -2 both ways.
  ASSERT_EQ(grid_->Rebuild(-1), platform::S_OK);
  Snapshot();
  EXPECT_FALSE(ChildExists(u"NoItems"));
  EXPECT_TRUE(ChildExists(u"GridItem.5"));
  // "NoItems" is hidden and not removed, and a hidden child is left out of the snapshot.
  EXPECT_EQ(grid_->FindDescendant(u"NoItems")->GetVisibility(), 0.0F);
  EXPECT_EQ(selection->GetVisibility(), 1.0F);
  EXPECT_EQ(selection->GetX(), -2);
  EXPECT_EQ(selection->GetY(), -2);
  ASSERT_EQ(grid_->SetFocusIndex(5), platform::S_OK);
  // Item 5 is in row 1, column 1, so its cell starts at (50, 50) and the frame at 50 - 2 = 48.
  // Index 6 equals the item count and is refused.
  EXPECT_EQ(selection->GetX(), 48);
  EXPECT_EQ(selection->GetY(), 48);
  EXPECT_EQ(grid_->SetFocusIndex(6), platform::E_INVALIDARG);
}

// When both layout attributes are set, the hexagon grid wins over the scrollable one. It also
// loads without a "Focus" part, which the fixed grid requires.
TEST_F(GridTest, TheLayoutFileChoosesTheLayoutAndTheRequiredChildren) {
  const struct {
    std::string attributes;
    bool focus_part;
    bool no_items;
    bool loads;
    bool hexagon;
    int columns;
  } cases[] = {
      {"Scrollable=\"True\" HexagonGrid=\"True\"", false, true, true, true, 4},
      {"Columns=\"3\"", true, true, true, false, 4},  // the count is the hexagon grid's only
      {"HexagonGrid=\"True\" Columns=\"3\"", false, true, true, true, 3},
      {"", false, true, false, false, 0},                      // items show the focus: "Focus" is required
      {"HexagonGrid=\"True\"", true, false, false, false, 0},  // "NoItems" is required
  };
  for (const auto& grid : cases) {
    GridDescription description;
    description.width = 200;
    description.attributes = grid.attributes;
    description.focus_part = grid.focus_part;
    description.no_items = grid.no_items;
    description.cell = 50;
    const platform::HRESULT loaded = LoadGrid(description, 4);
    EXPECT_EQ(platform::Succeeded(loaded), grid.loads) << grid.attributes;
    // After a failed load there is no grid to ask, so the remaining checks are skipped.
    if (platform::Failed(loaded)) {
      continue;
    }
    EXPECT_EQ(dynamic_cast<CHexagonGridLayout*>(grid_->GetLayout()) != nullptr, grid.hexagon) << grid.attributes;
    EXPECT_EQ(grid_->GetLayout()->GetColumnCount(), grid.columns) << grid.attributes;
    EXPECT_EQ(grid_->GetOpacity(), 0.0F);
  }
}

// A grid that is 0 x 0, or narrower than one cell, has no column: nothing is shown, hit or moved.
TEST_F(GridTest, AGridWithoutColumnsShowsAndMovesNothing) {
  // A width of 40 holds no whole cell of 50, so both sizes give zero columns, yet the load itself
  // succeeds.
  for (const int width : {0, 40}) {
    GridDescription description = FixedGrid(0, 0);
    description.width = width;
    description.height = width;
    ASSERT_EQ(LoadGrid(description, 5), platform::S_OK);
    navigation_.clear();
    Key(platform::WM_KEYDOWN, platform::VK_RIGHT);
    EXPECT_EQ(navigation_.back(), NavigateRecord(NavigateCode::NAV_REFUSED, NavigatePhase::PHASE_REFUSED_RIGHT));
    Tap(10, 10);
    // A tap inside the 40 x 40 grid finds no item, so it gives no press feedback.
    EXPECT_TRUE(platform::TakePressFeedback().empty());
    Snapshot();
    EXPECT_EQ(ListDword(u"Columns"), 0U);
    EXPECT_EQ(ListDword(u"VisibleItemCount"), 0U);
    // The five items are in the list, but none is given a control.
    EXPECT_EQ(ItemControl(0), nullptr);
  }
}

// A template chosen through QueryItemTemplate may lack "Normal" and "Focus".
TEST_F(GridTest, AnItemTemplateWithoutPartsIsShownAsItIs) {
  GridDescription description = FixedGrid(0, 0);
  description.children =
      "<Layer ID=\"Plain\" Width=\"50\" Height=\"50\" Color=\"E0C040\" Opacity=\"1\" Visible=\"False\"/>";
  // LoadGrid is not used here because it rebuilds at once, and the template query must be
  // connected before the first item gets its control.
  ASSERT_TRUE(platform::Succeeded(LoadForm("grid.cpr", GridXml(description))));
  grid_ = static_cast<CGridView*>(form_->FindChild(u"HomeNav", u"CGridView"));
  ASSERT_NE(grid_, nullptr);
  // The handler is public in the fixture because a test body is a class derived from it and could
  // not take the address of a protected member through GridTest.
  grid_->QueryItemTemplate().Add(MakeDelegate(this, &GridTest::PlainForOddIds));
  for (int index = 0; index < 4; ++index) {
    ASSERT_EQ(grid_->AddItem(index), platform::S_OK);
  }
  ASSERT_EQ(grid_->Rebuild(1), platform::S_OK);
  const CControl* plain = ItemControl(1);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetNameHash(), HashString(u"Plain"));
  EXPECT_EQ(plain->GetX(), 50);
  Key(platform::WM_KEYDOWN, platform::VK_RIGHT);
  EXPECT_EQ(grid_->GetFocusIndex(), 2);
  Settle();
  // Item 1 has this colour because "Plain" is drawn in it, and item 2 because it is focused. The
  // template itself is hidden in the form, but the control made from it is shown.
  EXPECT_EQ(PixelAt(75, 25), kFocusColour);
  EXPECT_EQ(PixelAt(125, 25), kFocusColour);
  EXPECT_EQ(PixelAt(25, 25), kNormalColour);
}

}  // namespace
}  // namespace framework::testing
