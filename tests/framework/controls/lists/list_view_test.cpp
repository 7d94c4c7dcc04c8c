/*
 * Exercises the list through the fixture: keys, taps, pans and program moves go in, and the tests
 * check the focus row, the recorded Navigate events, the registry snapshot and hit testing. Most
 * tests follow one path: load a layout, send input, settle, then compare. Checks made before the
 * settle look at what a key does at once, and those after it at how the move ended. Tests that
 * loop over cases load a new form in each pass, so no focus or movement carries over.
 */
#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/lists/focus_list_view.h"
#include "framework/core/host/text.h"
#include "platform/feedback/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/virtual_keys.h"
#include "tests/framework/controls/lists/list_fixture.h"

namespace framework::testing {
namespace {

using Code = NavigateCode;
using Phase = NavigatePhase;

// With one column, nine rows are taller than the list. The highlight then travels 300 - 60 = 240
// over 8 steps, 30 per row, and the expected YPos values rest on that.
constexpr int kNineRows = 9;

ListLayout Attributes(const char* attributes) {
  ListLayout layout;
  layout.extra_attributes = attributes;
  return layout;
}

ListLayout Columns(int columns) {
  ListLayout layout;
  layout.columns = columns;
  return layout;
}

ListLayout NoFocus() {
  ListLayout layout;
  layout.focus = false;
  return layout;
}

ListLayout FocusChildren(std::string children) {
  ListLayout layout;
  layout.focus_children = std::move(children);
  return layout;
}

int Count(const std::vector<NavigateRecord>& records, NavigateRecord wanted) {
  return static_cast<int>(std::count(records.begin(), records.end(), wanted));
}

// Searches backwards and skips other codes, because a NAV_SETTLED record may follow the last focus
// event. Without any focus event it returns a value-initialised record.
NavigateRecord LastFocusEvent(const std::vector<NavigateRecord>& records) {
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    if (it->first == Code::NAV_FOCUS) {
      return *it;
    }
  }
  return {};
}

using ListViewTest = ListTest;

TEST_F(ListViewTest, AHeldKeyRunsToTheEndAndBumpsOncePerFurtherRepeat) {
  struct Case {
    const char* attributes;
    std::uint32_t bumps;
  };
  for (const Case& test : {Case{"", 2}, Case{"VibrateOnBump=\"False\"", 0}}) {
    ASSERT_GE(LoadList(Attributes(test.attributes), kNineRows), 0);
    // The result is dropped on purpose: signals counted before the held key must not add to the
    // bumps.
    platform::TakeUserSignalCount();
    // One fresh press and seven repeats reach row 8; the last two repeats bump.
    HoldKey(platform::VK_DOWN, 9);
    EXPECT_EQ(platform::TakeUserSignalCount(), test.bumps) << test.attributes;
    Key(platform::WM_KEYUP, platform::VK_DOWN);
    Settle();
    Snapshot();
    // Ten downs are sent in all. Eight of them move the focus from row 0 to row 8, where it stays
    // instead of wrapping because the key is still held. The highlight then stands at 8 x 30 =
    // 240.
    EXPECT_EQ(ListDword(u"FocusRow"), 8U);
    EXPECT_EQ(ListDword(u"ItemCount"), 9U);
    EXPECT_EQ(ChildDword(u"Focus.8", u"YPos"), 240U);
  }
}

TEST_F(ListViewTest, KeyMovesReportTheirPhasesInOrder) {
  ASSERT_GE(LoadList(ListLayout{}, kNineRows), 0);
  Key(platform::WM_KEYDOWN, platform::VK_DOWN);
  // Only the begin phases may be there yet, since Key lets no time pass; the two end phases come
  // with the settle.
  EXPECT_EQ(navigation_, (std::vector<NavigateRecord>{{Code::NAV_SETTLED, Phase::PHASE_BEGIN},
                                                      {Code::NAV_FOCUS, Phase::PHASE_BEGIN}}));
  Settle();
  EXPECT_EQ(navigation_.size(), 4U);
  EXPECT_EQ(navigation_[2], NavigateRecord(Code::NAV_SETTLED, Phase::PHASE_END));
  EXPECT_EQ(navigation_[3], NavigateRecord(Code::NAV_FOCUS, Phase::PHASE_END));
  navigation_.clear();
  // No WM_KEYUP was sent since the first press, so this down counts as a repeat. It closes the
  // settled and focus phases within the same call and reports PHASE_REPEAT instead of a second
  // PHASE_BEGIN.
  Key(platform::WM_KEYDOWN, platform::VK_DOWN);
  EXPECT_EQ(navigation_, (std::vector<NavigateRecord>{{Code::NAV_SETTLED, Phase::PHASE_BEGIN},
                                                      {Code::NAV_SETTLED, Phase::PHASE_END},
                                                      {Code::NAV_FOCUS, Phase::PHASE_END},
                                                      {Code::NAV_FOCUS, Phase::PHASE_REPEAT}}));
  EXPECT_EQ(list_->GetFocusRow(), 2);
}

TEST_F(ListViewTest, AFreshPressAtTheEndWrapsAndEveryProgramMoveEnds) {
  ASSERT_GE(LoadList(ListLayout{}, 5), 0);
  list_->ScrollToIndex(4, kTapScrollDuration, false, AnimationCurve::kEaseInOut);
  Settle();
  // The scroll to the last row records events of its own, which would spoil the counts below.
  navigation_.clear();
  Key(platform::WM_KEYDOWN, platform::VK_DOWN);
  // A wrap from row 4 to row 0 is reported like a program move, with started and ended phases, and
  // not as a key step with PHASE_BEGIN.
  EXPECT_EQ(Count(navigation_, {Code::NAV_FOCUS, Phase::PHASE_BEGIN}), 0);
  EXPECT_EQ(Count(navigation_, {Code::NAV_FOCUS, Phase::PHASE_MOVE_STARTED}), 1);
  Settle();
  EXPECT_EQ(list_->GetFocusRow(), 0);
  EXPECT_EQ(LastFocusEvent(navigation_), NavigateRecord(Code::NAV_FOCUS, Phase::PHASE_MOVE_ENDED));
}

TEST_F(ListViewTest, APanMovesTheFocusByWholeRowsAndEndsItsMove) {
  ASSERT_GE(LoadList(ListLayout{}, kNineRows), 0);
  FingerDown(120, 250);
  int y = 250;
  for (int step = 0; step < 10; ++step) {
    // Ten steps of 10 take the finger from 250 to 150. Those 100 pixels hold two whole rows of 40,
    // so the focus ends on row 2 and the highlight at 2 x 30 = 60. Each whole row starts one move,
    // hence two PHASE_MOVE_STARTED records.
    y -= 10;
    FingerMove(120, y);
  }
  // The finger rests before it rises: no inertia.
  Settle();
  FingerUp(120, y);
  Settle();
  Snapshot();
  EXPECT_EQ(ListDword(u"FocusRow"), 2U);
  EXPECT_EQ(ChildDword(u"Focus.2", u"YPos"), 60U);
  EXPECT_EQ(Count(navigation_, {Code::NAV_FOCUS, Phase::PHASE_MOVE_STARTED}), 2);
  EXPECT_EQ(LastFocusEvent(navigation_), NavigateRecord(Code::NAV_FOCUS, Phase::PHASE_MOVE_ENDED));
}

TEST_F(ListViewTest, ATapMovesTheFocusAndADoubleTapActsOnlyAfterAMovingTap) {
  ASSERT_GE(LoadList(ListLayout{}, kNineRows), 0);
  // Row 4 lies below the highlight (0 to 60) at 60 + 3 x 40.
  Tap(120, 190);
  Settle();
  EXPECT_EQ(list_->GetFocusRow(), 4);
  EXPECT_EQ(LastFocusEvent(navigation_), NavigateRecord(Code::NAV_FOCUS, Phase::PHASE_MOVE_ENDED));
  navigation_.clear();
  // The highlight now stands at 4 x 30 = 120: a tap on it acts, a double tap right after does not again.
  Tap(120, 150);
  Tap(120, 150);
  Settle();
  EXPECT_EQ(Count(navigation_, {Code::NAV_ACTION, Phase::PHASE_BEGIN}), 1);
  EXPECT_EQ(Count(navigation_, {Code::NAV_ACTION, Phase::PHASE_END}), 1);
}

TEST_F(ListViewTest, HitTestCountsRowsFromTheHighlightAndClampsTheColumn) {
  ASSERT_GE(LoadList(Columns(2), 5), 0);
  // Two columns, three rows that fit: the focus on row 1 stands at 40 (its rows from 40 to 100).
  list_->ScrollToIndex(2, kTapScrollDuration, false, AnimationCurve::kEaseInOut);
  Settle();
  struct Case {
    int x;
    int y;
    int index;
  };
  // Index is row x 2 + column, with columns 120 wide. The highlight still owns y = 100, and 101 is
  // the first line of row 2. At x = 300 the column would be 2 and is clamped to 1, which gives 1 x
  // 2 + 1 = 3. Point (200, 101) would be index 5, but the items end at 4, so the result is -1, as
  // it is below the last row.
  for (const Case& test : {Case{10, 40, 2}, Case{10, 100, 2}, Case{10, 101, 4}, Case{10, 39, 0}, Case{239, 70, 3},
                           Case{300, 70, 3}, Case{200, 101, -1}, Case{10, 260, -1}}) {
    EXPECT_EQ(list_->HitTestItem(test.x, test.y), test.index) << test.x << "," << test.y;
  }
}

TEST_F(ListViewTest, SnapshotWritesTheItemsOnScreenAndTheFocusedOneThroughTheHighlight) {
  struct Case {
    bool focus;
    const char16_t* focused_key;
  };
  // The focused item is written under Focus when the layout has a highlight and under ListItem
  // when it has none. Its neighbours are ListItem in both cases.
  for (const Case& test : {Case{true, u"Focus.1"}, Case{false, u"ListItem.1"}}) {
    ASSERT_GE(LoadList(test.focus ? ListLayout{} : NoFocus(), 3), 0);
    list_->ScrollToIndex(1, kTapScrollDuration, false, AnimationCurve::kEaseInOut);
    Settle();
    Snapshot();
    EXPECT_EQ(ListDword(u"VisibleItemCount"), 3U);
    EXPECT_EQ(ListDword(u"FirstVisibleItemIndex"), 0U);
    EXPECT_TRUE(ChildExists(u"ListItem.0"));
    EXPECT_TRUE(ChildExists(test.focused_key));
    EXPECT_TRUE(ChildExists(u"ListItem.2"));
  }
}

TEST_F(ListViewTest, ZeroDivisorsFailTheListAndTheFormStillLoads) {
  struct Case {
    int columns;
    int width;
    int height;
  };
  for (const Case& test : {Case{0, 240, 40}, Case{1, 0, 40}, Case{1, 240, 0}}) {
    // The XML is written out here because LoadList derives a non-zero item width, fixes the height
    // at 40 and fails when the list is missing, which is the very result wanted here.
    const std::string xml = "<Form><ListView ID=\"HomeNav\" Width=\"240\" Height=\"300\" Rows=\"9\" Columns=\"" +
                            std::to_string(test.columns) + "\" ItemWidth=\"" + std::to_string(test.width) +
                            "\" ItemHeight=\"" + std::to_string(test.height) + "\"/></Form>";
    ASSERT_GE(LoadForm("zero.cpr", xml), 0) << xml;
    EXPECT_EQ(form_->FindDescendant(u"HomeNav"), nullptr) << xml;
  }
}

TEST_F(ListViewTest, WithoutAHighlightKeysKeepMovingTheFocus) {
  ASSERT_GE(LoadList(NoFocus(), kNineRows), 0);
  // Each press is released and settled before the next one, so these are three fresh presses and
  // not a held key. The focus has to move one row for each.
  for (int press = 0; press < 3; ++press) {
    Key(platform::WM_KEYDOWN, platform::VK_DOWN);
    Key(platform::WM_KEYUP, platform::VK_DOWN);
    Settle();
  }
  EXPECT_EQ(list_->GetFocusRow(), 3);
  EXPECT_FALSE(list_->IsMoving());
}

TEST_F(ListViewTest, ActionSequencesReportTheEndOnTheirLastFrameOrAtOnce) {
  struct Case {
    int frames;
    bool ended_at_once;
  };
  // Eight frames at 30 per second last about 267 ms, so the end phase must be absent right after
  // the key and present after the settle. A single frame has nothing to play, so its end comes
  // within the key press.
  for (const Case& test : {Case{8, false}, Case{1, true}}) {
    std::string sequence =
        "<ControlSequence ID=\"Action Sequence\" FramesPerSecond=\"30\" Width=\"240\" Height=\"60\">";
    for (int frame = 0; frame < test.frames; ++frame) {
      sequence += "<Layer ID=\"F" + std::to_string(frame) + "\" Width=\"10\" Height=\"10\"/>";
    }
    sequence += "</ControlSequence>";
    ASSERT_GE(LoadList(FocusChildren(sequence), 3), 0);
    int actions = 0;
    // The lambda captures nothing, so the plus sign can turn it into the plain function pointer
    // that is bound together with the counter's address.
    const auto count = +[](int* counter, CControl*, CEventArgs*) -> platform::HRESULT {
      ++*counter;
      return EVENT_RESULT_DEFAULT;
    };
    list_->OnAction().Add(MakeDelegate(&actions, count));
    Key(platform::WM_KEYDOWN, platform::VK_RETURN);
    EXPECT_EQ(Count(navigation_, {Code::NAV_ACTION, Phase::PHASE_BEGIN}), 1);
    EXPECT_EQ(Count(navigation_, {Code::NAV_ACTION, Phase::PHASE_END}), test.ended_at_once ? 1 : 0) << test.frames;
    Settle();
    // Checked again for both cases: a sequence that ended at once must not report a second end
    // later.
    EXPECT_EQ(Count(navigation_, {Code::NAV_ACTION, Phase::PHASE_END}), 1) << test.frames;
    EXPECT_EQ(actions, 1) << test.frames;
  }
}

TEST_F(ListViewTest, IntroWithAnIncompleteLastRowCompletesAndKeysAnswerAfterARebuild) {
  // Five items in two columns leave one item in the third row, so the intro has to complete with a
  // gap in its last row.
  ASSERT_GE(LoadList(Columns(2), 5), 0);
  int completed = 0;
  const auto count = +[](int* counter, CListView*) -> platform::HRESULT {
    ++*counter;
    return EVENT_RESULT_DEFAULT;
  };
  list_->AnimationCompleted().Add(MakeDelegate(&completed, count));
  list_->PlayIntroAnimation(kTapScrollDuration);
  Settle();
  EXPECT_EQ(completed, 1);
  // A rebuild leaves a move running; the intro ends it, and keys answer afterwards.
  ASSERT_GE(LoadList(ListLayout{}, kNineRows), 0);
  // There is no settle after this rebuild, because the intro has to start while the move is still
  // running.
  list_->Rebuild(0);
  list_->PlayIntroAnimation(0.0F);
  Settle();
  Key(platform::WM_KEYDOWN, platform::VK_DOWN);
  Settle();
  EXPECT_EQ(list_->GetFocusRow(), 1);
}

TEST_F(ListViewTest, AfterRandomInputEveryListStillAnswersTheNextKey) {
  struct Case {
    const char* element;
    unsigned seed;
  };
  const Case cases[] = {{"ListView", 7U}, {"SlateListView", 11U}, {"QuartzListView", 13U}};
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.element);
    ListLayout layout;
    layout.element = entry.element;
    ASSERT_GE(LoadList(layout, kNineRows), 0);
    // Fixed seeds repeat the same steps on every run with the same standard library, so a failure
    // can be replayed. Adding a draw or changing the order of the draws changes all the steps that
    // follow.
    std::mt19937 random(entry.seed);
    std::uniform_int_distribution<int> action(0, 7);
    std::uniform_int_distribution<int> coordinate(0, 299);
    for (int step = 0; step < 200; ++step) {
      const int y = coordinate(random);
      switch (action(random)) {
        case 0:
          // The key is left down, so a later case 0 acts as a repeat until the default case
          // releases it.
          Key(platform::WM_KEYDOWN, platform::VK_DOWN);
          break;
        case 1:
          Key(platform::WM_KEYDOWN, platform::VK_UP);
          Key(platform::WM_KEYUP, platform::VK_UP);
          break;
        case 2:
          Tap(120, y);
          break;
        case 3:
          // A slow pan: the finger rests before it lifts.
          FingerDown(120, y);
          FingerMove(120, y / 2);
          Settle();
          FingerUp(120, y / 2);
          break;
        case 4: {
          // A flick: fast steps and a lift without a rest.
          const int stride = y < 150 ? 30 : -30;
          FingerDown(120, y);
          for (int move = 1; move <= 4; ++move) {
            FingerMove(120, y + (stride * move));
          }
          FingerUp(120, y + (stride * 4));
          break;
        }
        case 5:
          MoveWindow(coordinate(random) % 40, coordinate(random) % 60);
          break;
        case 6:
          list_->OnMessage(platform::WM_SIZE, 0, 0);
          break;
        default:
          Key(platform::WM_KEYUP, platform::VK_DOWN);
          break;
      }
    }
    // A key still held from the loop would make the final press a repeat, and the check for
    // PHASE_BEGIN would fail.
    Key(platform::WM_KEYUP, platform::VK_DOWN);
    Settle();
    EXPECT_FALSE(list_->IsMoving());
    navigation_.clear();
    const int row = list_->GetFocusRow();
    // The key is chosen to avoid a wrap, which would not report PHASE_BEGIN: from row 0 it goes
    // down to row 1, from row 5 up to row 4.
    const platform::WPARAM key = row == 0 ? platform::VK_DOWN : platform::VK_UP;
    Key(platform::WM_KEYDOWN, key);
    Key(platform::WM_KEYUP, key);
    Settle();
    EXPECT_EQ(Count(navigation_, {Code::NAV_FOCUS, Phase::PHASE_BEGIN}), 1);
    EXPECT_EQ(list_->GetFocusRow(), row == 0 ? 1 : row - 1);
    EXPECT_FALSE(list_->IsMoving());
  }
}

}  // namespace
}  // namespace framework::testing
