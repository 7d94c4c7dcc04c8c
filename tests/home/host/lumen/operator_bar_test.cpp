/*
 * Runs the operator bar against an event manager, the registry and an element tree, with a small
 * frame in the host's place. The bar takes its geometry and the selected plug-in from the frame,
 * the operator name from the registry and the time from the wall clock; it reads again when a
 * registry watch fires or the selection changes. To test rereading, a source is changed first,
 * then a watched value is written and the notifications are pumped. A bar must be initialised
 * before it is arranged, and shut down before its last reference goes.
 */
#include "home/host/lumen/operator_bar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/element/registry_utilities.h"
#include "home/host/events/event_manager.h"
#include "home/host/lumen/lumen_layout.h"
#include "home/plugins/plugin_list.h"
#include "platform/base/system_time.h"
#include "platform/clock/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/home/plugins/test_frame.h"

namespace home {
namespace {

using platform::HKEY_LOCAL_MACHINE;
using platform::S_OK;

constexpr char16_t kDateTimeKey[] = u"System\\State\\DateTime";
constexpr char16_t kPhoneKey[] = u"System\\State\\Phone";
constexpr char16_t kClockGuid[] = u"{892B90CB-9806-427e-8BED-F45C6A9E576B}";
constexpr char16_t kSettingsGuid[] = u"{1DE8DD6B-D74D-4d2e-A8C3-72439F2B8402}";

// A pictorial frame as far as the bar asks it: the skin geometry of 240 x 320 and a list of plug-ins.
class BarFrame final : public testing::TestFrame {
 public:
  BarFrame() { EXPECT_EQ(layout_.Init(LumenScreen{240, 320, 26, 26}, u"\\Windows"), S_OK); }

  platform::HRESULT GetLayoutSection(LayoutSection section, std::size_t size, void* buffer) override {
    return layout_.GetSection(section, size, buffer);
  }
  platform::HRESULT GetPlugin(int index, platform::RefPtr<IPlugin>* plugin) override {
    // An index outside the list answers E_INVALIDARG and leaves the caller's pointer untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= plugins.size()) {
      return platform::E_INVALIDARG;
    }
    *plugin = plugins[static_cast<std::size_t>(index)];
    return S_OK;
  }
  int GetCurrentPluginIndex() const override { return current; }

  std::vector<platform::RefPtr<IPlugin>> plugins;
  int current = 0;

 private:
  CLumenLayout layout_;
};

// The date is fixed and only hour and minute vary. Setting the wall time does not refresh the bar
// by itself, so a test must also write a watched value or switch the plug-in.
void SetClock(int hour, int minute) {
  platform::SYSTEMTIME time{};
  time.wYear = 2024;
  time.wMonth = 5;
  time.wDay = 14;
  time.wHour = static_cast<platform::WORD>(hour);
  time.wMinute = static_cast<platform::WORD>(minute);
  ASSERT_TRUE(platform::SetWallTime(time));
}

class OperatorBarTest : public framework::testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The format carries seconds, yet the bar is expected to show 09:41, so the tests also cover
    // leaving the seconds out.
    ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", u"HH:mm:ss"), S_OK);
    platform::SetTimeZoneBias(0);
    SetClock(9, 41);
    // The watched numbers start at 0 so that a test's later write of another number is a real
    // change.
    WriteDword(kDateTimeKey, u"Time", 0);
    WriteDword(kDateTimeKey, u"Timezone bias", 0);
    WriteOperator(u"Harbour Mobile");
    WriteDword(kPhoneKey, u"Status", 0);
    // The order matters: the settings plug-in gets index 0 and the clock index 1. The frame starts
    // at index 0, so a new bar is visible until a test selects 1.
    for (const char16_t* guid : {kSettingsGuid, kClockGuid}) {
      platform::RefPtr<IPlugin> plugin;
      ASSERT_EQ(CPluginList::CreatePlugin(guid, &plugin), S_OK);
      frame_->plugins.push_back(plugin);
    }
    // This comes before any bar is made, because Initialize needs a working event manager for its
    // watches and fails once the manager is shut down.
    ASSERT_EQ(events_->Create(platform::HWND()), S_OK);
    platform::RefPtr<platform::ILatticeWindow> window;
    ASSERT_EQ(platform::LatticeGetWindowObject(canvas_->GetHostedWindow(), window.Put()), S_OK);
    platform::RefPtr<platform::ILatticeElement> root;
    ASSERT_EQ(window.As(&root), S_OK);
    // The holder handed to each bar is attached under the window's root element, which ties it to
    // a live window tree.
    ASSERT_EQ(background_.Attach(root.Get()), S_OK);
  }

  // The bar goes first because it was given the background, the event manager and the frame, and
  // the base class goes last. After the shutdown test the bar and the event manager are shut down
  // a second time here, so both calls have to stand repetition.
  void TearDown() override {
    if (bar_) {
      bar_->Shutdown();
      bar_.Reset();
    }
    background_.ReleaseParts();
    frame_->plugins.clear();
    events_->Shutdown();
    events_.Reset();
    HostTest::TearDown();
  }

  static void WriteDword(std::u16string_view key, std::u16string_view name, platform::DWORD value) {
    ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, key, name, value), S_OK);
  }
  static void WriteOperator(std::u16string_view name) {
    ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, kPhoneKey, u"Current Operator Name", name), S_OK);
  }
  // The SIM card's name, which the bar shows without a network name and does not watch.
  static void WriteSimName(std::u16string_view name) {
    ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, kPhoneKey, u"Service Provider Name", name), S_OK);
  }
  // Advancing by zero delivers the pending registry notifications without moving the time that a
  // test has set.
  static void Pump() { platform::AdvanceClock(0); }

  // Arrange follows Initialize and leaves the texts filled and shown. A failed ASSERT leaves only
  // this helper, not the test that called it.
  void MakeBar() {
    bar_ = COperatorBar::Create();
    ASSERT_EQ(bar_->Initialize(events_.Get(), &background_, frame_.Get()), S_OK);
    ASSERT_EQ(bar_->Arrange(), S_OK);
  }

  static std::u16string TextOf(const CElementHolder& holder) {
    std::array<char16_t, 260> text{};
    EXPECT_EQ(holder.GetText(text), S_OK);
    return text.data();
  }
  std::u16string Left() const { return TextOf(bar_->LeftText()); }
  std::u16string Right() const { return TextOf(bar_->RightText()); }

  platform::RefPtr<BarFrame> frame_ = platform::MakeRef<BarFrame>();
  platform::RefPtr<CEventManager> events_ = CEventManager::New();
  CElementHolder background_;
  platform::RefPtr<COperatorBar> bar_;
};

TEST_F(OperatorBarTest, ArrangedFromTheStatusBarSectionWithOperatorAndTime) {
  MakeBar();
  platform::RECT rect;
  ASSERT_EQ(bar_->Bar().GetRect(&rect), S_OK);
  EXPECT_EQ(rect, (platform::RECT{0, 0, 240, kLumenStatusBarHeight}));
  ASSERT_EQ(bar_->RightText().GetRect(&rect), S_OK);
  EXPECT_EQ(rect.left, 240 - 95);
  EXPECT_EQ(Left(), u"Harbour Mobile");
  EXPECT_EQ(Right(), u"09:41");
  EXPECT_TRUE(bar_->LeftText().IsVisible());
  EXPECT_TRUE(bar_->RightText().IsVisible());
}

TEST_F(OperatorBarTest, EachWatchRereadsOnlyItsOwnText) {
  // With an empty network name the bar falls back on the SIM name. As that name is not watched, it
  // can be changed without a notification and later reveals whether the operator was read again.
  WriteOperator(u"");
  WriteSimName(u"Harbour Mobile");
  MakeBar();
  // The time zone's bias alone moves the clock; the operator text stays as read.
  WriteSimName(u"Unread Operator");
  SetClock(10, 5);
  // The registry value only triggers the reread. The simulated time zone bias stays 0, so the text
  // becomes 10:05 and is not shifted by an hour.
  WriteDword(kDateTimeKey, u"Timezone bias", 60);
  Pump();
  EXPECT_EQ(Right(), u"10:05");
  EXPECT_EQ(Left(), u"Harbour Mobile");
  // A change of the phone status alone reads the operator again, not the time.
  SetClock(10, 6);
  WriteDword(kPhoneKey, u"Status", 1);
  Pump();
  EXPECT_EQ(Left(), u"Unread Operator");
  // The wall clock stands at 10:06 by now, so the older 10:05 proves that the phone watch left the
  // time alone.
  EXPECT_EQ(Right(), u"10:05");
}

TEST_F(OperatorBarTest, HiddenWhileTheClockIsShownAndFreshWhenShownAgain) {
  MakeBar();
  frame_->current = 1;
  ASSERT_EQ(bar_->OnPluginSwitched(), S_OK);
  EXPECT_FALSE(bar_->LeftText().IsVisible());
  EXPECT_FALSE(bar_->RightText().IsVisible());

  // Changes while hidden leave the texts alone.
  SetClock(11, 30);
  WriteOperator(u"Roaming Partner");
  WriteDword(kDateTimeKey, u"Time", 1);
  WriteDword(kPhoneKey, u"Status", 2);
  Pump();
  EXPECT_EQ(Left(), u"Harbour Mobile");
  EXPECT_EQ(Right(), u"09:41");
  // A refresh while hidden succeeds without reading anything; the new values are picked up when
  // the switch back to index 0 shows the bar.
  ASSERT_EQ(bar_->Refresh(), S_OK);
  EXPECT_EQ(Right(), u"09:41");

  frame_->current = 0;
  ASSERT_EQ(bar_->OnPluginSwitched(), S_OK);
  EXPECT_TRUE(bar_->LeftText().IsVisible());
  EXPECT_TRUE(bar_->RightText().IsVisible());
  EXPECT_EQ(Left(), u"Roaming Partner");
  EXPECT_EQ(Right(), u"11:30");
}

TEST_F(OperatorBarTest, PublishesWhatIsVisible) {
  MakeBar();
  framework::ScopedRegistryKey key;
  ASSERT_EQ(platform::RegCreateKeyEx(HKEY_LOCAL_MACHINE, u"QA\\ONB", 0, platform::KEY_ALL_ACCESS, key.Put(), nullptr),
            platform::ERROR_SUCCESS);
  ASSERT_EQ(bar_->PublishQaState(key.Get()), S_OK);
  std::array<char16_t, 64> text{};
  ASSERT_EQ(platform::RegistryGetString(key.Get(), {}, u"LeftText", text), S_OK);
  EXPECT_EQ(std::u16string(text.data()), u"Harbour Mobile");
  ASSERT_EQ(platform::RegistryGetString(key.Get(), {}, u"RightText", text), S_OK);
  EXPECT_EQ(std::u16string(text.data()), u"09:41");

  frame_->current = 1;
  ASSERT_EQ(bar_->OnPluginSwitched(), S_OK);
  // Deleting the key drops the values published while the bar was visible; otherwise the old
  // LeftText would still be found below.
  ASSERT_EQ(platform::RegDeleteKey(HKEY_LOCAL_MACHINE, u"QA\\ONB"), platform::ERROR_SUCCESS);
  framework::ScopedRegistryKey hidden;
  ASSERT_EQ(
      platform::RegCreateKeyEx(HKEY_LOCAL_MACHINE, u"QA\\ONB", 0, platform::KEY_ALL_ACCESS, hidden.Put(), nullptr),
      platform::ERROR_SUCCESS);
  ASSERT_EQ(bar_->PublishQaState(hidden.Get()), S_OK);
  // It starts at 1 so that the 0 must have come from the registry.
  platform::DWORD visible = 1;
  ASSERT_EQ(platform::RegistryGetDWORD(hidden.Get(), {}, u"LeftTextVisible", &visible), S_OK);
  EXPECT_EQ(visible, 0u);
  EXPECT_NE(platform::RegistryGetString(hidden.Get(), {}, u"LeftText", text), S_OK);
}

TEST_F(OperatorBarTest, ShutdownEndsTheWatchesSoRebuildsLeakNoBar) {
  // The fixture may already hold watches, so the bar's own are measured as a difference from this
  // count.
  const std::size_t before = platform::CountRegistryWatches();
  for (int rebuild = 0; rebuild < 20; ++rebuild) {
    MakeBar();
    EXPECT_EQ(platform::CountRegistryWatches(), before + kBarWatchCount);
    bar_->Shutdown();
    // Only the frame's reference is left: its release destroys the bar.
    COperatorBar* bar = bar_.Detach();
    // Release returns the number of references left, so 0 proves that no watch or other object
    // still holds the bar.
    EXPECT_EQ(bar->Release(), 0u);
  }
  EXPECT_EQ(platform::CountRegistryWatches(), before);

  // A bar whose watch cannot be placed fails; shut down, it holds nothing.
  bar_ = COperatorBar::Create();
  // Shutting the event manager down first is what makes Initialize fail. The bar's Shutdown must
  // still work after that, and the final count shows that no watch stays behind.
  events_->Shutdown();
  EXPECT_TRUE(platform::Failed(bar_->Initialize(events_.Get(), &background_, frame_.Get())));
  bar_->Shutdown();
  EXPECT_EQ(platform::CountRegistryWatches(), before);
}

}  // namespace
}  // namespace home
