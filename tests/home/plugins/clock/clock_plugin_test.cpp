/*
 * Runs the clock plug-in against an emulated phone: registry values, a settable wall clock, a
 * launch observer and a test frame that records the soft key text. The fixture writes settings and
 * state first, then loads a small form and hands it to the frame, and Load brings the plug-in out
 * of a real plug-in list. Tests change state by writing a value and calling Pump, then read the
 * form's texts, the frame or the recorded launches. The wallpaper and property tests skip the
 * plug-in and question the page data objects directly.
 */
#include "home/plugins/clock/clock_plugin.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/host/text.h"
#include "home/host/events/event_manager.h"
#include "home/host/util/display_style.h"
#include "home/plugins/plugin_list.h"
#include "include/home/errors.h"
#include "platform/base/system_time.h"
#include "platform/clock/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/home/plugins/test_frame.h"

namespace home {
namespace {

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;
using platform::S_OK;

// The last part, CClock, has to match the name Load writes to "Plugins".
constexpr char16_t kClockKey[] = u"Software\\Zerizozed\\Plaza\\CClock";
constexpr char16_t kDateTimeKey[] = u"System\\State\\DateTime";
constexpr char16_t kPhoneKey[] = u"System\\State\\Phone";

// The clock's expanded subtree with the text clock's elements, and its Slate row.
constexpr char kClockForm[] =
    "<Form>"
    "<Layer ID=\"ClockExpanded\" Width=\"240\" Height=\"200\">"
    "<Layer ID=\"Page\" Width=\"240\" Height=\"200\">"
    "<Text ID=\"Time\" FontSize=\"20\" Width=\"120\" Height=\"30\"/>"
    "<Text ID=\"AMPM\" FontSize=\"9\" Width=\"40\" Height=\"20\"/>"
    "</Layer>"
    "</Layer>"
    "<Layer ID=\"ClockCondensed\" Width=\"240\" Height=\"40\">"
    "<Layer ID=\"Page\" Width=\"240\" Height=\"40\">"
    "<Text ID=\"Text 1\" FontSize=\"9\" Width=\"200\" Height=\"20\"/>"
    "</Layer>"
    "</Layer>"
    "</Form>";

// A failed ASSERT here leaves only this helper: the test is marked as failed, but the caller
// carries on.
void SetString(platform::HKEY root, std::u16string_view key, std::u16string_view name, std::u16string_view value) {
  ASSERT_EQ(platform::RegistrySetString(root, key, name, value), S_OK);
}

void SetDword(platform::HKEY root, std::u16string_view key, std::u16string_view name, platform::DWORD value) {
  ASSERT_EQ(platform::RegistrySetDWORD(root, key, name, value), S_OK);
}

// Moves the wall clock on a fixed date. Watchers learn nothing from this alone, so a test that
// wants the clock to notice also writes "Time" and pumps.
void SetClock(int hour, int minute) {
  platform::SYSTEMTIME time{};
  time.wYear = 2024;
  time.wMonth = 5;
  time.wDay = 14;
  time.wHour = static_cast<platform::WORD>(hour);
  time.wMinute = static_cast<platform::WORD>(minute);
  ASSERT_TRUE(platform::SetWallTime(time));
}

class ClockPluginTest : public framework::testing::HostTest {
 protected:
  // The base fixture goes first because system_ comes from it. Registry values come before the
  // form and the event manager, so that whatever Load creates finds them in place.
  void SetUp() override {
    HostTest::SetUp();
    std::filesystem::create_directories(system_ / "Windows");
    // The source path is a macro the build has to define. Without options copy_file throws if the
    // target exists, so each test needs a fresh system folder.
    std::filesystem::copy_file(CLOCK_TAPRES_MODULE, system_ / "Windows" / "tapres.dll");
    SetString(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", u"DisplayStyle", u"Slate");
    SetString(HKEY_LOCAL_MACHINE, kClockKey, u"GUID", u"{892B90CB-9806-427e-8BED-F45C6A9E576B}");
    SetString(HKEY_LOCAL_MACHINE, kClockKey, u"LocName", u"Clock");
    SetString(HKEY_LOCAL_MACHINE, kClockKey, u"ICONPATHS", u"11;12");
    SetString(HKEY_LOCAL_MACHINE, kClockKey, u"SK2TEXT", u"Alarms");
    SetString(HKEY_LOCAL_MACHINE, kClockKey, u"SK2URL", u"alarms.exe;-list");
    for (const char16_t* image : {u"pzClock_alarm1", u"pzClock_alarm", u"pzClock_Wifi", u"pzClock_Background"}) {
      SetString(HKEY_LOCAL_MACHINE, std::u16string(kClockKey) + u"\\Images", image, u"21");
    }
    // The values the clock watches exist on a phone.
    SetDword(HKEY_LOCAL_MACHINE, kDateTimeKey, u"Time", 0);
    SetString(HKEY_LOCAL_MACHINE, kPhoneKey, u"Current Operator Name", u"Carrier");
    SetDword(HKEY_LOCAL_MACHINE, kPhoneKey, u"Active Call Count", 0);
    SetString(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Shell\\Phone", u"GroupBranding", u"");
    SetDword(HKEY_LOCAL_MACHINE, u"System\\State\\Hardware", u"WiFi", 0);
    SetString(HKEY_LOCAL_MACHINE, u"System\\State\\Connections\\Network", u"Descriptions", u"");
    SetString(HKEY_CURRENT_USER, u"System\\State\\Shell\\Alarms", u"Other", u"");
    // The twelve-hour form is why 15:07 is expected as "3:07" with "PM" in a text of its own.
    SetString(HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", u"h:mm:ss tt");
    // With no bias, local time equals UTC and the hour set is the hour shown.
    platform::SetTimeZoneBias(0);
    SetClock(15, 7);
    // The observer captures this fixture, so TearDown has to replace it before the fixture goes
    // away.
    platform::SetLaunchObserver([this](const platform::LaunchRecord& launch) { launches_.push_back(launch); });

    ASSERT_GE(LoadForm("clock.cpr", kClockForm), 0);
    frame_->form = form_.Get();
    ASSERT_EQ(events_->Create(platform::HWND()), S_OK);
  }

  // The plug-in goes first, while the event manager it was initialised with still works. A test
  // that released the plug-in itself, or never loaded one, leaves plugin_ null and skips that
  // step.
  void TearDown() override {
    if (plugin_) {
      static_cast<void>(plugin_->Uninitialize());
      plugin_.Reset();
    }
    events_->Shutdown();
    events_.Reset();
    platform::SetLaunchObserver({});
    HostTest::TearDown();
  }

  // Loads through the list as configured in the registry. plugin_ is filled only when exactly one
  // plug-in came out, so callers check it as well as the result. Its reference keeps the plug-in
  // usable after the list is destroyed.
  platform::HRESULT Load() {
    SetString(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", u"Plugins", u"CClock");
    CPluginList list;
    platform::RefPtr<CRegistryKey> settings = CRegistryKey::Create();
    EXPECT_EQ(settings->Open(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza"), S_OK);
    const platform::HRESULT hr = list.LoadPlugins(settings.Get(), frame_.Get(), events_.Get(), nullptr);
    if (list.Count() == 1) {
      EXPECT_EQ(list.GetAt(0, &plugin_), S_OK);
    }
    list.Destroy();
    return hr;
  }

  // Both layers of the form hold a child called "Page", so the search starts at ClockExpanded. A
  // text that isn't found fails the test and gives an empty string instead of a null dereference.
  std::u16string ExpandedText(std::u16string_view name) {
    framework::CControl* page = form_->FindDescendant(u"ClockExpanded")->FindDescendant(u"Page");
    auto* text = static_cast<framework::CText*>(page->FindChild(name, u"CText"));
    framework::CInlineString value;
    EXPECT_NE(text, nullptr);
    if (text) {
      EXPECT_EQ(text->GetText(&value), S_OK);
    }
    // Copied, because the view points into a local value.
    return std::u16string(value.View());
  }

  // Advancing by zero delivers what is already due without moving time on.
  static void Pump() { platform::AdvanceClock(0); }

  platform::RefPtr<testing::TestFrame> frame_ = platform::MakeRef<testing::TestFrame>();
  platform::RefPtr<CEventManager> events_ = CEventManager::New();
  platform::RefPtr<IPlugin> plugin_;
  std::vector<platform::LaunchRecord> launches_;
};

// One continuous story: each stage starts from the time, call count and launch list the stage
// before it left.
TEST_F(ClockPluginTest, TextClockFollowsTimeCallsAndPower) {
  ASSERT_EQ(Load(), S_OK);
  ASSERT_TRUE(plugin_);
  ASSERT_EQ(plugin_->OnHostEvent(HostEvent::kActivated, 0), S_OK);
  EXPECT_EQ(ExpandedText(u"Time"), u"3:07");
  EXPECT_EQ(ExpandedText(u"AMPM"), u"PM");
  EXPECT_EQ(frame_->soft_key2, u"Alarms");

  // A write of "Time" reaches the text clock through its watch.
  SetClock(15, 8);
  // The number written is only a trigger. The text comes from the wall clock set just before, so 1
  // leads to "3:08".
  SetDword(HKEY_LOCAL_MACHINE, kDateTimeKey, u"Time", 1);
  Pump();
  EXPECT_EQ(ExpandedText(u"Time"), u"3:08");

  // During a call soft key 2 opens the call in progress.
  SetDword(HKEY_LOCAL_MACHINE, kPhoneKey, u"Active Call Count", 1);
  Pump();
  EXPECT_EQ(frame_->soft_key2, u"Call in progress");
  ASSERT_EQ(plugin_->HandleCommand(PluginCommand::kSoftKey2), S_OK);
  ASSERT_EQ(launches_.size(), 1u);
  EXPECT_EQ(launches_[0].target, u":MSCPROG");
  SetDword(HKEY_LOCAL_MACHINE, kPhoneKey, u"Active Call Count", 0);
  Pump();
  ASSERT_EQ(plugin_->HandleCommand(PluginCommand::kSoftKey2), S_OK);
  ASSERT_EQ(launches_.size(), 2u);
  // SK2URL "alarms.exe;-list" is split at the semicolon into target and arguments. The show value
  // is compared with itself, which leaves it out of the check.
  EXPECT_EQ(launches_[1], (platform::LaunchRecord{u"alarms.exe", u"-list", launches_[1].show}));

  // While the user is idle nothing is watched; the display coming on shows the present time.
  const PowerRecord idle{kPowerStateUserIdle};
  // The record travels as an address inside the event argument, so it must live until the call
  // returns.
  ASSERT_EQ(plugin_->OnHostEvent(HostEvent::kPowerChanged, reinterpret_cast<HostEventArg>(&idle)), S_OK);
  SetClock(15, 10);
  SetDword(HKEY_LOCAL_MACHINE, kDateTimeKey, u"Time", 2);
  Pump();
  // Still the old text: the clock is at 15:10 and "Time" was written, but no watch passed it on.
  EXPECT_EQ(ExpandedText(u"Time"), u"3:08");
  const PowerRecord awake{kPowerStateOn | kPowerStateBacklightOn};
  ASSERT_EQ(plugin_->OnHostEvent(HostEvent::kPowerChanged, reinterpret_cast<HostEventArg>(&awake)), S_OK);
  // There is no Pump before this, so the power event itself refreshed the text.
  EXPECT_EQ(ExpandedText(u"Time"), u"3:10");

  // Select opens the clock application.
  ASSERT_EQ(plugin_->HandleCommand(PluginCommand::kAction), S_OK);
  ASSERT_EQ(launches_.size(), 3u);
  EXPECT_EQ(launches_[2].target, u":MSCLOCK");
  EXPECT_EQ(launches_[2].arguments, u"AppRunToHandleNotification");
}

// The GUIDs differ only in the case of one letter, 427e and 427E. The favourites flag is set
// throughout: under Slate the plug-in still loads, under Lumen its initialisation is refused.
TEST_F(ClockPluginTest, BothSpellingsOfTheGuidLoadAndTheFavouritesFlagCountsOnlyInLumen) {
  SetDword(HKEY_LOCAL_MACHINE, kClockKey, u"DisabledViaMyFaves", 1);
  SetString(HKEY_LOCAL_MACHINE, kClockKey, u"GUID", u"{892B90CB-9806-427E-8BED-F45C6A9E576B}");
  ASSERT_EQ(Load(), S_OK);
  ASSERT_TRUE(plugin_);
  EXPECT_EQ(plugin_->GetClassId(), kClockPluginId);
  ASSERT_EQ(plugin_->Uninitialize(), S_OK);
  plugin_.Reset();

  platform::RefPtr<IPlugin> clock;
  ASSERT_EQ(CPluginList::CreatePlugin(u"{892B90CB-9806-427e-8BED-F45C6A9E576B}", &clock), S_OK);
  SetString(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", u"DisplayStyle", u"lUMEN");
  // The style is cached, so the new value counts only after the cache is cleared. The odd capitals
  // show that case is ignored.
  ClearDisplayStyleCache();
  platform::RefPtr<CRegistryKey> key = CRegistryKey::Create();
  ASSERT_EQ(key->Open(HKEY_LOCAL_MACHINE, kClockKey), S_OK);
  EXPECT_EQ(clock->Initialize(frame_.Get(), events_.Get(), nullptr, key.Get()), E_PLUGIN_DISABLED);
  // Without a model, events and timers reach nothing.
  EXPECT_EQ(clock->OnHostEvent(HostEvent::kDeactivated, 0), S_OK);
  EXPECT_EQ(clock->Uninitialize(), S_OK);
  // Keeps the cached Lumen style from reaching later tests in the same process.
  ClearDisplayStyleCache();
}

TEST_F(ClockPluginTest, TheExpandedPageShowsTheWallpaperOfTheChosenBackground) {
  platform::RefPtr<CClockPageData> page = platform::MakeRef<CClockPageData>();
  ASSERT_EQ(page->Initialize(), S_OK);
  ImageRef image;
  // Preset to another kind, so that kNone proves the call wrote the result.
  image.kind = ImageKind::kModuleResource;
  ASSERT_EQ(page->GetPicture(&image), S_OK);
  EXPECT_EQ(image.kind, ImageKind::kNone);
  SetString(HKEY_CURRENT_USER, u"ControlPanel\\Home", u"CurBgImageName", u"");
  ASSERT_EQ(page->GetPicture(&image), S_OK);
  EXPECT_EQ(image.kind, ImageKind::kNone);

  // The system's copy for this screen (the fixture's is 240 x 346), named after the chosen picture's file.
  SetString(HKEY_CURRENT_USER, u"ControlPanel\\Home", u"CurBgImageName", u"\\My Documents\\Lake.jpg");
  ASSERT_EQ(page->GetImage(PropertyId::kPicture, &image), S_OK);
  // Made of a fixed prefix, the screen's width and height, and the last part of the chosen path:
  // 240, 346 and "Lake.jpg".
  const std::u16string expected = u"\\Windows\\stwater_240_346_Lake.jpg";
  EXPECT_EQ(image.kind, ImageKind::kFile);
  ASSERT_NE(image.path, nullptr);
  EXPECT_EQ(std::u16string_view(image.path), expected);
  EXPECT_EQ(page->GetString(PropertyId::kPicture), expected);
  // A name that names no file gives no wallpaper, and the page keeps what it showed.
  SetString(HKEY_CURRENT_USER, u"ControlPanel\\Home", u"CurBgImageName", u"\\My Documents\\");
  // The path ends in a backslash, so nothing is left for the file name. The caller's image is
  // emptied while the page's own string stays.
  EXPECT_TRUE(platform::Failed(page->GetPicture(&image)));
  EXPECT_EQ(image.kind, ImageKind::kNone);
  EXPECT_EQ(page->GetString(PropertyId::kPicture), expected);
}

}  // namespace
}  // namespace home

namespace home {
namespace {

// Numbers start at 1, and those just outside the bound range, such as text 0, text 6 and image 5,
// give kNone.
TEST(ClockPageTest, CondensedElementsBindTheClockTextsAndImagesOnly) {
  platform::RefPtr<CClockCondensedPageData> page = platform::MakeRef<CClockCondensedPageData>();
  struct Case {
    ElementKind element;
    int number;
    PropertyId id;
  };
  for (const Case& c :
       {Case{ElementKind::kText, 1, PropertyId::kTitle}, Case{ElementKind::kText, 2, kClockTimeText},
        Case{ElementKind::kText, 5, kClockShortDate}, Case{ElementKind::kText, 6, PropertyId::kNone},
        Case{ElementKind::kImage, 1, kClockAlarmImage}, Case{ElementKind::kImage, 4, kClockSpareImage},
        Case{ElementKind::kImage, 5, PropertyId::kNone}, Case{ElementKind::kText, 0, PropertyId::kNone}}) {
    EXPECT_EQ(page->GetPropertyId(ViewKind::kCondensed, false, c.number, c.element), c.id) << c.number;
    // Asked again with the other view kind and flag, which must make no difference to the answer.
    EXPECT_EQ(page->GetPropertyId(ViewKind::kExpanded, true, c.number, c.element), c.id) << c.number;
  }
}

}  // namespace
}  // namespace home
