// The home screen started for real, in the simulator's shell windows, on the device data the build
// lays and the test layouts of the scenarios.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/navbar/shell_takeover.h"
#include "home/host/shell_instance.h"
#include "home/host/today_item.h"
#include "home/host/util/display_style.h"
#include "home/host/util/settings_keys.h"
#include "platform/clock/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"
#include "platform/xml/control.h"
#include "simulator/phone.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

constexpr char16_t kClockGuid[] = u"{892B90CB-9806-427e-8BED-F45C6A9E576B}";
constexpr char16_t kSettingsGuid[] = u"{1DE8DD6B-D74D-4d2e-A8C3-72439F2B8402}";

std::u16string Plugins(std::u16string_view order, std::u16string_view layout) {
  return u"<Plugins Order='" + std::u16string(order) + u"' CPRFileName='" + std::u16string(layout) +
         u"'><StaticPlugin Name='CClock' GUID='" + kClockGuid +
         u"' LocName='Clock' IconPaths='2200;2201'/><StaticPlugin Name='Settings' GUID='" + kSettingsGuid +
         u"' LocName='Settings' IconPaths='2202;2203'/><StaticPlugin Name='Plaza' LocName='Operator' "
         u"IconPaths='2204;2205'/></Plugins>";
}

class RunningHomeTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    platform::CloseRegistryStore();
    platform::SelectManualClock();
    static_cast<void>(platform::RegisterXmlClasses());
    LayBuiltSystemFiles("Windows");
    std::filesystem::copy_file(std::filesystem::path(SCENARIO_DATA) / "e2e_240x320.cpr",
                               system_ / "Windows" / "e2e_240x320.cpr");
    SetDefault(u"DefaultXML", Plugins(u"CClock;Settings;Plaza", u"e2e"));
    SetDefault(u"SK1TEXT", u"Home");
    SetDefault(u"SK1URL", u"home.exe");
    phone_ = std::make_unique<simulator::Phone>(
        simulator::PhoneSetup{.style = simulator::Style::kSlate,
                              .mode = {simulator::kSmallScreenShort, simulator::kSmallScreenLong, simulator::kBaseDpi},
                              .manual_clock = true,
                              .player = std::nullopt});
    ASSERT_EQ(phone_->Boot(), platform::S_OK);
  }
  void TearDown() override {
    phone_.reset();
    platform::CloseRegistryStore();
    DeviceFixture::TearDown();
  }
  static void SetDefault(std::u16string_view name, std::u16string_view text) {
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kDefaultSettingsKey, name, text),
              platform::S_OK);
  }
  platform::HWND Start() {
    platform::TODAYLISTITEM item;
    const platform::HWND window = InitializeTodayCustomItem(&item, phone_->TheShell().Desktop());
    phone_->Settle();

    return window;
  }
  static int CountWindows(std::u16string_view class_name) {
    int count = 0;
    std::array<char16_t, kClassNameChars> name{};
    const platform::HWND desktop = platform::GetDesktopWindow();
    for (platform::HWND window = platform::GetWindow(desktop, platform::GW_CHILD); window;
         window = platform::GetWindow(window, platform::GW_HWNDNEXT)) {
      if (platform::GetClassName(window, name) > 0 && std::u16string_view(name.data()) == class_name) {
        ++count;
      }
    }
    return count;
  }
  static platform::DWORD Enabled() {
    platform::DWORD enabled = 0;
    static_cast<void>(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kSettingsKey, kEnabledValue, &enabled));
    return enabled;
  }
  static framework::CControl* FormElement(const char16_t* name) {
    CNavBarFrame* frame = GetNavBarFrame();
    return frame ? frame->GetFormElement(name) : nullptr;
  }
  // The element's visibility; -1 without it.
  static float Visibility(const char16_t* name) {
    const framework::CControl* element = FormElement(name);
    return element ? element->GetVisibility() : -1;
  }

  std::unique_ptr<simulator::Phone> phone_;
};

// A second start while the first still runs replaces it: the earlier item window, which the Today screen
// destroys later, no longer names anything, and the last teardown takes the running host window.
TEST_F(RunningHomeTest, ASecondStartReplacesTheFirst) {
  const platform::HWND first = Start();
  ASSERT_TRUE(first);
  const platform::HWND second = Start();
  ASSERT_TRUE(second);
  EXPECT_EQ(CountWindows(kHostWindowClass), 1);
  platform::DestroyWindow(first);
  phone_->Settle();
  EXPECT_NE(CShellInstance::Running(), nullptr);
  EXPECT_EQ(CountWindows(kHostWindowClass), 1);
  EXPECT_EQ(Enabled(), 1u);
  platform::DestroyWindow(second);
  phone_->Settle();
  EXPECT_EQ(CShellInstance::Running(), nullptr);
  EXPECT_EQ(CountWindows(kHostWindowClass), 0);
  EXPECT_EQ(Enabled(), 0u);
  // And the process can start once more.
  const platform::HWND third = Start();
  ASSERT_TRUE(third);
  platform::DestroyWindow(third);
}

// The style is read afresh at each start: one cached by an earlier start does not mix into this one
// (the configuration names none, so the import writes "Slate").
TEST_F(RunningHomeTest, EachStartReadsTheStyleAfresh) {
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, u"DisplayStyle", u"Quartz"),
            platform::S_OK);
  // As an earlier start in this process left it.
  ClearDisplayStyleCache();
  ASSERT_EQ(GetDisplayStyle(), DisplayStyle::kQuartz);
  const platform::HWND item = Start();
  ASSERT_TRUE(item);
  EXPECT_EQ(GetDisplayStyle(), DisplayStyle::kSlate);
  platform::DestroyWindow(item);
}

// A layout that does not load fails the start after the form window was made: the window goes without
// a form ever shown in it, and nothing is left.
TEST_F(RunningHomeTest, ALayoutThatDoesNotLoadLeavesNothing) {
  SetDefault(u"DefaultXML", Plugins(u"CClock;Settings;Plaza", u"absent"));
  EXPECT_FALSE(Start());
  EXPECT_EQ(CShellInstance::Running(), nullptr);
  EXPECT_EQ(GetNavBarFrame(), nullptr);
  EXPECT_EQ(CountWindows(kHostWindowClass), 0);  // and the form window under it
  EXPECT_EQ(Enabled(), 0u);
}

// Edges of the navigation bar, each on its own start: a list without rows (no plug-in loads, so neither
// side of the first selection has one), a layout without a dock that goes idle and back, and a turned
// screen whose layout cannot load (the form shown before stays).
TEST_F(RunningHomeTest, TheNavigationBarCopesWithWhatIsMissing) {
  struct Case {
    const char* what;
    std::u16string order;
    void (*act)(simulator::Phone& phone);
  };
  const Case cases[] = {
      {"no rows", u"Unconfigured",
       [](simulator::Phone& phone) {
         phone.KeyDown(*simulator::PhoneKeyFromName("down"));
         phone.KeyUp(*simulator::PhoneKeyFromName("down"));
         phone.Wait(500);
       }},
      {"idle without a dock", u"CClock;Settings;Plaza",
       [](simulator::Phone& phone) {
         simulator::Phone::SetPower(simulator::PowerState::kIdle);
         phone.Wait(100);
         EXPECT_EQ(Visibility(u"HomeNav"), 0);
         simulator::Phone::SetPower(simulator::PowerState::kOn);
         phone.Wait(1000);
         EXPECT_EQ(Visibility(u"HomeNav"), 1.0F);
       }},
      {"a turn without its layout", u"CClock;Settings;Plaza",
       [](simulator::Phone& phone) {
         framework::CControl* shown = FormElement(nullptr);
         phone.Rotate();
         phone.Wait(500);
         EXPECT_EQ(FormElement(nullptr), shown);
         EXPECT_EQ(Visibility(nullptr), 1.0F);
       }},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.what);
    SetDefault(u"DefaultXML", Plugins(item.order, u"e2e"));
    const platform::HWND window = Start();
    ASSERT_TRUE(window);
    ASSERT_TRUE(FormElement(u"HomeNav"));
    item.act(*phone_);
    EXPECT_NE(CShellInstance::Running(), nullptr);
    platform::DestroyWindow(window);
    phone_->Settle();
    EXPECT_EQ(CShellInstance::Running(), nullptr);
  }
}

}  // namespace
}  // namespace home
