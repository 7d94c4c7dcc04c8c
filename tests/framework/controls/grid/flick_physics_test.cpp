#include <string>

#include <gtest/gtest.h>

#include "framework/controls/grid/grid_view.h"
#include "framework/controls/lists/list_view_item.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/clock/control.h"
#include "platform/clock/tick_count.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/control.h"
#include "platform/windowing/window_position.h"
#include "simulator/gesture_recogniser.h"
#include "tests/framework/core/host/host_fixture.h"

namespace framework::testing {
namespace {

// A finger step, and long enough for any flick or spring back to end.
constexpr platform::DWORD kStep = 10;
constexpr platform::DWORD kSettle = 2000;
// The finger rests this long before it rises: no flick.
constexpr platform::DWORD kRest = 200;
constexpr platform::DWORD kAutoScrollHalfPeriod = 250;
constexpr int kItems = 30;
constexpr int kLastRowItem = 25;

// A hexagon grid of 250 x 300 with 60 x 60 cells (5 columns, the last item's row ends 90 below the view)
// in a canvas at the screen origin, flicked by the simulator's finger with the physics engine laid or not.
class HexagonFlickTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(platform::SetWindowPos(canvas_->GetHostedWindow(), platform::HWND_TOP, 0, 0, 0, 0,
                                       platform::SWP_NOSIZE | platform::SWP_NOZORDER));
    Pump(0);
  }
  void TearDown() override {
    grid_ = nullptr;
    HostTest::TearDown();
  }

  void LoadGrid(int items, const std::string& attributes = {}) {
    const std::string xml =
        "<Form ID=\"Home\" Width=\"240\" Height=\"320\">"
        "<GridView ID=\"Hex\" Width=\"250\" Height=\"300\" HexagonGrid=\"True\" " +
        attributes +
        ">"
        "<Layer ID=\"GridItem\" Width=\"60\" Height=\"60\"><Layer ID=\"Normal\" Width=\"60\" Height=\"60\">"
        "<Image ID=\"Image\" Width=\"60\" Height=\"60\"/></Layer></Layer>"
        "<Layer ID=\"NoItems\" Width=\"250\" Height=\"40\"/>"
        "</GridView></Form>";
    ASSERT_TRUE(platform::Succeeded(LoadForm("grid.cpr", xml)));
    grid_ = static_cast<CGridView*>(form_->FindChild(u"Hex", u"CGridView"));
    ASSERT_NE(grid_, nullptr);
    grid_->SetOpacity(1.0F);
    for (int index = 0; index < items; ++index) {
      ASSERT_EQ(grid_->AddItem(100 + index), platform::S_OK);
    }
    ASSERT_EQ(grid_->Rebuild(0), platform::S_OK);
    Pump(kSettle);
  }

  void Pump(platform::DWORD milliseconds) {
    platform::AdvanceClock(milliseconds);
    platform::DispatchReadyMessages();
  }

  // A drag from (x, from_y) in steps of `step` pixels, then a release: a flick when `flick`, else the
  // finger rests first.
  void Drag(int x, int from_y, int step, int steps, bool flick) {
    finger_.Down(canvas_->GetHostedWindow(), platform::POINT{x, from_y}, platform::GetTickCount());
    Pump(kStep);
    int y = from_y;
    for (int index = 0; index < steps; ++index) {
      y += step;
      finger_.Move(platform::POINT{x, y}, platform::GetTickCount());
      Pump(kStep);
    }
    if (!flick) {
      Pump(kRest);
    }
    finger_.Up(platform::POINT{x, y}, platform::GetTickCount());
    Pump(0);
  }

  int OffsetAfterSettling() {
    Pump(kSettle);
    return grid_->GetLayout()->GetScrollOffset();
  }

  // The item's YPos in a fresh UIAL snapshot.
  std::uint32_t SnapshotItemY(int index) {
    platform::SendMessage(canvas_->GetHostedWindow(), WM_UIAL_SNAPSHOT, 0, 0);
    std::u16string key = std::u16string(kUialRootKey) + u"\\Hex_0\\GridItem.";
    const std::string digits = std::to_string(index);
    key.append(digits.begin(), digits.end());
    platform::DWORD value = 0xDEAD;
    EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, key, u"YPos", &value), platform::S_OK);
    return value;
  }

  float ItemY(int index) const {
    CListViewItem* item = grid_->GetItem(index);
    return item && item->GetControl() ? item->GetControl()->GetPosition().y : -1.0F;
  }

  CGridView* grid_ = nullptr;
  simulator::GestureRecogniser finger_;
};

// Up in steps of 10 every 10 ms: 1000 pixels a second, the first step beginning the pan, the next four
// moving the content 40 up.
TEST_F(HexagonFlickTest, AStrongUpwardFlickEndsOnTheLastRowOnlyWithTheEngine) {
  ASSERT_NO_FATAL_FAILURE(LoadGrid(kItems));
  Drag(125, 250, -10, 5, true);
  EXPECT_EQ(OffsetAfterSettling(), -40) << "without the engine the content stays where the finger left it";
  EXPECT_FALSE(grid_->GetLayout()->IsFlicking());
  EXPECT_EQ(ItemY(kLastRowItem), 260.0F);

  // Two more steps take the content to -60; the flick carries it on.
  LayBuiltSystemFiles("Windows/PhysicsEngine.dll");
  Drag(125, 250, -10, 3, true);
  EXPECT_TRUE(grid_->GetLayout()->IsFlicking());
  EXPECT_EQ(OffsetAfterSettling(), -90);
  EXPECT_FALSE(grid_->GetLayout()->IsFlicking()) << "the frames stop at the bound";
  EXPECT_EQ(ItemY(kLastRowItem), 210.0F);
  EXPECT_EQ(SnapshotItemY(kLastRowItem), 210u);
  Pump(kSettle);
  EXPECT_EQ(grid_->GetLayout()->GetScrollOffset(), -90);
}

// A pan that ends beyond the limits (the content was left there) lets the engine bring it back.
TEST_F(HexagonFlickTest, AGestureEndingBeyondALimitSpringsBack) {
  LayBuiltSystemFiles("Windows/PhysicsEngine.dll");
  ASSERT_NO_FATAL_FAILURE(LoadGrid(kItems));
  struct Case {
    int offset;
    int settled;
    float last_row_y;
  };
  for (const Case& overscroll : {Case{-150, -90, 210.0F}, Case{40, 0, 300.0F}}) {
    grid_->GetLayout()->SetScrollOffset(overscroll.offset);
    Drag(125, 150, 10, 2, false);
    EXPECT_EQ(OffsetAfterSettling(), overscroll.settled) << overscroll.offset;
    EXPECT_FALSE(grid_->GetLayout()->IsFlicking());
    EXPECT_EQ(ItemY(kLastRowItem), overscroll.last_row_y) << overscroll.offset;
  }
}

// A held item carried below the view scrolls the content up by one cell height (60) in 500 ms until the
// last row is in: no engine is needed for that.
TEST_F(HexagonFlickTest, AnItemHeldBelowTheViewScrollsTheContentUpToTheLimit) {
  ASSERT_NO_FATAL_FAILURE(LoadGrid(kItems));
  finger_.Down(canvas_->GetHostedWindow(), platform::POINT{80, 60}, platform::GetTickCount());
  Pump(simulator::kHoldDelay);
  finger_.Advance(platform::GetTickCount());
  Pump(kStep);
  ASSERT_EQ(grid_->GetLayout()->GetDraggedIndex(), 1);
  for (const int y : {310, 315}) {
    finger_.Move(platform::POINT{80, y}, platform::GetTickCount());
    Pump(0);
  }
  EXPECT_TRUE(grid_->GetLayout()->IsFlicking());
  Pump(kAutoScrollHalfPeriod);
  EXPECT_NEAR(grid_->GetLayout()->GetScrollOffset(), -30, 2);
  Pump(kSettle);
  EXPECT_EQ(grid_->GetLayout()->GetScrollOffset(), -90);
  EXPECT_FALSE(grid_->GetLayout()->IsFlicking()) << "the limit ends the auto-scroll";
  EXPECT_EQ(grid_->GetLayout()->GetDraggedIndex(), 1);
  finger_.Up(platform::POINT{80, 315}, platform::GetTickCount());
  Pump(0);
}

// View 300, cells 60, a pan begun at offset -700: a flick keeps to positions 420 .. 1260 - 300, however
// strong, in a grid of 30 rows.
TEST_F(HexagonFlickTest, APaginatedFlickTravelsAboutOneViewInWholeRows) {
  LayBuiltSystemFiles("Windows/PhysicsEngine.dll");
  ASSERT_NO_FATAL_FAILURE(LoadGrid(150, "PaginatedScrolling=\"True\""));
  struct Case {
    int step;
    int settled;
  };
  for (const Case& flick : {Case{-20, -960}, Case{20, -420}}) {
    grid_->GetLayout()->SetScrollOffset(-700);
    Drag(125, 150, flick.step, 5, true);
    EXPECT_EQ(OffsetAfterSettling(), flick.settled) << flick.step;
  }
}

}  // namespace
}  // namespace framework::testing
