/*
 * Runs the home screen on a simulated phone and lets a test drive it and look at the result.
 * StartHome writes the default settings, boots the phone and creates the Today item in its
 * desktop; Key and Wait then move things along on a manual clock. Results come back through the
 * registry: Snapshot asks the event window to publish its state, and QaDword and QaString read
 * what was published last, so a test takes a new snapshot after each change. Key, Wait and
 * LastLaunch use the phone and need StartHome first.
 */
#include "tests/home/plugins/photos/home_screen_fixture.h"

#include <array>

#include "home/host/events/event_manager.h"
#include "home/host/today_item.h"
#include "home/host/util/settings_keys.h"
#include "platform/clock/control.h"
#include "platform/files/control.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"
#include "platform/xml/control.h"

namespace home::testing {
namespace {

// QaString appends its sub-key directly to this path, so a sub-key brings its own leading
// backslash, as in `\Condensed`.
constexpr char16_t kQaKey[] = u"Software\\Zerizozed\\Plaza\\QA\\0";

// Looks only at direct children of top-level windows with the host class, and returns the first
// match. With no home screen running the result is an empty handle.
platform::HWND EventWindow() {
  std::array<char16_t, 64> name{};
  for (platform::HWND host = platform::GetWindow(platform::GetDesktopWindow(), platform::GW_CHILD); host;
       host = platform::GetWindow(host, platform::GW_HWNDNEXT)) {
    if (platform::GetClassName(host, name) == 0 || std::u16string_view(name.data()) != kHostWindowClass) {
      continue;
    }
    for (platform::HWND child = platform::GetWindow(host, platform::GW_CHILD); child;
         child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
      if (platform::GetClassName(child, name) > 0 && std::u16string_view(name.data()) == kEventWindowClass) {
        return child;
      }
    }
  }
  return {};
}

}  // namespace

void HomeScreenTest::SetUp() {
  DeviceFixture::SetUp();
  // The store is closed here and again in TearDown, so no open store is carried from one test to
  // the next.
  platform::CloseRegistryStore();
  platform::SelectManualClock();
  static_cast<void>(platform::RegisterXmlClasses());
  LayBuiltSystemFiles("Windows");
}

void HomeScreenTest::TearDown() {
  // The item's window has to go while the phone still exists, because StopHome does nothing
  // without one and settles it afterwards.
  StopHome();
  phone_.reset();
  platform::CloseRegistryStore();
  DeviceFixture::TearDown();
}

void HomeScreenTest::SetDefault(std::u16string_view sub_key, std::u16string_view name, std::u16string_view text) {
  // A failed ASSERT returns from this helper alone; the calling test carries on.
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE,
                                        std::u16string(kDefaultSettingsKey) + std::u16string(sub_key), name, text),
            platform::S_OK);
}

void HomeScreenTest::StartHome(std::u16string_view plugin_name, std::u16string_view plugin_xml, bool settle) {
  // The name lands inside a single-quoted attribute, so it cannot contain a single quote. The
  // settings are written before the boot so that they are in place when the shell and the item
  // start.
  SetDefault(u"", u"DefaultXML",
             u"<Plugins Order='" + std::u16string(plugin_name) + u"' CPRFileName='slate'>" +
                 std::u16string(plugin_xml) + u"</Plugins>");
  // The home screen takes the shell's first soft key over with its own.
  SetDefault(u"", u"SK1TEXT", u"Start");
  SetDefault(u"", u"SK1URL", u":MSSTARTMENU");
  simulator::PhoneSetup setup;
  setup.style = simulator::Style::kSlate;
  setup.mode = {simulator::kSmallScreenShort, simulator::kSmallScreenLong, simulator::kBaseDpi};
  phone_ = std::make_unique<simulator::Phone>(setup);
  ASSERT_EQ(phone_->Boot(), platform::S_OK);
  platform::TODAYLISTITEM item;
  item_ = InitializeTodayCustomItem(&item, phone_->TheShell().Desktop());
  ASSERT_TRUE(item_);
  if (settle) {
    Wait(10);
  }
}

void HomeScreenTest::StopHome() {
  if (item_ && phone_) {
    platform::DestroyWindow(item_);
    // Clearing the handle makes a second call do nothing, so TearDown can follow a test that has
    // already stopped the home screen.
    item_ = platform::HWND();
    phone_->Settle();
  }
}

void HomeScreenTest::Key(const char* name) {
  const std::optional<simulator::PhoneKey> key = simulator::PhoneKeyFromName(name);
  ASSERT_TRUE(key);
  phone_->KeyDown(*key);
  phone_->KeyUp(*key);
  // These 100 ms count towards timings in a test: Key("right") and then Wait(80) looks at the
  // screen 180 ms after the press.
  Wait(100);
}

void HomeScreenTest::Wait(platform::DWORD milliseconds) {
  // File changes are delivered before the clock moves, so a quiet period counts from the moment of
  // the call: with 2000 ms, Wait(1990) shows no rescan yet and a further Wait(10) does.
  platform::SettleFileChanges();
  phone_->Wait(milliseconds);
  phone_->Settle();
}

void HomeScreenTest::Snapshot() {
  // SendMessage returns only after the window has handled the message, so values can be read
  // straight away.
  platform::SendMessage(EventWindow(), MSG_PUBLISH_QA_STATE, 0, 0);
}

platform::DWORD HomeScreenTest::QaDword(std::u16string_view name) {
  // Stays in place when the read fails, so a missing value is not mistaken for a count of 0.
  platform::DWORD value = 0xFFFFFFFF;
  EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kQaKey, name, &value), platform::S_OK)
      << "no value";
  return value;
}

std::u16string HomeScreenTest::QaString(std::u16string_view sub_key, std::u16string_view name) {
  std::array<char16_t, 260> text{};
  const std::u16string key = std::u16string(kQaKey) + std::u16string(sub_key);
  EXPECT_EQ(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, key, name, text), platform::S_OK);
  return text.data();
}

std::u16string HomeScreenTest::Text(platform::UINT id) {
  // Loaded on the first call and kept for later ones; as a data file it supplies strings without
  // running any of its code.
  if (!resources_) {
    resources_ = platform::LoadLibraryEx(u"atriumres.dll", platform::LOAD_LIBRARY_AS_DATAFILE);
  }
  std::array<char16_t, 260> text{};
  EXPECT_GT(platform::LoadString(resources_, id, text), 0) << id;
  return text.data();
}

std::u16string HomeScreenTest::LastLaunch() const {
  const std::vector<simulator::Launch>& launches = phone_->TheLaunches().All();
  if (launches.empty()) {
    return {};
  }
  // The space is added even when there are no arguments, so an expected text then ends in a space.
  return launches.back().target + u" " + launches.back().arguments;
}

}  // namespace home::testing
