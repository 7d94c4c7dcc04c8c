#include "framework/controls/lists/slate_list_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/lists/quartz_list_view.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/virtual_keys.h"
#include "tests/framework/controls/lists/list_fixture.h"

namespace framework::testing {
namespace {

using Code = NavigateCode;
using Phase = NavigatePhase;

constexpr int kNineRows = 9;
// Element values are 16.16 fixed point.
constexpr float kFixedPointStep = 1.0F / 4096.0F;

int Count(const std::vector<NavigateRecord>& records, NavigateRecord wanted) {
  return static_cast<int>(std::count(records.begin(), records.end(), wanted));
}

NavigateRecord LastFocusEvent(const std::vector<NavigateRecord>& records) {
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    if (it->first == Code::NAV_FOCUS) {
      return *it;
    }
  }
  return {};
}

class SlateListTest : public ListTest {
 protected:
  // The fixture's list as a Slate (or Quartz) list, edge fading on and laid out again at row 0.
  void LoadStyled(const char* element, int items = kNineRows, bool focus = true) {
    ListLayout layout;
    layout.element = element;
    layout.focus = focus;
    ASSERT_GE(LoadList(layout, items), 0);
    list_->EnableEdgeFade();
    ASSERT_GE(list_->Rebuild(0), 0);
    Settle();
    navigation_.clear();
  }
  void Press(platform::WPARAM key) {
    Key(platform::WM_KEYDOWN, key);
    Key(platform::WM_KEYUP, key);
    Settle();
  }
  CControl* ItemControl(int index) const { return list_->GetItem(index)->GetControl(); }
};

TEST_F(SlateListTest, ThreeDownsHoldTheFocusedRowUnderTheHighlight) {
  LoadStyled("SlateListView");
  for (int press = 0; press < 3; ++press) {
    Press(platform::VK_DOWN);
  }
  Snapshot();
  EXPECT_EQ(ListDword(u"FocusRow"), 3U);
  EXPECT_EQ(ListDword(u"ItemCount"), 9U);
  EXPECT_EQ(ListDword(u"VisibleItemCount"), 8U);
  EXPECT_EQ(ListDword(u"FirstVisibleItemIndex"), 0U);
  EXPECT_EQ(ChildDword(u"Focus.3", u"YPos"), 90U);
  const struct {
    int index;
    int y;
  } rows[] = {{0, -30}, {1, 10}, {2, 50}, {4, 150}, {5, 190}, {6, 230}, {7, 270}};
  for (const auto& row : rows) {
    const std::u16string key =
        u"ListItem." + std::u16string(1, static_cast<char16_t>(u'0' + static_cast<char16_t>(row.index)));
    EXPECT_EQ(static_cast<int>(ChildDword(key, u"YPos")), row.y) << row.index;
  }
  EXPECT_FALSE(ChildExists(u"ListItem.8"));
  EXPECT_NEAR(ItemControl(0)->GetVisibility(), kEdgeFadeVisibility, kFixedPointStep);
  EXPECT_FLOAT_EQ(ItemControl(7)->GetVisibility(), 1.0F);
  EXPECT_FLOAT_EQ(ItemControl(3)->GetVisibility(), 0.0F);
}

TEST_F(SlateListTest, EveryMoveStartReportsOneEnd) {
  LoadStyled("SlateListView");
  // Fresh presses that each interrupt the running move, then a wrap and a program move.
  Key(platform::WM_KEYDOWN, platform::VK_DOWN);
  Key(platform::WM_KEYUP, platform::VK_DOWN);
  Key(platform::WM_KEYDOWN, platform::VK_DOWN);
  Key(platform::WM_KEYUP, platform::VK_DOWN);
  Settle();
  Press(platform::VK_UP);
  Press(platform::VK_UP);
  Press(platform::VK_UP);  // at row 0: wraps to the last row
  ASSERT_GE(static_cast<CListView*>(list_)->ScrollToIndex(4, 0.2F, false, AnimationCurve::kEaseInOut), 0);
  Settle();
  EXPECT_EQ(Count(navigation_, {Code::NAV_SETTLED, Phase::PHASE_BEGIN}),
            Count(navigation_, {Code::NAV_SETTLED, Phase::PHASE_END}));
  EXPECT_EQ(Count(navigation_, {Code::NAV_FOCUS, Phase::PHASE_BEGIN}), 4);
  EXPECT_EQ(Count(navigation_, {Code::NAV_FOCUS, Phase::PHASE_END}), 4);
  EXPECT_EQ(Count(navigation_, {Code::NAV_FOCUS, Phase::PHASE_MOVE_STARTED}), 2);
  EXPECT_EQ(Count(navigation_, {Code::NAV_FOCUS, Phase::PHASE_MOVE_ENDED}), 2);
  Snapshot();
  EXPECT_EQ(ListDword(u"FocusRow"), 4U);
}

TEST_F(SlateListTest, OutOfRangeMovesAndMissingHighlightLeaveTheListAnswering) {
  struct Case {
    const char* name;
    bool focus;
    int items;
    int target;
  };
  for (const Case& test :
       {Case{"index past the end", true, kNineRows, kNineRows}, Case{"negative index", true, kNineRows, -1},
        Case{"empty list", true, 0, 0}, Case{"no highlight", false, kNineRows, 0}}) {
    LoadStyled("SlateListView", test.items, test.focus);
    auto* slate = static_cast<CSlateListView*>(list_);
    if (test.focus) {
      ASSERT_GE(slate->ScrollToIndex(test.target, 0.2F, false, AnimationCurve::kEaseInOut), 0);
      EXPECT_TRUE(navigation_.empty()) << test.name;
    } else {
      // A wrap without a highlight to time it ends at once.
      Press(platform::VK_UP);
      EXPECT_FALSE(slate->IsWrapRunning()) << test.name;
    }
    if (test.items > 0) {
      const int before = slate->GetFocusIndex();
      Press(platform::VK_DOWN);
      EXPECT_EQ(slate->GetFocusIndex(), (before + 1) % test.items) << test.name;
    }
  }
}

TEST_F(SlateListTest, APanMovesTheFocusByWholeRowsAndSettles) {
  LoadStyled("SlateListView");
  FingerDown(120, 250);
  for (int step = 1; step <= 10; ++step) {
    FingerMove(120, 250 - (10 * step));
  }
  // The finger rests before it rises: no inertia.
  Settle();
  FingerUp(120, 150);
  Settle();
  Snapshot();
  EXPECT_EQ(ListDword(u"FocusRow"), 2U);
  EXPECT_EQ(ChildDword(u"Focus.2", u"YPos"), 60U);
  EXPECT_EQ(LastFocusEvent(navigation_), (NavigateRecord{Code::NAV_FOCUS, Phase::PHASE_MOVE_ENDED}));
}

TEST_F(SlateListTest, HeldKeysAccelerateAndStopAtTheEnd) {
  LoadStyled("SlateListView");
  auto* slate = static_cast<CSlateListView*>(list_);
  HoldKey(platform::VK_DOWN, 2);
  // Repeats at 500 and 600 ms after the press.
  EXPECT_NEAR(slate->GetRepeatDuration(), 0.2F - (0.2F * 0.3F), 1e-6F);
  HoldKey(platform::VK_DOWN, 20);
  Key(platform::WM_KEYUP, platform::VK_DOWN);
  Settle();
  EXPECT_EQ(slate->GetFocusIndex(), 8);
  EXPECT_FLOAT_EQ(slate->GetRepeatDuration(), 0.001F);
  EXPECT_FALSE(slate->IsWrapRunning());
}

using QuartzListTest = SlateListTest;

TEST_F(QuartzListTest, TheFocusStaysInTheMiddleAndRowsFadeWithDistance) {
  LoadStyled("QuartzListView");
  for (int press = 0; press < 3; ++press) {
    Press(platform::VK_DOWN);
    EXPECT_EQ(list_->GetFocusHighlight()->GetY(), 120);
  }
  const struct {
    int index;
    int y;
    float visibility;
  } rows[] = {{0, 0, 0.6F},   {1, 40, 0.8F},  {2, 80, 1.0F}, {4, 180, 1.0F},
              {5, 220, 0.8F}, {6, 260, 0.6F}, {7, 300, 0.4F}};
  for (const auto& row : rows) {
    EXPECT_EQ(ItemControl(row.index)->GetY(), row.y) << row.index;
    EXPECT_NEAR(ItemControl(row.index)->GetVisibility(), row.visibility, kFixedPointStep) << row.index;
  }
  // A fresh press on the last row wraps round to row 0, still in the middle.
  for (int press = 0; press < 6; ++press) {
    Press(platform::VK_DOWN);
  }
  EXPECT_EQ(list_->GetFocusIndex(), 0);
  EXPECT_EQ(ItemControl(1)->GetY(), 180);
  EXPECT_EQ(list_->GetFocusHighlight()->GetY(), 120);
}

TEST_F(QuartzListTest, DepthVisibilityHasAFloorAndNeedsRoomToFade) {
  LoadStyled("QuartzListView");
  const auto* quartz = static_cast<const CQuartzListView*>(list_);
  const struct {
    int y;
    float visibility;
  } cases[] = {{0, 0.6F}, {40, 0.8F}, {80, 1.0F}, {180, 1.0F}, {260, 0.6F}, {-120, 0.0F}, {-1000, 0.0F}};
  for (const auto& test : cases) {
    EXPECT_NEAR(quartz->GetDepthVisibility(test.y), test.visibility, kFixedPointStep) << test.y;
  }
  // A list whose middle band leaves no row above it: (100 - 60) / 2 - 40 < 0.
  const std::string xml =
      "<Form ID=\"Home\"><QuartzListView ID=\"Short\" Width=\"240\" Height=\"100\" Columns=\"1\" Rows=\"2\" "
      "ItemWidth=\"240\" ItemHeight=\"40\"><Layer ID=\"Focus\" Width=\"240\" Height=\"60\"/>"
      "<Layer ID=\"ListItem\" Width=\"240\" Height=\"40\"/></QuartzListView></Form>";
  ASSERT_GE(LoadForm("short.cpr", xml), 0);
  const auto* shallow = static_cast<const CQuartzListView*>(form_->FindChild(u"Short", u"CQuartzListView"));
  ASSERT_NE(shallow, nullptr);
  EXPECT_FLOAT_EQ(shallow->GetDepthVisibility(0), 1.0F);
  EXPECT_FLOAT_EQ(shallow->GetDepthVisibility(90), 1.0F);
}

// A finger put down while a vertical flick runs stops it on a row and swallows that tap's select; once
// the flick has settled, a finger-down during another move is an ordinary tap again. The window sits away
// from the screen's origin, so a point converted twice would miss the list.
TEST_F(QuartzListTest, AFingerDownStopsAFlickAndOnlyThatTapIsSwallowed) {
  LoadStyled("QuartzListView");
  MoveWindow(30, 70);
  const auto flick_up = [this] {
    FingerDown(120, 280);
    for (int move = 1; move <= 4; ++move) {
      FingerMove(120, 280 - (40 * move));
    }
    FingerUp(120, 120);
  };
  const auto actions = [this] { return Count(navigation_, {Code::NAV_ACTION, Phase::PHASE_BEGIN}); };

  flick_up();
  ASSERT_TRUE(list_->IsMoving()) << "the flick should still be running";
  // Left of the window's x in screen terms: a point taken for a screen point misses the list.
  Tap(20, 150);
  const int stopped_at = list_->GetFocusIndex();
  Settle();
  EXPECT_GT(stopped_at, 0);
  EXPECT_EQ(list_->GetFocusIndex(), stopped_at) << "the flick went on after the finger stopped it";
  EXPECT_EQ(actions(), 0);

  // A slow pan ends in a program move; a tap on the highlight while it runs acts.
  FingerDown(120, 200);
  FingerMove(120, 170);
  Settle();
  FingerUp(120, 170);
  ASSERT_TRUE(list_->IsMoving());
  Tap(120, 150);
  Settle();
  EXPECT_EQ(actions(), 1) << "a tap after a settled flick was taken for a flick stop";
}

TEST_F(SlateListTest, ZeroDivisorsFailTheElement) {
  for (const char* attribute : {"Columns", "ItemWidth", "ItemHeight"}) {
    for (const char* element : {"SlateListView", "QuartzListView"}) {
      std::string xml = std::string("<Form ID=\"Home\"><") + element +
                        " ID=\"Bad\" Width=\"240\" Height=\"300\" Rows=\"9\" Columns=\"1\" ItemWidth=\"240\" "
                        "ItemHeight=\"40\"><Layer ID=\"ListItem\" Width=\"240\" Height=\"40\"/></" +
                        element + "></Form>";
      const std::string attr = std::string(attribute) + "=\"";
      const std::size_t at = xml.find(attr) + attr.size();
      xml.replace(at, xml.find('"', at) - at, "0");
      LoadForm("bad.cpr", xml);
      EXPECT_EQ(form_->FindChild(u"Bad", u"CListView"), nullptr) << element << " " << attribute;
    }
  }
}

}  // namespace
}  // namespace framework::testing
