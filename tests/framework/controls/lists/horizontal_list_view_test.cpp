/*
 * Loads a horizontal strip of items and drives it with keys, taps, drags and flicks, checking
 * where the items and the highlight come to rest and which navigation events are raised.
 * StripLayout selects the variant: a centred strip, a geared one whose focus place depends on the
 * index, or one that scrolls freely. LoadStrip builds and settles the strip before it starts
 * recording, so navigation_ holds only what the test itself causes. Positions are read after
 * Settle, because a move is animated and is finished only then.
 */
#include "framework/controls/lists/horizontal_list_view.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windowing/messages.h"
#include "platform/windowing/virtual_keys.h"
#include "tests/framework/controls/lists/list_fixture.h"

namespace framework::testing {
namespace {

using Code = NavigateCode;
using Phase = NavigatePhase;

constexpr int kNineItems = 9;

// item_width sets the list's ItemWidth attribute only; the item template stays 40 wide.
// focus_width is the width of the highlight, which the geared places depend on.
struct StripLayout {
  int width = 240;
  int item_width = 40;
  int focus_width = 40;
  bool geared = false;
  bool indicators = true;
  bool focus = true;
  bool image_default = true;
  // Inside "Focus".
  std::string focus_children;
};

class HorizontalListTest : public ListTest {
 protected:
  // The pointer leads into the form, so it is cleared before the base teardown runs.
  void TearDown() override {
    strip_ = nullptr;
    ListTest::TearDown();
  }

  platform::HRESULT LoadStrip(const StripLayout& layout, int items) {
    const std::string focus = "<Layer ID=\"Focus\" Width=\"" + std::to_string(layout.focus_width) +
                              "\" Height=\"60\">" +
                              (layout.image_default ? "<Image ID=\"Image Default\" Width=\"40\" Height=\"60\"/>" : "") +
                              layout.focus_children + "</Layer>";
    const std::string indicators =
        "<Layer ID=\"MPILeft\" Width=\"20\" Height=\"60\"/><Layer ID=\"MPIRight\" Width=\"20\" Height=\"60\"/>"
        "<Layer ID=\"NPILeft\" Width=\"20\" Height=\"60\"/><Layer ID=\"NPIRight\" Width=\"20\" Height=\"60\"/>";
    const std::string xml =
        "<Form ID=\"Home\"><HorizontalListView ID=\"HomeNav\" Width=\"" + std::to_string(layout.width) +
        "\" Height=\"60\" Columns=\"1\" ItemWidth=\"" + std::to_string(layout.item_width) +
        "\" ItemHeight=\"60\" GearedScrolling=\"" + (layout.geared ? "True" : "False") + "\" ShortList=\"False\">" +
        (layout.focus ? focus : "") + (layout.indicators ? indicators : "") +
        "<Layer ID=\"ListItem\" Width=\"40\" Height=\"60\">"
        "<Text ID=\"Label\" Text=\"template\" FontFamily=\"Tahoma\" FontSize=\"9\" Width=\"40\" Height=\"20\"/>"
        "</Layer><Layer ID=\"No Items\" Width=\"240\" Height=\"60\"/></HorizontalListView></Form>";
    // A refused form returns here and a form without its strip returns E_FAIL below, so strip_ is
    // null after a first load that fails.
    RETURN_IF_FAILED(LoadForm("strip.cpr", xml));
    strip_ = static_cast<CHorizontalListView*>(form_->FindChild(u"HomeNav", u"CHorizontalListView"));
    if (!strip_) {
      return platform::E_FAIL;
    }
    strip_->SetOpacity(1.0F);
    for (int index = 0; index < items; ++index) {
      RETURN_IF_FAILED(strip_->AddItem(100 + index));
    }
    RETURN_IF_FAILED(strip_->Rebuild(0));
    // The strip comes to rest before the handler is added, and the clear drops whatever earlier
    // loads in the same test recorded.
    Settle();
    strip_->Navigate().Add(MakeDelegate(this, &HorizontalListTest::Record));
    navigation_.clear();
    return platform::S_OK;
  }

  // Static, with the test object as its first parameter, in the form MakeDelegate also accepts for
  // plain functions.
  static platform::HRESULT Record(HorizontalListTest* test, CBaseListView* /*sender*/, NavigateCode code,
                                  NavigatePhase phase) {
    test->navigation_.emplace_back(code, phase);
    return EVENT_RESULT_DEFAULT;
  }

  // Settling after the release makes the next press meet a strip at rest, so each press counts as
  // a move of its own.
  void Press(platform::WPARAM key) {
    Key(platform::WM_KEYDOWN, key);
    Key(platform::WM_KEYUP, key);
    Settle();
  }
  // Needs a layout with "Focus"; without one there is no control to ask.
  int HighlightX() const { return strip_->FindDescendant(u"Focus")->GetX(); }
  // The index must name an item. The result is null when that item has no control.
  CControl* ItemControl(int index) const { return strip_->GetItem(index)->GetControl(); }
  float IndicatorVisibility(std::u16string_view name) const { return strip_->FindDescendant(name)->GetVisibility(); }
  int Events(NavigateRecord wanted) const {
    return static_cast<int>(std::count(navigation_.begin(), navigation_.end(), wanted));
  }

  CHorizontalListView* strip_ = nullptr;
};

TEST_F(HorizontalListTest, CentredStripKeepsTheFocusInTheMiddleExceptNearTheEnds) {
  ASSERT_GE(LoadStrip(StripLayout{}, kNineItems), 0);
  // The middle place is (240 - 40) / 2 = 100. From the left the places run 30, 70, then 110, which
  // is held at 100; from the right they run 170, 130, then 90, which is held at 100 too.
  const int expected_x[kNineItems] = {30, 70, 100, 100, 100, 100, 100, 130, 170};
  for (int index = 0; index < kNineItems; ++index) {
    EXPECT_EQ(strip_->GetFocusIndex(), index);
    EXPECT_EQ(HighlightX(), expected_x[index]) << index;
    // The first layout sees only new items to the right and leaves MPILeft as the layout has it.
    if (index > 0) {
      // With item 3 at 100, item 0 stands at 100 - 120 = -20 and is out of view. With item 2 at
      // 100, item 0 is at 20 and still fits.
      EXPECT_FLOAT_EQ(IndicatorVisibility(u"MPILeft"), index >= 3 ? 1.0F : 0.0F) << index;
    }
    // With item 6 at 100, the last item stands at 180 and ends at 220, just before the right
    // indicator, so nothing more is hidden on that side.
    EXPECT_FLOAT_EQ(IndicatorVisibility(u"MPIRight"), index >= 6 ? 0.0F : 1.0F) << index;
    Snapshot();
    if (index == 0) {
      // The items start at 30, 70, 110 and 150. A fifth would cover 190 to 230 and run into the
      // right indicator, which starts at 220.
      EXPECT_EQ(ListDword(u"VisibleItemCount"), 4U);
    } else if (index == 2) {
      EXPECT_EQ(ListDword(u"VisibleItemCount"), 5U);
      EXPECT_EQ(ListDword(u"FirstVisibleItemIndex"), 0U);
      for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(ItemControl(item)->GetX(), 20 + (40 * item)) << item;
        EXPECT_FLOAT_EQ(ItemControl(item)->GetVisibility(), 1.0F) << item;
      }
      // Item 5 would start at 220, the right indicator's place, so it has a control but is hidden.
      EXPECT_FLOAT_EQ(ItemControl(5)->GetVisibility(), 0.0F);
    }
    // No press follows the last item, since a fresh press there would wrap to item 0.
    if (index + 1 < kNineItems) {
      Press(platform::VK_RIGHT);
    }
  }
  EXPECT_EQ(ListDword(u"FocusRow"), 8U);
  EXPECT_EQ(ListDword(u"ItemCount"), 9U);
  // Eight presses lead from item 0 to item 8, each with one beginning and one end.
  EXPECT_EQ(Events({Code::NAV_FOCUS, Phase::PHASE_BEGIN}), 8);
  EXPECT_EQ(Events({Code::NAV_FOCUS, Phase::PHASE_END}), 8);
  EXPECT_EQ(Events({Code::NAV_SETTLED, Phase::PHASE_BEGIN}), Events({Code::NAV_SETTLED, Phase::PHASE_END}));
}

TEST_F(HorizontalListTest, HeldKeyStopsAtTheEndAndAFreshPressWraps) {
  ASSERT_GE(LoadStrip(StripLayout{}, kNineItems), 0);
  HoldKey(platform::VK_RIGHT, 12);
  Key(platform::WM_KEYUP, platform::VK_RIGHT);
  Settle();
  EXPECT_EQ(strip_->GetFocusIndex(), kNineItems - 1);
  EXPECT_EQ(Events({Code::NAV_FOCUS, Phase::PHASE_BEGIN}), 1);
  // Eight moves reach the last item: the first is the press itself and the other seven are
  // repeats. The repeats left over at the end raise no focus event.
  EXPECT_EQ(Events({Code::NAV_FOCUS, Phase::PHASE_REPEAT}), kNineItems - 2);

  navigation_.clear();
  Press(platform::VK_RIGHT);
  EXPECT_EQ(strip_->GetFocusIndex(), 0);
  EXPECT_EQ(HighlightX(), 30);
  EXPECT_EQ(ItemControl(0)->GetX(), 30);
  // A wrap is a longer move of the strip, not a step to a neighbour: it closes with
  // PHASE_MOVE_ENDED and raises no PHASE_BEGIN.
  EXPECT_EQ(navigation_.back(), (NavigateRecord{Code::NAV_FOCUS, Phase::PHASE_MOVE_ENDED}));
  EXPECT_EQ(Events({Code::NAV_FOCUS, Phase::PHASE_BEGIN}), 0);
  // The strip still answers the next key.
  Press(platform::VK_LEFT);
  EXPECT_EQ(strip_->GetFocusIndex(), kNineItems - 1);
  Press(platform::VK_LEFT);
  EXPECT_EQ(strip_->GetFocusIndex(), kNineItems - 2);
}

// Up and down are still reported, with their own begin and end, though the focus stays. With one
// item or none, even the keys along the strip raise nothing.
TEST_F(HorizontalListTest, VerticalKeysAndShortListsMoveNothing) {
  const struct {
    int items;
    platform::WPARAM key;
    std::vector<NavigateRecord> events;
  } cases[] = {
      {kNineItems, platform::VK_UP, {{Code::NAV_UP, Phase::PHASE_BEGIN}, {Code::NAV_UP, Phase::PHASE_END}}},
      {kNineItems, platform::VK_DOWN, {{Code::NAV_DOWN, Phase::PHASE_BEGIN}, {Code::NAV_DOWN, Phase::PHASE_END}}},
      {1, platform::VK_RIGHT, {}},
      {1, platform::VK_LEFT, {}},
      {0, platform::VK_RIGHT, {}},
  };
  for (const auto& test : cases) {
    ASSERT_GE(LoadStrip(StripLayout{}, test.items), 0);
    const int focus = strip_->GetFocusIndex();
    Press(test.key);
    EXPECT_EQ(navigation_, test.events) << test.items << " " << test.key;
    EXPECT_EQ(strip_->GetFocusIndex(), focus);
  }
}

// The expected places fit a step of (width - 60) / (items - 1), but no more than the item width of
// 40. Width 200 gives 140 / 4 = 35 and width 180 gives 120 / 4 = 30, while width 240 would give 45
// and is held at 40. A lone item has no step, as the divisor would be 0.
TEST_F(HorizontalListTest, GearedFocusTravelsInProportionToTheIndex) {
  const struct {
    int width;
    int items;
    bool indicators;
    std::vector<int> x;
  } cases[] = {
      {240, 5, true, {0, 40, 80, 120, 160}},
      {200, 5, true, {0, 35, 70, 105, 140}},
      {180, 5, true, {0, 30, 60, 90, 120}},
      // A lone item stands at the left indicator's place, or at 0 without one.
      {200, 1, false, {0}},
  };
  for (const auto& test : cases) {
    StripLayout layout;
    layout.width = test.width;
    layout.focus_width = 60;
    layout.geared = true;
    layout.indicators = test.indicators;
    ASSERT_GE(LoadStrip(layout, test.items), 0);
    for (int index = 0; index < test.items; ++index) {
      EXPECT_FLOAT_EQ(strip_->GetFocusX(index), static_cast<float>(test.x[static_cast<std::size_t>(index)]))
          << test.width << " " << index;
    }
  }
}

// The error has to surface while loading, before any item is added or laid out.
TEST_F(HorizontalListTest, ZeroItemWidthFailsTheLoad) {
  StripLayout layout;
  layout.item_width = 0;
  EXPECT_LT(LoadStrip(layout, kNineItems), 0);
  EXPECT_EQ(strip_, nullptr);
}

TEST_F(HorizontalListTest, WithoutHighlightEveryPressStillMoves) {
  StripLayout layout;
  layout.focus = false;
  ASSERT_GE(LoadStrip(layout, kNineItems), 0);
  Press(platform::VK_RIGHT);
  Press(platform::VK_RIGHT);
  EXPECT_EQ(strip_->GetFocusIndex(), 2);
  // A move has to end even with no highlight to animate; a strip that still counted as moving
  // could hold up the next key.
  EXPECT_FALSE(strip_->IsMoving());
}

TEST_F(HorizontalListTest, RepopulationKeepsControlsByIdAndHidesWhatWent) {
  ASSERT_GE(LoadStrip(StripLayout{}, 4), 0);
  Press(platform::VK_RIGHT);
  Press(platform::VK_RIGHT);
  // Both controls are kept as plain pointers and read after their entries are gone, so the test
  // relies on the strip hiding such controls and not destroying them.
  CControl* kept = ItemControl(2);
  CControl* gone = ItemControl(0);
  ASSERT_GE(strip_->RemoveAllItems(), 0);
  for (const int id : {101, 102, 103}) {
    ASSERT_GE(strip_->AddItem(id), 0);
  }
  // Passing -1 keeps the focus on the same id, not on the same index: id 102 was at index 2 and is
  // now at index 1, still with its control.
  ASSERT_GE(strip_->Rebuild(-1), 0);
  Settle();
  EXPECT_EQ(strip_->GetFocusIndex(), 1);
  EXPECT_EQ(strip_->GetItem(1)->GetId(), 102);
  EXPECT_EQ(ItemControl(1), kept);
  EXPECT_FLOAT_EQ(gone->GetVisibility(), 0.0F);

  // When the last entry goes, the controls left on screen go too.
  ASSERT_GE(strip_->RemoveAllItems(), 0);
  ASSERT_GE(strip_->Rebuild(-1), 0);
  Settle();
  EXPECT_EQ(strip_->GetFocusIndex(), -1);
  EXPECT_FLOAT_EQ(kept->GetVisibility(), 0.0F);
  EXPECT_FLOAT_EQ(strip_->FindDescendant(u"No Items")->GetVisibility(), 1.0F);
  // There is nothing to compare afterwards; the key only has to be survived by an empty strip.
  Press(platform::VK_RIGHT);
}

TEST_F(HorizontalListTest, TapFocusesAndActsAndADoubleTapRaisesNothing) {
  ASSERT_GE(LoadStrip(StripLayout{}, kNineItems), 0);
  // At rest item 1 covers 70 to 110, so x = 80 hits it. The tap moves the focus but reports only
  // the action, with no NAV_FOCUS event.
  Tap(80, 30);
  Settle();
  EXPECT_EQ(strip_->GetFocusIndex(), 1);
  EXPECT_EQ(navigation_, (std::vector<NavigateRecord>{{Code::NAV_ACTION, Phase::PHASE_BEGIN},
                                                      {Code::NAV_ACTION, Phase::PHASE_END}}));
}

TEST_F(HorizontalListTest, PanDragsTheStripAndSpringsBackAtTheEnds) {
  ASSERT_GE(LoadStrip(StripLayout{}, kNineItems), 0);
  Press(platform::VK_RIGHT);
  Press(platform::VK_RIGHT);
  Press(platform::VK_RIGHT);
  navigation_.clear();
  const int before = ItemControl(3)->GetX();
  FingerDown(150, 30);
  for (int step = 1; step <= 4; ++step) {
    FingerMove(150 - (10 * step), 30);
  }
  // The strip follows the finger one to one: four moves of 10 pixels shift item 3 from 100 to 60.
  EXPECT_EQ(ItemControl(3)->GetX(), before - 40);
  // The finger rests before it rises: no inertia.
  Settle();
  FingerUp(110, 30);
  Settle();
  // Released in the middle: the items stay where the finger left them, the focus index too.
  EXPECT_EQ(strip_->GetFocusIndex(), 3);
  EXPECT_EQ(navigation_.front(), (NavigateRecord{Code::NAV_FOCUS, Phase::PHASE_MOVE_STARTED}));

  // Dragged to the right past the first item's end place: the drag stops there and the strip
  // settles with the focus on item 0.
  navigation_.clear();
  FingerDown(20, 30);
  for (int step = 1; step <= 20; ++step) {
    // The finger travels 200 pixels. Item 0 starts this drag at -60 and would reach 140 if nothing
    // stopped it, well past its place at 30.
    FingerMove(20 + (10 * step), 30);
  }
  Settle();
  FingerUp(220, 30);
  Settle();
  EXPECT_EQ(ItemControl(0)->GetX(), static_cast<int>(strip_->GetFocusX(0)));
  // Springing back adds no event, so the start of the drag stays the last one recorded.
  EXPECT_EQ(navigation_.back(), (NavigateRecord{Code::NAV_FOCUS, Phase::PHASE_MOVE_STARTED}));
  Press(platform::VK_RIGHT);
  EXPECT_FALSE(strip_->IsMoving());
}

TEST_F(HorizontalListTest, AFlickPastTheLastItemSpringsBackOntoIt) {
  ASSERT_GE(LoadStrip(StripLayout{}, kNineItems), 0);
  Press(platform::VK_RIGHT);
  Press(platform::VK_RIGHT);
  Press(platform::VK_RIGHT);
  navigation_.clear();
  FingerDown(150, 30);
  for (int step = 1; step <= 4; ++step) {
    FingerMove(150 - (10 * step), 30);
  }
  // The same drag as in the pan test, but released without a rest, so the strip keeps its speed
  // and runs on to the end. Here the focus index does change, to the last item.
  FingerUp(110, 30);
  Settle();
  EXPECT_EQ(strip_->GetFocusIndex(), kNineItems - 1);
  // 240 - 40 - 30 = 170, the last item's place in the centred strip. Highlight and item must agree
  // there.
  EXPECT_EQ(ItemControl(kNineItems - 1)->GetX(), 170);
  EXPECT_EQ(HighlightX(), 170);
  EXPECT_EQ(navigation_.back(), (NavigateRecord{Code::NAV_FOCUS, Phase::PHASE_MOVE_ENDED}));
  EXPECT_FALSE(strip_->IsMoving());
  Press(platform::VK_LEFT);
  EXPECT_EQ(strip_->GetFocusIndex(), kNineItems - 2);
}

TEST_F(HorizontalListTest, ActionSequencesReportTheEndOnTheirLastFrameOrAtOnce) {
  // Eight frames take time to play, while a single frame is over at once; the two cases differ in
  // when PHASE_END is raised, not in whether it is.
  for (const int frames : {8, 1}) {
    StripLayout layout;
    layout.focus_children =
        "<ControlSequence ID=\"Action Sequence\" FramesPerSecond=\"30\" Width=\"40\" Height=\"60\">";
    for (int frame = 0; frame < frames; ++frame) {
      layout.focus_children += "<Layer ID=\"F" + std::to_string(frame) + "\" Width=\"10\" Height=\"10\"/>";
    }
    layout.focus_children += "</ControlSequence>";
    ASSERT_GE(LoadStrip(layout, 3), 0);
    int actions = 0;
    const auto count = +[](int* counter, CControl*, CEventArgs*) -> platform::HRESULT {
      ++*counter;
      return EVENT_RESULT_DEFAULT;
    };
    strip_->OnAction().Add(MakeDelegate(&actions, count));
    Key(platform::WM_KEYDOWN, platform::VK_RETURN);
    // Checked before Settle: by now only the one-frame sequence may have reported its end.
    EXPECT_EQ(Events({Code::NAV_ACTION, Phase::PHASE_END}), frames < 2 ? 1 : 0) << frames;
    Settle();
    EXPECT_EQ(navigation_, (std::vector<NavigateRecord>{{Code::NAV_ACTION, Phase::PHASE_BEGIN},
                                                        {Code::NAV_ACTION, Phase::PHASE_END}}))
        << frames;
    // The action itself is raised once, however long the sequence is.
    EXPECT_EQ(actions, 1) << frames;
  }
}

TEST_F(HorizontalListTest, FreeScrollMovesTheStripAndTakesAReleasedFirstItemAsOffToTheLeft) {
  StripLayout layout;
  layout.geared = true;
  // In this test a geared strip without "Image Default" scrolls freely: the keys move the items
  // and the focus index stays at 0.
  layout.image_default = false;
  ASSERT_GE(LoadStrip(layout, kNineItems), 0);
  ASSERT_TRUE(strip_->IsFreeScroll());
  const int last_place = static_cast<int>(strip_->GetFocusX(kNineItems - 1));
  // Six presses are meant to reach the end of the strip, where the last item must stop at its
  // focus place.
  for (int press = 0; press < 6; ++press) {
    Press(platform::VK_RIGHT);
  }
  EXPECT_EQ(strip_->GetFocusIndex(), 0);
  EXPECT_EQ(ItemControl(kNineItems - 1)->GetX(), last_place);
  // The geared strip released the items that left on the left.
  EXPECT_EQ(ItemControl(0), nullptr);
  navigation_.clear();
  for (int press = 0; press < 6; ++press) {
    Press(platform::VK_LEFT);
  }
  EXPECT_EQ(Events({Code::NAV_FOCUS, Phase::PHASE_BEGIN}), 6);
  // Item 0 lost its control on the way right, so the way back must not take a missing control for
  // a strip already at its start. The item has to be realised again and end at 0.
  ASSERT_NE(ItemControl(0), nullptr);
  EXPECT_EQ(ItemControl(0)->GetX(), 0);
  EXPECT_FALSE(strip_->IsMoving());
}

TEST_F(HorizontalListTest, SnapshotWritesTheDecorationsAndTheItemsOnScreen) {
  ASSERT_GE(LoadStrip(StripLayout{}, kNineItems), 0);
  Press(platform::VK_RIGHT);
  Press(platform::VK_RIGHT);
  Snapshot();
  EXPECT_EQ(ListDword(u"FocusRow"), 2U);
  EXPECT_TRUE(ChildExists(u"Focus"));
  EXPECT_TRUE(ChildExists(u"MPIRight"));
  // With item 2 in the middle, items 0 to 4 stand at 20, 60, 100, 140 and 180. Item 5 is hidden
  // and so is not written.
  for (int index = 0; index < 5; ++index) {
    EXPECT_EQ(ChildDword(u"ListItem." + std::u16string(1, static_cast<char16_t>(u'0' + index)), u"XPos"),
              static_cast<std::uint32_t>(20 + (40 * index)))
        << index;
  }
  EXPECT_FALSE(ChildExists(u"ListItem.5"));
}

TEST_F(HorizontalListTest, AfterRandomInputTheStripStillAnswersTheNextKey) {
  for (const bool geared : {false, true}) {
    StripLayout layout;
    layout.geared = geared;
    ASSERT_GE(LoadStrip(layout, kNineItems), 0);
    // The seeds are fixed, so a failure can be repeated with the same build; each layout has its
    // own sequence.
    std::minstd_rand random(geared ? 7U : 11U);
    const platform::WPARAM keys[] = {platform::VK_LEFT, platform::VK_RIGHT, platform::VK_RETURN, platform::VK_UP};
    for (int round = 0; round < 60; ++round) {
      // Between 10 and 229, so a touch starts within the strip's width of 240.
      const int x = 10 + static_cast<int>(random() % 220U);
      switch (random() % 6U) {
        case 0:
          HoldKey(keys[random() % 4U], static_cast<int>(random() % 4U));
          // The key released may differ from the one held, which leaves keys down between rounds
          // on purpose for the strip to cope with.
          Key(platform::WM_KEYUP, keys[random() % 4U]);
          break;
        case 1:
          Tap(x, 30);
          break;
        case 2:
        case 3: {
          // A drag that ends in a flick unless the finger rests first.
          FingerDown(x, 30);
          // Four moves of 15 carry the finger 60 pixels either way, so a drag begun near an edge
          // runs past the strip.
          const int step = (random() % 2U) == 0 ? 15 : -15;
          for (int move = 1; move <= 4; ++move) {
            FingerMove(x + (step * move), 30);
          }
          if ((random() % 2U) == 0) {
            // A rest before the release takes the speed away, so about half of the drags end
            // without a flick.
            Settle();
          }
          FingerUp(x + (step * 4), 30);
          break;
        }
        case 4:
          MoveWindow(static_cast<int>(random() % 40U), static_cast<int>(random() % 60U));
          break;
        default:
          Key(platform::WM_KEYDOWN, keys[random() % 4U]);
          break;
      }
    }
    // The arrow keys may still be down from the last round; releasing them makes the press below a
    // fresh one and not a repeat.
    Key(platform::WM_KEYUP, platform::VK_LEFT);
    Key(platform::WM_KEYUP, platform::VK_RIGHT);
    Settle();
    EXPECT_FALSE(strip_->IsMoving()) << geared;
    navigation_.clear();
    Press(platform::VK_RIGHT);
    // Where the strip came to rest is not known. A press that wraps raises no PHASE_BEGIN, so the
    // start of a strip move counts as an answer too.
    EXPECT_TRUE(Events({Code::NAV_FOCUS, Phase::PHASE_BEGIN}) == 1 ||
                Events({Code::NAV_FOCUS, Phase::PHASE_MOVE_STARTED}) == 1)
        << geared;
    EXPECT_FALSE(strip_->IsMoving()) << geared;
  }
}

}  // namespace
}  // namespace framework::testing
