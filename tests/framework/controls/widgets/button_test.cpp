/*
 * Loads small layouts with a push button and a multi-state button, then drives them with simulated
 * touch, characters and messages sent straight to the control. Both fixtures subscribe watches to
 * the down and up events; the watches write their labels to the shared log_, so a test can compare
 * the order of events as a list of strings. Press feedback gathers in a queue outside the form,
 * which the fixtures empty after loading. Time matters only for the press sequence, so tests let
 * the form settle before they check the look at rest.
 */
#include "framework/controls/widgets/button.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/widgets/control_sequence.h"
#include "framework/controls/widgets/multi_state_button.h"
#include "platform/feedback/control.h"
#include "platform/windowing/message_ids.h"
#include "tests/framework/controls/widgets/input_fixture.h"

namespace framework::testing {
namespace {

// These two match the Color attributes in kButtonLayout, 2060C0 for the up layer and C02020 for
// the frames; change them together or the pixel checks fail.
constexpr std::uint32_t kUpColour = 0x2060C0;
constexpr std::uint32_t kDownColour = 0xC02020;

// The press sequence lies beside the button, before it, so that the button finds it when it is loaded.
constexpr char kButtonLayout[] =
    "<ControlSequence ID=\"ButtonDownSequence\" Width=\"100\" Height=\"50\" FramesPerSecond=\"10\">"
    "<Layer ID=\"Frame0\" Width=\"100\" Height=\"50\" Color=\"C02020\" Opacity=\"1\"/>"
    "<Layer ID=\"Frame1\" Width=\"100\" Height=\"50\" Color=\"C02020\" Opacity=\"1\"/>"
    "<Layer ID=\"Frame2\" Width=\"100\" Height=\"50\" Color=\"C02020\" Opacity=\"1\"/>"
    "</ControlSequence>"
    "<Button ID=\"Ok\" Left=\"40\" Top=\"60\" Width=\"100\" Height=\"50\" Char=\"5\">"
    "<Layer ID=\"ButtonUpLayer\" Width=\"100\" Height=\"50\" Color=\"2060C0\" Opacity=\"1\"/>"
    "<Button ID=\"Same\" Char=\"5\" Width=\"10\" Height=\"10\"/>"
    "<Button ID=\"Other\" Char=\"7\" Left=\"10\" Width=\"10\" Height=\"10\"/>"
    "</Button>";

// Packs a point as mouse messages carry it, x in the low word and y in the high word: 60,70
// becomes 0x0046003C. Needed where a test calls OnMessage itself instead of going through the
// finger helpers.
platform::LPARAM PointParam(int x, int y) {
  return static_cast<platform::LPARAM>(
      platform::MakeLong(static_cast<platform::WORD>(x), static_cast<platform::WORD>(y)));
}

class ButtonTest : public InputTest {
 protected:
  // The base set-up must run before the layout is loaded, and the feedback is emptied last so that
  // a test counts only its own presses.
  void SetUp() override {
    InputTest::SetUp();
    ASSERT_GE(LoadInputs(kButtonLayout), 0);
    button_ = static_cast<CButton*>(form_->FindChild(u"Ok", u"CButton"));
    ASSERT_NE(button_, nullptr);
    Watch(button_->OnButtonDown(), &down_, "down");
    Watch(button_->OnButtonUp(), &up_, "up");
    platform::TakePressFeedback();
  }

  CButton* button_ = nullptr;
  EventWatch down_;
  EventWatch up_;
};

TEST_F(ButtonTest, ATapRaisesDownThenUpWithThePointInTheButton) {
  struct Case {
    int x;
    int y;
    bool hits;
  };
  // The rectangle is 40..140 x 60..110, both edges inside.
  const Case cases[] = {{43, 64, true}, {140, 80, true}, {141, 80, false}, {90, 111, false}, {40, 110, true}};
  EXPECT_EQ(button_->GetOpacity(), 0.0F);
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.x << "," << test.y);
    log_.clear();
    Tap(test.x, test.y);
    Settle();
    EXPECT_EQ(log_, (test.hits ? std::vector<std::string>{"down", "up"} : std::vector<std::string>{}));
    // Taking the feedback also empties it, so each case sees just its own press: one entry for a
    // hit, none for a miss.
    EXPECT_EQ(platform::TakePressFeedback().size(), test.hits ? 1U : 0U);
    if (test.hits) {
      EXPECT_EQ(down_.x, test.x);
      EXPECT_EQ(up_.y, test.y);
      // Offsets count from the button's corner at 40,60, so the tap at 43,64 gives an offset_x of
      // 3 and an offset_y of 4.
      EXPECT_EQ(up_.offset_x, test.x - 40);
      EXPECT_EQ(down_.offset_y, test.y - 60);
    }
  }
  EXPECT_FALSE(button_->IsPressed());
}

TEST_F(ButtonTest, AReleaseElsewhereKeepsItPressedForTheNextReleaseOnIt) {
  FingerDown(50, 70);
  // y 200 lies below the bottom edge at 110, so the release misses the button and raises no up
  // event.
  FingerMove(120, 200);
  FingerUp(120, 200);
  EXPECT_EQ(log_, std::vector<std::string>{"down"});
  EXPECT_TRUE(button_->IsPressed());
  // The button is still pressed, so a release on it completes the old press. The double click
  // after it counts as a new press and logs a second down.
  EXPECT_EQ(button_->OnMessage(platform::WM_LBUTTONUP, 0, PointParam(60, 70)), 1);
  EXPECT_EQ(button_->OnMessage(platform::WM_LBUTTONDBLCLK, 0, PointParam(60, 70)), 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"down", "up", "down"}));
}

TEST_F(ButtonTest, ItsCharacterRaisesBothAndStillReachesTheChildren) {
  auto* same = static_cast<CButton*>(button_->FindChild(u"Same", u"CButton"));
  auto* other = static_cast<CButton*>(button_->FindChild(u"Other", u"CButton"));
  ASSERT_TRUE(same && other);
  EventWatch same_down;
  EventWatch other_down;
  Watch(same->OnButtonDown(), &same_down, "same");
  Watch(other->OnButtonDown(), &other_down, "other");
  struct Case {
    float visibility;
    char16_t key;
    std::vector<std::string> log;
  };
  // The button raises its own two events before the child with the same character hears it. A
  // character that is not its own goes on to the children alone. Half visibility changes nothing,
  // while at 0 neither the button nor its children react.
  const Case cases[] = {
      {1.0F, u'5', {"down", "up", "same"}},
      {1.0F, u'7', {"other"}},
      {0.5F, u'5', {"down", "up", "same"}},
      {0.0F, u'5', {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.visibility << " " << static_cast<int>(test.key));
    log_.clear();
    ASSERT_EQ(button_->SetVisibility(test.visibility), platform::S_OK);
    const platform::LRESULT handled = button_->OnMessage(platform::WM_CHAR, test.key, 0);
    EXPECT_EQ(log_, test.log);
    if (test.visibility == 0.0F) {
      EXPECT_EQ(handled, 0);
      EXPECT_EQ(button_->OnMessage(platform::WM_LBUTTONDOWN, 0, PointParam(60, 70)), 0);
    }
  }
  // A character has no point, so its events carry empty arguments. The watches still hold those of
  // the third case, since the invisible one raised nothing.
  EXPECT_TRUE(down_.empty_args);
  EXPECT_TRUE(up_.empty_args);
  EXPECT_FALSE(button_->IsPressed());
}

TEST_F(ButtonTest, APressHidesTheUpLayerWhileTheSequenceBesideItPlaysInside) {
  auto* sequence = static_cast<CControlSequence*>(form_->FindChild(u"ButtonDownSequence", u"CControlSequence"));
  auto* layer = button_->FindChild(u"ButtonUpLayer", u"CControl");
  ASSERT_TRUE(sequence && layer);
  // 90,85 is the middle of the button: 40 + 50 and 60 + 25.
  EXPECT_EQ(PixelAt(90, 85), kUpColour);

  FingerDown(90, 85);
  // The sequence is laid out as a sibling without Left or Top. Only as a child of the button can
  // it cover 90,85; at the form's corner its height of 50 would end above that point.
  EXPECT_EQ(sequence->GetParent(), button_);
  EXPECT_EQ(sequence->GetWidth(), 100);
  EXPECT_EQ(sequence->GetHeight(), 50);
  EXPECT_EQ(sequence->GetState(), SequenceState::kPlaying);
  EXPECT_EQ(layer->GetVisibility(), 0.0F);
  EXPECT_EQ(PixelAt(90, 85), kDownColour);
  FingerUp(90, 85);
  Settle();
  EXPECT_EQ(sequence->GetState(), SequenceState::kStopped);
  EXPECT_EQ(layer->GetVisibility(), 1.0F);
  EXPECT_EQ(PixelAt(90, 85), kUpColour);

  // A second press during the run restarts it; the layer comes back at its end.
  Tap(90, 85);
  // At 10 frames per second the three frames take about 300 ms, so the second tap comes while the
  // sequence still plays.
  Run(150);
  Tap(90, 85);
  EXPECT_EQ(layer->GetVisibility(), 0.0F);
  Settle();
  EXPECT_EQ(layer->GetVisibility(), 1.0F);
}

TEST_F(ButtonTest, ACloneHasItsOwnPressAndLook) {
  Tap(90, 85);
  Settle();
  platform::RefPtr<CControl> clone_control;
  ASSERT_GE(button_->Clone(form_.Get(), &clone_control), 0);
  auto* clone = static_cast<CButton*>(clone_control.Get());
  ASSERT_TRUE(clone->IsKindOf(CButton::kTypeId));
  EXPECT_EQ(clone->GetChar(), u'5');
  // The clone covers the same rectangle as its source. Hiding the source makes sure that the
  // finger reaches the clone, and clearing the log drops the events of the first tap.
  ASSERT_EQ(button_->SetVisibility(0.0F), platform::S_OK);
  log_.clear();

  FingerDown(90, 85);
  EXPECT_TRUE(clone->IsPressed());
  EXPECT_FALSE(button_->IsPressed());
  auto* own_sequence = static_cast<CControlSequence*>(clone->FindChild(u"ButtonDownSequence", u"CControlSequence"));
  auto* source_sequence =
      static_cast<CControlSequence*>(button_->FindChild(u"ButtonDownSequence", u"CControlSequence"));
  ASSERT_TRUE(own_sequence && source_sequence);
  EXPECT_EQ(own_sequence->GetState(), SequenceState::kPlaying);
  EXPECT_EQ(source_sequence->GetState(), SequenceState::kStopped);
  EXPECT_EQ(clone->FindChild(u"ButtonUpLayer", u"CControl")->GetVisibility(), 0.0F);
  // This is the layer's own visibility, which stays 1 although its parent is hidden; it shows that
  // the clone's press did not touch the source's layer.
  EXPECT_EQ(button_->FindChild(u"ButtonUpLayer", u"CControl")->GetVisibility(), 1.0F);
  FingerUp(90, 85);
  EXPECT_EQ(log_, (std::vector<std::string>{"down", "up"})) << "the copied subscriptions hear the clone";
  // Both buttons report to the same watches, so only the sender tells which one was pressed.
  EXPECT_EQ(up_.sender, clone);
}

// LoadStates swaps the %s for attributes by plain text replacement; the string is not a printf
// format. Each Layer is one state, numbered from 0 in layout order.
constexpr char kStatesLayout[] =
    "<MultiStateButton ID=\"Mode\" Left=\"20\" Top=\"200\" Width=\"60\" Height=\"40\" Char=\"m\" %s>"
    "<Layer ID=\"First\" Width=\"60\" Height=\"40\"/>"
    "<Layer ID=\"Second\" Width=\"60\" Height=\"40\"/>"
    "<Layer ID=\"Third\" Width=\"60\" Height=\"40\"/>"
    "</MultiStateButton>";

class MultiStateButtonTest : public InputTest {
 protected:
  // May be called several times in one test: each call loads the form afresh, finds button_ again
  // and subscribes to the new button.
  void LoadStates(const std::string& attributes) {
    std::string layout = kStatesLayout;
    layout.replace(layout.find("%s"), 2, attributes);
    ASSERT_GE(LoadInputs(layout), 0);
    button_ = static_cast<CMultiStateButton*>(form_->FindChild(u"Mode", u"CMultiStateButton"));
    ASSERT_NE(button_, nullptr);
    Watch(button_->OnButtonDown(), &down_, "down");
    Watch(button_->OnButtonUp(), &up_, "up");
    platform::TakePressFeedback();
  }

  // The names of the visible states.
  static std::vector<std::string> Shown(CMultiStateButton* button) {
    std::vector<std::string> shown;
    for (const char16_t* name : {u"First", u"Second", u"Third"}) {
      if (button->FindDescendant(name)->GetVisibility() == 1.0F) {
        // The names are plain ASCII, so narrowing each char16_t to a char loses nothing.
        shown.emplace_back(name, name + std::char_traits<char16_t>::length(name));
      }
    }
    return shown;
  }

  CMultiStateButton* button_ = nullptr;
  EventWatch down_;
  EventWatch up_;
};

TEST_F(MultiStateButtonTest, StatesRunFromTheFirstChildInTheLayout) {
  struct Case {
    const char* initial;
    int state;
    const char* shown;
  };
  // States run from 0 to 2. An InitialState outside that range, such as 5 or -1, falls back to 0,
  // as does a missing one.
  const Case cases[] = {
      {"InitialState=\"0\"", 0, "First"},
      {"InitialState=\"2\"", 2, "Third"},
      {"InitialState=\"5\"", 0, "First"},
      {"InitialState=\"-1\"", 0, "First"},
      {"", 0, "First"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.initial);
    LoadStates(test.initial);
    EXPECT_EQ(button_->GetStateCount(), 3);
    EXPECT_EQ(button_->GetCurrentState(), test.state);
    // Choosing the initial state is not a change of state, so there is no previous one even when
    // the button starts at 2.
    EXPECT_EQ(button_->GetPreviousState(), kNoButtonState);
    EXPECT_EQ(Shown(button_), std::vector<std::string>{test.shown});
  }

  // Goes on with the button of the last case, which stands at state 0.
  ASSERT_EQ(button_->SetState(2), platform::S_OK);
  EXPECT_EQ(Shown(button_), std::vector<std::string>{"Third"});
  EXPECT_EQ(button_->GetPreviousState(), 0);
  // Setting the current state again succeeds but records nothing; otherwise the previous state
  // would now be 2.
  EXPECT_EQ(button_->SetState(2), platform::S_OK);
  EXPECT_EQ(button_->GetPreviousState(), 0);
  EXPECT_EQ(button_->SetState(3), platform::E_INVALIDARG);
  EXPECT_EQ(button_->SetState(-1), platform::E_INVALIDARG);
  ASSERT_EQ(button_->SetState(1), platform::S_OK);
  EXPECT_EQ(Shown(button_), std::vector<std::string>{"Second"});
  Snapshot();
  EXPECT_EQ(UialString(u"Mode_0", u"Type"), u"CMultiStateButton");
  EXPECT_EQ(UialDword(u"Mode_0", u"CurrentState"), 1U);
  ASSERT_EQ(button_->ResetState(), platform::S_OK);
  EXPECT_EQ(Shown(button_), std::vector<std::string>{"First"});
}

TEST_F(MultiStateButtonTest, APressAndTheNextReleaseAnywhereRaiseBothAndLeaveTheState) {
  LoadStates("InitialState=\"1\"");
  FingerDown(30, 210);
  // The release at 200,300 is far outside 20..80 x 200..240 and still raises up, unlike that of
  // the plain button, which waits for a release on itself.
  FingerMove(200, 300);
  FingerUp(200, 300);
  EXPECT_EQ(log_, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(platform::TakePressFeedback(), std::vector{platform::PressFeedback::kControlPress});
  EXPECT_EQ(button_->GetCurrentState(), 1);

  log_.clear();
  // This tap is right of the button and logs nothing, so both entries come from the character.
  Tap(150, 210);
  Key(platform::WM_CHAR, u'm');
  EXPECT_EQ(log_, (std::vector<std::string>{"down", "up"}));
  EXPECT_TRUE(down_.empty_args);
  // A double click is not handled here, whereas the plain button takes it as a press.
  EXPECT_EQ(button_->OnMessage(platform::WM_LBUTTONDBLCLK, 0, 0), 0);
  ASSERT_EQ(button_->SetVisibility(0.0F), platform::S_OK);
  EXPECT_EQ(button_->OnMessage(platform::WM_CHAR, u'm', 0), 0);
  EXPECT_EQ(log_.size(), 2U);
}

TEST_F(MultiStateButtonTest, ACloneHasStatesOfItsOwn) {
  LoadStates("");
  platform::RefPtr<CControl> clone_control;
  ASSERT_GE(button_->Clone(form_.Get(), &clone_control), 0);
  auto* clone = static_cast<CMultiStateButton*>(clone_control.Get());
  ASSERT_TRUE(clone->IsKindOf(CMultiStateButton::kTypeId));
  EXPECT_EQ(clone->GetStateCount(), 3);
  ASSERT_EQ(clone->SetState(2), platform::S_OK);
  EXPECT_EQ(Shown(clone), std::vector<std::string>{"Third"});
  EXPECT_EQ(Shown(button_), std::vector<std::string>{"First"});
  EXPECT_EQ(button_->GetCurrentState(), 0);
}

TEST_F(MultiStateButtonTest, WithoutChildrenThereIsNoState) {
  ASSERT_GE(LoadInputs("<MultiStateButton ID=\"Empty\" Width=\"60\" Height=\"40\"/>"), 0);
  auto* empty = static_cast<CMultiStateButton*>(form_->FindChild(u"Empty", u"CMultiStateButton"));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetStateCount(), 0);
  // With no states even 0 is out of range.
  EXPECT_EQ(empty->SetState(0), platform::E_INVALIDARG);
}

}  // namespace
}  // namespace framework::testing
