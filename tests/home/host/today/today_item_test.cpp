/*
 * Drives starts of the home screen's item that must fail, and checks that nothing stays behind.
 * The fixture supplies what a start needs around it: the XML classes, a visible desktop window and
 * a bottom bar height. A test then spoils the configuration, the parent window or the bar height,
 * calls InitializeTodayCustomItem and looks for leftovers. CoInitializeEx is the probe for COM: it
 * gives S_OK on a thread where COM is not initialised, but S_FALSE if the start left its own
 * initialisation in place.
 */
#include "home/host/today_item.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "home/host/shell_instance.h"
#include "platform/base/com.h"
#include "platform/clock/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"
#include "platform/shell/shell_metrics.h"
#include "platform/windowing/control.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"
#include "platform/xml/control.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

constexpr char16_t kSettings[] = u"Software\\Zerizozed\\Plaza";
constexpr char16_t kDefaults[] = u"Security\\Plaza\\DefaultSettings";

class TodayItemTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    // Settings must not carry over between tests: one start imports CPRFile, while
    // NoItemWindowNoStart expects it to be missing.
    platform::CloseRegistryStore();
    platform::SelectManualClock();
    static_cast<void>(platform::RegisterXmlClasses());
    platform::WNDCLASS desktop_class;
    desktop_class.lpfnWndProc = &platform::DefWindowProc;
    desktop_class.lpszClassName = u"TestDesktop";
    static_cast<void>(platform::RegisterClass(desktop_class));
    desktop_ = platform::CreateWindowEx(0, u"TestDesktop", {}, platform::WS_VISIBLE, 0, 26, 240, 268, {}, {}, nullptr);
    platform::SetDesktopWindow(desktop_);
    // The desktop covers rows 26 to 293, so a bar of 26 below it ends at 320.
    platform::SetShellMetric(platform::SHELL_METRIC_BOTTOM_BAR_HEIGHT, 26);
  }
  void TearDown() override {
    platform::DestroyWindow(desktop_);
    platform::SetDesktopWindow({});
    platform::ClearShellMetrics();
    platform::CloseRegistryStore();
    DeviceFixture::TearDown();
  }
  // Any failed read, not only an absent value, gives the marker text, which keeps it apart from a
  // value stored as an empty string.
  static std::u16string Read(std::u16string_view key, std::u16string_view name) {
    std::array<char16_t, 64> text{};
    return platform::Succeeded(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, key, name, text))
               ? std::u16string(text.data())
               : u"<missing>";
  }

  platform::HWND desktop_;
};

// A configuration from which no frame can start fails the start whole: the default is tried once, and
// afterwards no window, instance or COM initialisation is left, so a later start begins afresh.
TEST_F(TodayItemTest, AStartThatCannotRunLeavesNothing) {
  // Not well-formed XML, so the configured layout cannot be used and the start has to turn to
  // DefaultXML.
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kSettings, u"ExtensibilityXML", u"<broken"),
            platform::S_OK);
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kDefaults, u"DefaultXML",
                                        u"<Plugins DisplayStyle='Neon' Order='' CPRFileName='fallback'/>"),
            platform::S_OK);
  // The second round starts on what the first left behind, so a leftover window, instance or COM
  // initialisation would show.
  for (int attempt = 0; attempt < 2; ++attempt) {
    platform::TODAYLISTITEM item;
    EXPECT_FALSE(InitializeTodayCustomItem(&item, desktop_));
    EXPECT_FALSE(item.hwndCustom);
    EXPECT_EQ(Read(kSettings, u"CPRFile"), u"fallback");  // the default was imported
    EXPECT_EQ(Read(kSettings, u"DisplayStyle"), u"Neon");
    EXPECT_EQ(CShellInstance::Running(), nullptr);
    EXPECT_FALSE(platform::FindWindow(kHostWindowClass, {}));
    EXPECT_FALSE(platform::GetWindow(desktop_, platform::GW_CHILD));
    // Starts as 1, so the 0 checked below must come from the registry: the failed start leaves
    // Enabled switched off there.
    platform::DWORD enabled = 1;
    ASSERT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kSettings, u"Enabled", &enabled),
              platform::S_OK);
    EXPECT_EQ(enabled, 0u);
    // COM was initialised once by the start and undone: this first initialisation counts as new.
    EXPECT_EQ(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED), platform::S_OK);
    // Balances the probe itself; otherwise the next round would find COM initialised and get
    // S_FALSE.
    platform::CoUninitialize();
  }
}

// Without its item window the home screen could never be stopped: the start fails before anything of
// the configuration is imported, and no host window is left.
TEST_F(TodayItemTest, NoItemWindowNoStart) {
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kDefaults, u"DefaultXML",
                                        u"<Plugins Order='' CPRFileName='fallback'/>"),
            platform::S_OK);
  // A handle that was once valid but whose window is gone, which is not the same as an empty
  // handle.
  const platform::HWND gone = platform::CreateWindowEx(0, u"TestDesktop", {}, 0, 0, 0, 0, 0, {}, {}, nullptr);
  platform::DestroyWindow(gone);
  platform::TODAYLISTITEM item;
  EXPECT_FALSE(InitializeTodayCustomItem(&item, gone));
  EXPECT_FALSE(item.hwndCustom);
  // An import of the default would have written fallback here, as in the test above.
  EXPECT_EQ(Read(kSettings, u"CPRFile"), u"<missing>");
  EXPECT_FALSE(platform::FindWindow(kHostWindowClass, {}));
  EXPECT_FALSE(platform::FindWindow(kItemWindowClass, {}));
  EXPECT_EQ(CShellInstance::Running(), nullptr);
  EXPECT_EQ(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED), platform::S_OK);
  platform::CoUninitialize();
}

TEST_F(TodayItemTest, NoBarHeightNoStart) {
  // The parent window is valid here; what is taken away is the bar height set in SetUp.
  platform::ClearShellMetrics();
  platform::TODAYLISTITEM item;
  EXPECT_FALSE(InitializeTodayCustomItem(&item, desktop_));
  EXPECT_FALSE(platform::GetWindow(desktop_, platform::GW_CHILD));
  EXPECT_EQ(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED), platform::S_OK);
  platform::CoUninitialize();
}

}  // namespace
}  // namespace home
