#include "home/host/lumen/lumen_frame.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "home/host/lumen/lumen_takeover.h"
#include "home/host/navbar/shell_takeover.h"
#include "platform/graphics/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"
#include "platform/shell/shell_state.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/toolbar.h"
#include "platform/windowing/virtual_keys.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_position.h"
#include "tests/home/host/lumen/lumen_frame_fixture.h"

namespace home::testing {
namespace {

using platform::S_OK;

constexpr platform::DWORD kSwitchSettles = 1000;
constexpr platform::DWORD kWithinASwitch = 50;
constexpr char16_t kFontsKey[] = u"Software\\Zerizozed\\Plaza\\Fonts";

bool Saw(const std::vector<HostEvent>& events, HostEvent event) {
  return std::ranges::find(events, event) != events.end();
}

bool ShellSaw(platform::UINT message) {
  return std::ranges::any_of(LumenFrameTest::shell_seen_,
                             [message](const ShellMessage& seen) { return seen.message == message; });
}

TEST(LumenFontTest, ValuesGiveFaceHeightAndWeight) {
  struct Case {
    std::u16string value;
    platform::HRESULT result;
    platform::LONG height;
    platform::LONG weight;
  };
  const Case cases[] = {
      {u"DejaVu Sans,9,700", S_OK, 12, 700},
      {u"DejaVu Sans,10.5,400", S_OK, 14, 400},
      {u"DejaVu Sans,7.4,400", S_OK, 10, 400},
      {u"DejaVu Sans,9", platform::E_INVALIDARG, 0, 0},
      {u"DejaVu Sans", platform::E_INVALIDARG, 0, 0},
      {std::u16string(32, u'F') + u",9,400", platform::STRSAFE_E_INSUFFICIENT_BUFFER, 0, 0},
  };
  constexpr int kScreenPixelsPerInch = 96;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.value.begin(), test.value.end()));
    platform::LOGFONT font;
    ASSERT_EQ(ParseLumenFont(test.value, kScreenPixelsPerInch, &font), test.result);
    if (test.result == S_OK) {
      EXPECT_EQ(std::u16string_view(font.lfFaceName.data()), u"DejaVu Sans");
      EXPECT_EQ(font.lfHeight, test.height);
      EXPECT_EQ(font.lfWeight, test.weight);
    }
  }
}

// The stepper spends whole ticks of 12800/530 ms and keeps the rest of the time for the next step.
TEST(AnimationStepperTest, StepsByWholeTicksAndCarriesTheRest) {
  struct Case {
    platform::DWORD now;
    platform::DWORD ticks;
    platform::DWORD last_step;
  };
  const Case cases[] = {{10, 0, 0}, {25, 1, 24}, {100, 3, 96}, {1096, 41, 1086}, {1096, 0, 1086}};
  AnimationStepper stepper;
  platform::DWORD advanced = 0;
  stepper.steps[0] = [&advanced](platform::DWORD ticks) { advanced += ticks; };
  stepper.step_count = 1;
  platform::DWORD expected = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.now);
    EXPECT_EQ(StepAnimations(&stepper, test.now), test.ticks);
    EXPECT_EQ(stepper.last_step, test.last_step);
    expected += test.ticks;
    EXPECT_EQ(advanced, expected);
  }
}

// Six plug-ins on 240 x 320: the column curves from x 10 at the top to the flat -8 below y 130 and, as
// six icons overflow the 249-pixel panel, moves up 11 pixels for each selection further down; the
// highlight lies on the current icon, also after a switch.
TEST_F(LumenFrameTest, StartShowsTheFirstPluginAndOneDownMovesTheColumn) {
  ASSERT_EQ(Start(6), S_OK);
  EXPECT_EQ(IconPositions(),
            (std::vector<ColumnPosition>{{10, 0}, {0, 50}, {-4, 100}, {-8, 150}, {-8, 200}, {-8, 250}}));
  EXPECT_EQ(HighlightPosition(), (ColumnPosition{10, 0}));
  EXPECT_TRUE(recorders_[0]->IsShown());
  EXPECT_EQ(recorders_[0]->events, std::vector<HostEvent>{HostEvent::kActivated});

  KeyDown(platform::VK_DOWN);
  Advance(500);
  EXPECT_EQ(frame_->GetCurrentPluginIndex(), 1);
  EXPECT_EQ(IconPositions(),
            (std::vector<ColumnPosition>{{13, -11}, {1, 39}, {-3, 89}, {-8, 139}, {-8, 189}, {-8, 239}}));
  EXPECT_EQ(HighlightPosition(), (ColumnPosition{1, 39}));
  EXPECT_FALSE(recorders_[0]->IsShown());
  EXPECT_TRUE(recorders_[1]->IsShown());
  EXPECT_EQ(recorders_[0]->events, (std::vector<HostEvent>{HostEvent::kActivated, HostEvent::kDeactivated}));
  EXPECT_EQ(recorders_[1]->events, std::vector<HostEvent>{HostEvent::kActivated});

  platform::RefPtr<platform::ILatticeImageContent> layer;
  EXPECT_EQ(frame_->GetFrameLayer(static_cast<FrameLayer>(3), &layer), platform::E_INVALIDARG);
  EXPECT_TRUE(frame_->GetFont(FrameFont::kSmallTextLine1));
  EXPECT_FALSE(frame_->GetFont(static_cast<FrameFont>(4)));
}

// A refused start leaves no frame and gives the shell its windows back.
TEST_F(LumenFrameTest, RefusedStartsLeaveNoFrame) {
  struct Case {
    const char* name;
    platform::DWORD state;
    std::u16string_view title_font;
    platform::HRESULT result;
  };
  const Case cases[] = {
      {"shell state 0", 0, u"DejaVu Sans,9,400", platform::E_FAIL},
      {"font with one comma", 1, u"DejaVu Sans,9", platform::E_INVALIDARG},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, platform::kShellStateKey,
                                         platform::ShellStateValueName(kLumenStartupStateId), test.state),
              S_OK);
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kFontsKey, u"TitleText", test.title_font),
              S_OK);
    const std::size_t watches = platform::CountRegistryWatches();
    EXPECT_EQ(CreateFrame(), test.result);
    EXPECT_FALSE(frame_);
    EXPECT_EQ(GetLumenFrame(), nullptr);
    EXPECT_EQ(platform::CountRegistryWatches(), watches);
    shell_seen_.clear();
    platform::SendMessage(desktop_, platform::WM_COMMAND, SK2_COMMAND_ID_LUMEN, 0);
    EXPECT_TRUE(ShellSaw(platform::WM_COMMAND));
  }
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kFontsKey, u"TitleText", u"DejaVu Sans,9,400"),
            S_OK);
  ASSERT_EQ(CreateFrame(), S_OK);
  platform::RefPtr<IHomeFrame> second;
  EXPECT_EQ(CLumenFrame::Create(host_, events_.Get(), &plugins_, &second), platform::E_FAIL);
}

// Presses during a switch queue one further step; the plug-in passed over is told it was hidden as well
// as shown, so only the last one stays active.
TEST_F(LumenFrameTest, ThreeQuickDownsEndOnTheThirdPlugin) {
  ASSERT_EQ(Start(6), S_OK);
  for (int press = 0; press < 3; ++press) {
    KeyDown(platform::VK_DOWN);
    Advance(kWithinASwitch);
  }
  Advance(kSwitchSettles);
  EXPECT_EQ(frame_->GetCurrentPluginIndex(), 2);
  EXPECT_FALSE(GetLumenFrame()->IsMoving());
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE(index);
    const std::vector<HostEvent>& events = recorders_[static_cast<std::size_t>(index)]->events;
    const auto shown = std::ranges::count(events, HostEvent::kActivated);
    const auto hidden = std::ranges::count(events, HostEvent::kDeactivated);
    EXPECT_EQ(shown - hidden, index == 2 ? 1 : 0);
    EXPECT_EQ(recorders_[static_cast<std::size_t>(index)]->IsShown(), index == 2);
  }
}

TEST_F(LumenFrameTest, UpOnTheFirstWrapsUnlessTheKeyRepeats) {
  ASSERT_EQ(Start(6), S_OK);
  KeyDown(platform::VK_UP, true);
  Advance(kSwitchSettles);
  EXPECT_EQ(frame_->GetCurrentPluginIndex(), 0);
  EXPECT_FALSE(GetLumenFrame()->IsMoving());
  KeyDown(platform::VK_UP);
  Advance(kSwitchSettles);
  EXPECT_EQ(frame_->GetCurrentPluginIndex(), 5);
  EXPECT_TRUE(recorders_[5]->IsShown());
}

// With one plug-in a move goes from it to itself, and still ends.
TEST_F(LumenFrameTest, ASingleSwitchesToItself) {
  ASSERT_EQ(Start(1), S_OK);
  KeyDown(platform::VK_DOWN);
  Advance(kSwitchSettles);
  EXPECT_FALSE(GetLumenFrame()->IsMoving());
  EXPECT_EQ(frame_->GetCurrentPluginIndex(), 0);
  EXPECT_TRUE(recorders_[0]->IsShown());
  EXPECT_EQ(IconPositions(), (std::vector<ColumnPosition>{{10, 0}}));
  EXPECT_EQ(HighlightPosition(), (ColumnPosition{10, 0}));
}

TEST_F(LumenFrameTest, EndKeyReturnsToTheFirstAndReachesRegisteredPlugins) {
  ASSERT_EQ(Start(6), S_OK);
  ASSERT_EQ(frame_->RegisterPluginGuid(&recorders_[4]->GetClassId()), S_OK);
  for (int press = 0; press < 2; ++press) {
    KeyDown(platform::VK_DOWN);
    Advance(kSwitchSettles);
  }
  ASSERT_EQ(frame_->GetCurrentPluginIndex(), 2);
  KeyUp(platform::VK_F4);
  Advance(kSwitchSettles);
  EXPECT_EQ(frame_->GetCurrentPluginIndex(), 0);
  EXPECT_TRUE(recorders_[0]->IsShown());
  EXPECT_TRUE(Saw(recorders_[0]->events, HostEvent::kEndKey));
  EXPECT_EQ(recorders_[4]->commands, std::vector<PluginCommand>{PluginCommand::kEndKey});
}

TEST_F(LumenFrameTest, HomeKeyDuringASwitchWaitsForItsEnd) {
  ASSERT_EQ(Start(3), S_OK);
  KeyDown(platform::VK_DOWN);
  Advance(kWithinASwitch);
  platform::SendMessage(desktop_, kShellHomeKeyMessage, 0, 0);
  EXPECT_FALSE(Saw(recorders_[0]->events, HostEvent::kHomeKey));
  Advance(kSwitchSettles);
  EXPECT_TRUE(Saw(recorders_[0]->events, HostEvent::kHomeKey));
  Advance(kSwitchSettles);
  EXPECT_EQ(frame_->GetCurrentPluginIndex(), 0);
  EXPECT_TRUE(recorders_[0]->IsShown());
}

// Keys reach the plug-in only while no switch runs; Left and Right page, their release is told too.
TEST_F(LumenFrameTest, PageKeysGoToTheShownPlugin) {
  ASSERT_EQ(Start(2), S_OK);
  KeyDown(platform::VK_RIGHT);
  KeyUp(platform::VK_RIGHT);
  KeyDown(platform::VK_RETURN);
  KeyDown(platform::VK_DOWN);
  KeyDown(platform::VK_LEFT);
  Advance(kSwitchSettles);
  EXPECT_EQ(
      recorders_[0]->commands,
      (std::vector<PluginCommand>{PluginCommand::kNextPage, PluginCommand::kRightReleased, PluginCommand::kAction}));
  EXPECT_TRUE(recorders_[1]->commands.empty());

  // With the keypad turned against the screen, Up and Down page instead of moving.
  platform::SetKeypadTurned(true);
  KeyDown(platform::VK_UP);
  KeyUp(platform::VK_UP);
  Advance(kSwitchSettles);
  EXPECT_EQ(frame_->GetCurrentPluginIndex(), 1);
  EXPECT_EQ(recorders_[1]->commands,
            (std::vector<PluginCommand>{PluginCommand::kPreviousPage, PluginCommand::kLeftReleased}));
}

TEST_F(LumenFrameTest, SoftKey2IsTheFramesUntilStop) {
  ASSERT_EQ(Start(2), S_OK);
  shell_seen_.clear();
  // Only the frame labels the key; a relabelling from anyone else is swallowed.
  ASSERT_EQ(frame_->SetSoftKey2Text(u"Call"), S_OK);
  EXPECT_EQ(platform::SendMessage(soft_key_bar_, platform::TB_SETBUTTONINFO, SK2_COMMAND_ID_LUMEN, 0), 1);
  ASSERT_EQ(shell_seen_.size(), 1U);
  EXPECT_EQ(shell_seen_[0].window, soft_key_bar_);
  EXPECT_EQ(shell_seen_[0].message, platform::TB_SETBUTTONINFO);
  EXPECT_EQ(shell_seen_[0].wparam, SK2_COMMAND_ID_LUMEN);
  shell_seen_.clear();
  EXPECT_EQ(platform::SendMessage(desktop_, platform::WM_COMMAND, SK2_COMMAND_ID_LUMEN, 0), 1);
  EXPECT_FALSE(ShellSaw(platform::WM_COMMAND));
  EXPECT_EQ(recorders_[0]->commands, std::vector<PluginCommand>{PluginCommand::kSoftKey2});

  ASSERT_EQ(frame_->Stop(), S_OK);
  EXPECT_EQ(shell_seen_, (std::vector<ShellMessage>{{desktop_, kDesktopSoftKeysBackMessage, kRightSoftKeyCode, 0}}));
  platform::SendMessage(desktop_, platform::WM_COMMAND, SK2_COMMAND_ID_LUMEN, 0);
  EXPECT_TRUE(ShellSaw(platform::WM_COMMAND));
}

// A rotation in the middle of a switch throws the panel and the status bar away: the move ends, the
// plug-in switched to is shown, the status bar's watches go with it, and keys move again.
TEST_F(LumenFrameTest, RotationDuringASwitchEndsItCleanly) {
  ASSERT_EQ(Start(6), S_OK);
  const std::size_t watches = platform::CountRegistryWatches();
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(turn);
    KeyDown(platform::VK_DOWN);
    Advance(kWithinASwitch);
    const bool portrait = turn % 2 == 1;
    const int width = portrait ? 240 : 320;
    const int height = portrait ? 320 : 240;
    ASSERT_TRUE(platform::SetScreenSize(width, height));
    platform::SendMessage(desktop_, platform::WM_SIZE, 0, 0);
    Advance(kSwitchSettles);
    // The desktop reaches from the top to the work area's bottom, the host window fills the work area.
    platform::RECT desktop;
    platform::RECT host;
    ASSERT_TRUE(platform::GetWindowRect(desktop_, &desktop));
    ASSERT_TRUE(platform::GetWindowRect(host_, &host));
    EXPECT_EQ(desktop, (platform::RECT{0, 0, width, height - kBar}));
    EXPECT_EQ(host, (platform::RECT{0, kBar, width, height - kBar}));
    EXPECT_FALSE(GetLumenFrame()->IsMoving());
    EXPECT_EQ(frame_->GetCurrentPluginIndex(), turn + 1);
    EXPECT_TRUE(recorders_[static_cast<std::size_t>(turn + 1)]->IsShown());
    EXPECT_EQ(platform::CountRegistryWatches(), watches);
  }
  KeyDown(platform::VK_DOWN);
  Advance(kSwitchSettles);
  EXPECT_EQ(frame_->GetCurrentPluginIndex(), 5);
}

TEST_F(LumenFrameTest, LockingShowsTheFirstPlugin) {
  ASSERT_EQ(Start(6), S_OK);
  for (int press = 0; press < 3; ++press) {
    KeyDown(platform::VK_DOWN);
    Advance(kSwitchSettles);
  }
  ASSERT_EQ(frame_->GetCurrentPluginIndex(), 3);
  for (const platform::DWORD lock : {1U, 0U}) {
    ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", lock), S_OK);
    Advance(kSwitchSettles);
    EXPECT_EQ(frame_->GetCurrentPluginIndex(), 0);
  }
  EXPECT_EQ(recorders_[0]->lock_words, (std::vector<HostEventArg>{1, 0}));
}

TEST_F(LumenFrameTest, UserIdleAloneKeepsTheDisplayOn) {
  ASSERT_EQ(Start(1), S_OK);
  ASSERT_EQ(frame_->OnPowerStateChanged(kPowerStateOn | kPowerStateBacklightOn), S_OK);
  ASSERT_EQ(frame_->OnPowerStateChanged(kPowerStateUserIdle), S_OK);
  EXPECT_TRUE(frame_->IsDisplayOn());
  ASSERT_EQ(frame_->OnPowerStateChanged(kPowerStateUserIdle | kPowerStateOn), S_OK);
  EXPECT_FALSE(frame_->IsDisplayOn());
  EXPECT_EQ(std::ranges::count(recorders_[0]->events, HostEvent::kPowerChanged), 3);
}

}  // namespace
}  // namespace home::testing
