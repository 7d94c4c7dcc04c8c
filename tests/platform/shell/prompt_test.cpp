// The shell's modal prompt: what the shell is handed and what the caller learns of the answer.

#include "platform/shell/prompt.h"

#include <array>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/hresult.h"
#include "platform/base/last_error.h"
#include "platform/shell/control.h"

namespace platform {
namespace {

// The tests share one process-wide presenter. Their lambdas capture locals by reference, so it is
// removed after each test, before a later call could reach variables that are gone.
class PromptTest : public ::testing::Test {
 protected:
  void TearDown() override { SetPromptPresenter({}); }
};

TEST_F(PromptTest, RefusesMalformedRequestsWithoutAskingTheShell) {
  int asked = 0;
  // This presenter would answer with the button's id, so a false result has to come from the
  // request check, and the counter shows that nobody was asked.
  SetPromptPresenter([&](const PromptRecord&) -> std::optional<WORD> {
    ++asked;
    return 1;
  });
  const std::array<PromptButton, 1> button{{{u"OK", 1}}};
  const std::array<PromptButton, 1> textless{{{nullptr, 1}}};
  SHPROMPTINFO wrong_size;
  wrong_size.cbSize = 0;
  wrong_size.buttons = button;
  SHPROMPTINFO no_buttons;
  SHPROMPTINFO no_text;
  no_text.buttons = textless;
  // The cast gives the list a single element type; a bare nullptr beside the SHPROMPTINFO pointers
  // would not compile.
  for (SHPROMPTINFO* info : {static_cast<SHPROMPTINFO*>(nullptr), &wrong_size, &no_buttons, &no_text}) {
    SetLastError(0);
    EXPECT_FALSE(SHShowPrompt(info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
  EXPECT_EQ(asked, 0);
}

TEST_F(PromptTest, AnswersOnlyWithAnOfferedButton) {
  const std::array<PromptButton, 2> buttons{{{u"Keep", 1}, {u"Dismiss", 8}}};
  struct Case {
    bool presenter;
    std::optional<WORD> answer;
    bool shown;
    DWORD result;
  };
  // No shell, a dismissal and an id of no button all leave the result as it was.
  const Case cases[] = {{false, {}, false, 77},
                        {true, {}, false, 77},
                        {true, WORD{5}, false, 77},
                        {true, WORD{8}, true, 8},
                        {true, WORD{1}, true, 1}};
  for (const Case& c : cases) {
    if (c.presenter) {
      SetPromptPresenter([&](const PromptRecord&) { return c.answer; });
    } else {
      SetPromptPresenter({});
    }
    SHPROMPTINFO info;
    info.buttons = buttons;
    // 77 is the id of no button, so a result written on failure would show. Ids are not positions:
    // 8 is the second button.
    info.dwResult = 77;
    EXPECT_EQ(SHShowPrompt(&info), c.shown);
    EXPECT_EQ(info.dwResult, c.result);
    // The three failures look alike to the caller: ERROR_CANCELLED, even when no presenter is set.
    if (!c.shown) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANCELLED));
    }
  }
}

TEST_F(PromptTest, TheShellDrawsCopiesThatOutliveTheCallersTexts) {
  std::array<char16_t, 8> title{u"Storm"};
  std::array<char16_t, 8> text{u"Wind"};
  std::array<char16_t, 8> keep{u"Keep"};
  const std::array<PromptButton, 2> buttons{{{keep.data(), 1}, {u"Dismiss", 8}}};
  std::vector<PromptRecord> drawn;
  // While the shell waits, the caller's own messages run and change its texts.
  SetPromptPresenter([&](const PromptRecord& prompt) -> std::optional<WORD> {
    // The texts are wiped before the record is copied, so a record that still pointed at the
    // caller's arrays would give empty strings below. The array keep is reached through the
    // pointer stored in buttons.
    title.fill(u'\0');
    text.fill(u'\0');
    keep.fill(u'\0');
    drawn.push_back(prompt);
    return 8;
  });
  SHPROMPTINFO info;
  // The flags have to reach the presenter unchanged.
  info.dwFlags = 0x208;
  info.pszTitle = title.data();
  info.pszText = text.data();
  info.buttons = buttons;
  ASSERT_TRUE(SHShowPrompt(&info));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].title, u"Storm");
  EXPECT_EQ(drawn[0].text, u"Wind");
  EXPECT_EQ(drawn[0].flags, 0x208u);
  ASSERT_EQ(drawn[0].buttons.size(), 2u);
  EXPECT_EQ(drawn[0].buttons[0].text, u"Keep");
  EXPECT_EQ(drawn[0].buttons[1].id, 8);
}

}  // namespace
}  // namespace platform
