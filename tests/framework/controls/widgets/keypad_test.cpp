/*
 * Types into a CKeypad by tapping its buttons and by sending key messages, then compares the
 * entered text, the displayed text and the change events. LoadKeypad must run first in each test,
 * as it finds the keypad and subscribes the watch. The tests also cover which button names are
 * bound, and what a clone or a removed keypad leaves behind on the buttons' handlers.
 */
#include "framework/controls/widgets/keypad.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/feedback/control.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/virtual_keys.h"
#include "tests/framework/controls/widgets/input_fixture.h"

namespace framework::testing {
namespace {

// Character buttons 1 to 4 in a row, 5 below 1; a clear button, a lower-case name and a button without a
// character beside it. Centres: row y 125 and 185, columns x 30, 90, 150, 210.
std::string KeypadLayout(std::string_view attributes, std::string_view extra_children = "") {
  return "<Keypad ID=\"Pad\" Width=\"240\" Height=\"300\" " + std::string(attributes) +
         ">"
         "<Text ID=\"keypadtext\" Width=\"240\" Height=\"40\" FontFamily=\"Tahoma\" FontSize=\"9\"/>"
         "<Button ID=\"KeypadCharButton1\" Char=\"1\" Left=\"0\" Top=\"100\" Width=\"59\" Height=\"50\"/>"
         "<Button ID=\"KeypadCharButton2\" Char=\"2\" Left=\"60\" Top=\"100\" Width=\"59\" Height=\"50\"/>"
         "<Button ID=\"KeypadCharButton3\" Char=\"3\" Left=\"120\" Top=\"100\" Width=\"59\" Height=\"50\"/>"
         "<Button ID=\"KeypadCharButton4\" Char=\"4\" Left=\"180\" Top=\"100\" Width=\"59\" Height=\"50\"/>"
         "<Button ID=\"KeypadCharButtonFive\" Char=\"5\" Left=\"0\" Top=\"160\" Width=\"59\" Height=\"50\"/>"
         "<Button ID=\"KeypadClearButton\" Left=\"60\" Top=\"160\" Width=\"59\" Height=\"50\"/>"
         "<Button ID=\"keypadcharbutton9\" Char=\"9\" Left=\"120\" Top=\"160\" Width=\"59\" Height=\"50\"/>"
         "<Button ID=\"KeypadCharButtonBlank\" Left=\"180\" Top=\"160\" Width=\"59\" Height=\"50\"/>" +
         std::string(extra_children) + "</Keypad>";
}

// Taps aim at the middle of a button: a top of 100 and a height of 50 give y 125, and a top of 160
// gives 185. The columns are 60 apart, starting at 30.
constexpr int kRow1 = 125;
constexpr int kRow2 = 185;
constexpr int kColumn1 = 30;
constexpr int kColumn2 = 90;
constexpr int kColumn3 = 150;
constexpr int kColumn4 = 210;

class KeypadTest : public InputTest {
 protected:
  // Can be called again within a test; each call replaces the form and subscribes the watch to the
  // new keypad. Feedback left from earlier is taken away at the end, so a test sees only that of
  // its own taps.
  void LoadKeypad(std::string_view attributes, std::string_view extra_children = "") {
    ASSERT_GE(LoadInputs(KeypadLayout(attributes, extra_children)), 0);
    keypad_ = static_cast<CKeypad*>(form_->FindChild(u"Pad", u"CKeypad"));
    ASSERT_NE(keypad_, nullptr);
    Watch(keypad_->OnTextChanged(), &changed_, "changed");
    platform::TakePressFeedback();
  }

  // Reads the text child and not the keypad's own text, since the two differ in password mode.
  std::u16string Display(CKeypad* keypad) {
    CInlineString text;
    EXPECT_GE(static_cast<CText*>(keypad->FindChild(u"keypadtext", u"CText"))->GetText(&text), 0);
    return std::u16string(text.View());
  }

  // Not an owning pointer: a test that removes the keypad from the form sets it to null.
  CKeypad* keypad_ = nullptr;
  EventWatch changed_;
};

TEST_F(KeypadTest, TapsAndKeysEnterUpToTheLimitAndPasswordModeMasksEverywhere) {
  struct Case {
    const char* attributes;
    std::u16string_view shown;
  };
  // Both cases enter the same characters, and only the shown text differs: after the Backspace
  // three characters are left, plain or as three circles.
  const Case cases[] = {
      {"MaxTextLength=\"4\"", u"123"},
      {"MaxTextLength=\"4\" PasswordMode=\"True\"", u"\u25CF\u25CF\u25CF"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.attributes);
    LoadKeypad(test.attributes);
    EXPECT_EQ(keypad_->GetOpacity(), 0.0F);
    Tap(kColumn1, kRow1);
    Tap(kColumn2, kRow1);
    // Taken before any key is sent, so the two entries belong to the two taps.
    EXPECT_EQ(platform::TakePressFeedback(),
              (std::vector{platform::PressFeedback::kControlPress, platform::PressFeedback::kControlPress}));
    // The taps gave 1 and 2, the keys 3 and 4 fill the limit of four, and 5 is dropped without an
    // event, which leaves the count at 4.
    for (const char16_t key : std::u16string_view(u"345")) {
      Key(platform::WM_CHAR, key);
    }
    EXPECT_EQ(keypad_->GetEnteredText(), u"1234");
    EXPECT_EQ(changed_.count, 4) << "the fifth character is refused silently";
    Key(platform::WM_KEYDOWN, platform::VK_BACK);
    EXPECT_EQ(changed_.count, 5);
    EXPECT_TRUE(changed_.empty_args);
    EXPECT_EQ(changed_.sender, keypad_);
    // The entered text stays readable in password mode; the mask applies to the display and to the
    // snapshot.
    EXPECT_EQ(keypad_->GetEnteredText(), u"123");
    EXPECT_EQ(Display(keypad_), test.shown);
    Snapshot();
    EXPECT_EQ(UialString(u"Pad_0", u"EnteredText"), test.shown);
    EXPECT_EQ(UialDword(u"Pad_0", u"PasswordMode"), keypad_->GetPasswordMode() ? 1U : 0U);
    // Sets the count back to zero for the next case. This also clears the watch's log pointer,
    // which the next LoadKeypad sets again before anything can fire.
    changed_ = EventWatch();
    log_.clear();
  }
}

TEST_F(KeypadTest, OnlyExactNamesBindAndOnlyAVisibleKeypadListens) {
  LoadKeypad("");
  EXPECT_EQ(keypad_->GetMaxTextLength(), kDefaultMaxTextLength);
  // A lower-case button name and a button without a character enter nothing.
  Tap(kColumn3, kRow2);
  Tap(kColumn4, kRow2);
  // The only button with the character 9 has the lower-case name, so typing 9 enters nothing
  // either.
  Key(platform::WM_CHAR, u'9');
  EXPECT_EQ(changed_.count, 0);
  // A visible keypad answers 1 to Backspace even when there is nothing to delete, but raises no
  // event.
  EXPECT_EQ(keypad_->OnMessage(platform::WM_KEYDOWN, platform::VK_BACK, 0), 1) << "Backspace on nothing";
  EXPECT_EQ(changed_.count, 0);

  // Enters 5, then 4, then clears one character: the text goes "5", "54", "5", with one event for
  // each change.
  Tap(kColumn1, kRow2);
  Tap(kColumn4, kRow1);
  Tap(kColumn2, kRow2);
  EXPECT_EQ(keypad_->GetEnteredText(), u"5");
  EXPECT_EQ(Display(keypad_), u"5");
  EXPECT_EQ(changed_.count, 3);

  // Visibility 0 turns off both ways of input: the key message is answered with 0 and the tap
  // enters nothing.
  ASSERT_EQ(keypad_->SetVisibility(0.0F), platform::S_OK);
  EXPECT_EQ(keypad_->OnMessage(platform::WM_KEYDOWN, platform::VK_BACK, 0), 0);
  Tap(kColumn1, kRow1);
  EXPECT_EQ(keypad_->GetEnteredText(), u"5");
  EXPECT_EQ(changed_.count, 3);
}

TEST_F(KeypadTest, ACloneTypesOnlyIntoItselfAlsoAfterItsSourceIsGone) {
  LoadKeypad("MaxTextLength=\"4\" PasswordMode=\"True\"");
  Tap(kColumn1, kRow1);
  platform::RefPtr<CControl> clone_control;
  ASSERT_GE(keypad_->Clone(form_.Get(), &clone_control), 0);
  auto* clone = static_cast<CKeypad*>(clone_control.Get());
  ASSERT_TRUE(clone->IsKindOf(CKeypad::kTypeId));
  // The limit and the password mode are copied, but the text is not.
  EXPECT_EQ(clone->GetEnteredText(), u"");
  EXPECT_TRUE(clone->GetPasswordMode());
  EXPECT_EQ(clone->GetMaxTextLength(), 4);
  auto* clone_button = static_cast<CButton*>(clone->FindChild(u"KeypadCharButton2", u"CButton"));
  ASSERT_NE(clone_button, nullptr);
  // A second handler would mean that the source's subscription was copied with the button, and a
  // tap on the clone would then type into the source as well.
  EXPECT_EQ(clone_button->OnButtonDown().Count(), 1U) << "only the clone's own handler";

  // The source lies under the clone; hidden, it takes no taps of its own.
  ASSERT_EQ(keypad_->SetVisibility(0.0F), platform::S_OK);
  // Drops the event of the source's own tap, so that the counts below belong to the clone.
  changed_.count = 0;
  Tap(kColumn2, kRow1);
  EXPECT_EQ(clone->GetEnteredText(), u"2");
  EXPECT_EQ(Display(clone), u"\u25CF");
  EXPECT_EQ(keypad_->GetEnteredText(), u"1");
  EXPECT_EQ(changed_.count, 1) << "the copied subscription hears the clone";
  EXPECT_EQ(changed_.sender, clone);

  ASSERT_EQ(form_->RemoveChild(keypad_), platform::S_OK);
  keypad_ = nullptr;
  // The clone goes from "2" to "23" and back to "2", which brings the count from 1 to 3. Its
  // buttons must work without the source keypad.
  Tap(kColumn3, kRow1);
  Tap(kColumn2, kRow2);
  EXPECT_EQ(clone->GetEnteredText(), u"2");
  EXPECT_EQ(changed_.count, 3);
}

TEST_F(KeypadTest, EveryClearButtonDeletesAndIsLetGoWithTheKeypad) {
  LoadKeypad("", "<Button ID=\"KeypadClearButtonAgain\" Left=\"0\" Top=\"220\" Width=\"59\" Height=\"50\"/>");
  // These references keep the two buttons alive after the keypad is gone, so that their handler
  // counts can still be read.
  const platform::RefPtr<CButton> first(static_cast<CButton*>(keypad_->FindChild(u"KeypadClearButton", u"CButton")));
  const platform::RefPtr<CButton> second(
      static_cast<CButton*>(keypad_->FindChild(u"KeypadClearButtonAgain", u"CButton")));
  ASSERT_TRUE(first && second);
  for (const char16_t key : std::u16string_view(u"1234")) {
    Key(platform::WM_CHAR, key);
  }
  Tap(kColumn2, kRow2);
  // The added button has a top of 220 and a height of 50, so its centre is at y 245. Two clears
  // shorten "1234" to "12".
  Tap(kColumn1, 245);
  EXPECT_EQ(keypad_->GetEnteredText(), u"12");

  ASSERT_EQ(form_->RemoveChild(keypad_), platform::S_OK);
  keypad_ = nullptr;
  // The buttons can outlive the keypad, so it must take its handlers off them; one left behind
  // would call into a keypad that no longer exists.
  EXPECT_EQ(first->OnButtonDown().Count(), 0U);
  EXPECT_EQ(second->OnButtonDown().Count(), 0U);
}

}  // namespace
}  // namespace framework::testing
