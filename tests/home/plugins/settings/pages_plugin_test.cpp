/*
 * Drives the settings and operator plug-ins from registry values to what they save and show. A
 * test writes a plug-in and its pages under the Plaza key, Load() makes the plug-in through a
 * CPluginList, and host events or registry changes then act on it. Results are read back from the
 * state it saves under the "Saved" key or from the text controls of a small form, which the
 * plug-in reaches through TestFrame. The status page test skips the plug-in and makes its pages
 * straight from their keys.
 */
#include "home/plugins/settings/pages_plugin.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/host/text.h"
#include "home/host/events/event_manager.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/plugin_list.h"
#include "home/plugins/settings/settings_pages.h"
#include "include/home/errors.h"
#include "platform/clock/control.h"
#include "platform/power/control.h"
#include "platform/registry/registry_helpers.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/home/plugins/test_frame.h"

namespace home {
namespace {

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;
using platform::S_OK;

constexpr char16_t kPlaza[] = u"Software\\Zerizozed\\Plaza";
// The mixed letter case of these page GUIDs matters, because a page type is matched letter for
// letter.
constexpr char16_t kProfilePage[] = u"{D51A48AA-1F22-4aee-A4D1-B215C504550D}";
constexpr char16_t kBluetoothPage[] = u"{9AD79DC7-64CC-473f-BB25-D96E327568B7}";
constexpr char16_t kSimplePage[] = u"{4B998C14-3801-4a8e-9B20-5DFE58B19C39}";
constexpr char16_t kGenericPage[] = u"{2F710F22-9F19-43fa-8F35-9927D246B078}";
constexpr char16_t kRingtonePage[] = u"{74D7FEB8-0DA7-485a-AB4F-4D12E6338758}";
constexpr char16_t kBackgroundPage[] = u"{D3303B00-DB12-4bbb-A0CD-D5DAD41E2DFC}";
constexpr char16_t kBatteryPage[] = u"{634CA962-22D8-4671-BBC7-BAC47148A4B6}";

// The expanded and condensed subtrees of the three plug-ins.
constexpr char kPagesForm[] =
    "<Form>"
    "<Layer ID=\"SettingsExpanded\" Width=\"240\" Height=\"100\"><Layer ID=\"Page\" Width=\"240\" Height=\"100\">"
    "<Text ID=\"Text 1\" FontSize=\"9\" Width=\"200\" Height=\"20\"/>"
    "<Layer ID=\"TextPanel\" Width=\"240\" Height=\"40\"><Text ID=\"Text 2\" FontSize=\"9\" Width=\"200\" "
    "Height=\"20\"/></Layer></Layer></Layer>"
    "<Layer ID=\"SettingsCondensed\" Width=\"240\" Height=\"40\"><Layer ID=\"Page\" Width=\"240\" Height=\"40\">"
    "<Text ID=\"Text 1\" FontSize=\"9\" Width=\"200\" Height=\"20\"/></Layer></Layer>"
    "<Layer ID=\"OperatorServicesExpanded\" Width=\"240\" Height=\"100\"><Layer ID=\"Page\" Width=\"240\" "
    "Height=\"100\"/></Layer>"
    "<Layer ID=\"OperatorServicesCondensed\" Width=\"240\" Height=\"40\"><Layer ID=\"Page\" Width=\"240\" "
    "Height=\"40\"/></Layer>"
    "</Form>";

// A failed ASSERT leaves only this helper. The test that called it is marked as failed but runs
// on.
void SetString(platform::HKEY root, std::u16string_view key, std::u16string_view name, std::u16string_view value) {
  ASSERT_EQ(platform::RegistrySetString(root, key, name, value), S_OK);
}

void SetDword(platform::HKEY root, std::u16string_view key, std::u16string_view name, platform::DWORD value) {
  ASSERT_EQ(platform::RegistrySetDWORD(root, key, name, value), S_OK);
}

constexpr platform::BYTE kFullBattery = 100;

// Holds what a plug-in needs around it: a form, a frame that looks controls up in that form, an
// event manager and the registry values. At most one plug-in is held at a time, in plugin_.
class PagesPluginTest : public framework::testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    std::filesystem::create_directories(system_ / "Windows");
    // Without options copy_file throws when the target exists, so system_ must not hold this
    // module yet.
    std::filesystem::copy_file(SETTINGS_ATRIUMRES_MODULE, system_ / "Windows" / "atriumres.dll");
    SetString(HKEY_LOCAL_MACHINE, kPlaza, u"DisplayStyle", u"Slate");
    // The values the settings model watches exist on a phone.
    SetDword(HKEY_LOCAL_MACHINE, u"System\\State\\Hardware", u"WiFi", 0);
    SetString(HKEY_LOCAL_MACHINE, u"System\\State\\Connections\\Network", u"Descriptions", u"");
    SetString(HKEY_CURRENT_USER, u"System\\State", u"Other", u"");
    SetString(HKEY_CURRENT_USER, u"ControlPanel\\Home", u"CurBgImageName", u"");
    SetString(HKEY_CURRENT_USER, u"ControlPanel\\Sounds\\RingTone0", u"Sound", u"");
    SetDword(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Clock\\0", u"AlarmDays", 0);
    ASSERT_GE(LoadForm("pages.cpr", kPagesForm), 0);
    // The frame keeps a plain pointer; form_ remains the owner.
    frame_->form = form_.Get();
    ASSERT_EQ(events_->Create(platform::HWND()), S_OK);
  }

  void TearDown() override {
    // plugin_ is null in tests that make only pages, and after a load that failed. A loaded
    // plug-in is uninitialized and released first, while the event manager and the frame it was
    // loaded with still exist.
    if (plugin_) {
      static_cast<void>(plugin_->Uninitialize());
      plugin_.Reset();
    }
    events_->Shutdown();
    events_.Reset();
    FreeResourceModule();
    // The battery level is not a registry value, so it is put back by hand for the tests that
    // follow.
    platform::SetBatteryLevel(kFullBattery);
    HostTest::TearDown();
  }

  // Key(u"Settings", u"Profile") gives Software\Zerizozed\Plaza\Settings\Profile; without a page
  // the result stops at the plug-in's own key.
  static std::u16string Key(std::u16string_view plugin, std::u16string_view page = {}) {
    std::u16string key = std::u16string(kPlaza) + u"\\" + std::u16string(plugin);
    return page.empty() ? key : key + u"\\" + std::u16string(page);
  }

  // Overwrites the same four values on each call, so a test can call it again to undo an earlier
  // change, such as an icon list cut down to one. `pages` is a list of sub key names split by
  // semicolons; the sub keys themselves come from WritePage.
  static void WritePlugin(std::u16string_view name, std::u16string_view guid, std::u16string_view pages) {
    SetString(HKEY_LOCAL_MACHINE, Key(name), u"GUID", guid);
    SetString(HKEY_LOCAL_MACHINE, Key(name), u"LocName", name);
    SetString(HKEY_LOCAL_MACHINE, Key(name), u"ICONPATHS", u"11;12");
    SetString(HKEY_LOCAL_MACHINE, Key(name), u"Pages", pages);
  }

  // Fills each text field with the page's own name. A page that shows something else in TEXT2 has
  // therefore worked it out and not copied the stored value.
  static void WritePage(std::u16string_view plugin, std::u16string_view page, std::u16string_view guid,
                        std::u16string_view pictures = u"p.png") {
    const std::u16string key = Key(plugin, page);
    SetString(HKEY_LOCAL_MACHINE, key, u"GUID", guid);
    for (const char16_t* field : {u"TITLETEXT", u"TEXT1", u"TEXT2", u"SK2TEXT", u"ACTIONURL", u"SK2URL"}) {
      SetString(HKEY_LOCAL_MACHINE, key, field, page);
    }
    SetString(HKEY_LOCAL_MACHINE, key, u"PICTURES", pictures);
  }

  // Names a single plug-in in the list, which is why index 0 is the one asked for. An error from
  // loading or from the look-up goes back to the caller, so tests can call this repeatedly and
  // expect some calls to fail.
  platform::HRESULT Load(std::u16string_view name) {
    SetString(HKEY_LOCAL_MACHINE, kPlaza, u"Plugins", name);
    CPluginList list;
    platform::RefPtr<CRegistryKey> settings = CRegistryKey::Create();
    EXPECT_EQ(settings->Open(HKEY_LOCAL_MACHINE, kPlaza), S_OK);
    RETURN_IF_FAILED(list.LoadPlugins(settings.Get(), frame_.Get(), events_.Get(), nullptr));
    // plugin_ takes its own reference, so the plug-in outlives the list that is destroyed next.
    const platform::HRESULT hr = list.GetAt(0, &plugin_);
    list.Destroy();
    return hr;
  }

  // The plug-in's saved page count, the condensed page's title among them.
  platform::DWORD SavedPageCount() {
    platform::HKEY key;
    EXPECT_EQ(platform::RegCreateKeyEx(HKEY_LOCAL_MACHINE, u"Saved", 0, platform::KEY_ALL_ACCESS, &key, nullptr),
              platform::ERROR_SUCCESS);
    // Saving is a side effect the tests rely on: Saved() reads the same key and sees only what the
    // latest call of SavedPageCount() left there.
    EXPECT_EQ(plugin_->SaveState(key), S_OK);
    platform::RegCloseKey(key);
    platform::DWORD count = 0;
    EXPECT_EQ(platform::RegistryGetDWORD(HKEY_LOCAL_MACHINE, u"Saved", u"PageCount", &count), S_OK);
    return count;
  }

  // The page of the settings plug-in's sub key `name`, made as the model makes it.
  static platform::RefPtr<CRegistryPageData> MakePage(std::u16string_view name) {
    platform::RefPtr<CRegistryKey> key = CRegistryKey::Create();
    EXPECT_EQ(key->Open(HKEY_LOCAL_MACHINE, Key(u"Settings", name)), S_OK);
    platform::RefPtr<CRegistryPageData> page;
    // A failure is recorded but the null page is still returned, so callers have to check it
    // before use.
    EXPECT_EQ(CreatePageFromKey(key.Get(), &page), S_OK);
    return page;
  }

  // The second line of the page view on screen: "Page" or its clone, "TransitionPage".
  std::u16string ExpandedLine2() {
    framework::CControl* page = form_->FindDescendant(u"SettingsExpanded.Page");
    // A visibility of zero means the clone has taken over the screen, so the line is looked up
    // there instead.
    if (page && page->GetVisibility() == 0.0F) {
      page = form_->FindDescendant(u"SettingsExpanded.TransitionPage");
    }
    // The cast relies on kPagesForm declaring "Text 2" as a Text element. Only the expanded
    // settings layer has one.
    auto* line = page ? static_cast<framework::CText*>(page->FindDescendant(u"TextPanel.Text 2")) : nullptr;
    framework::CInlineString text;
    EXPECT_NE(line, nullptr);
    if (line) {
      EXPECT_EQ(line->GetText(&text), S_OK);
    }
    // Stays empty when the line was not found, so the caller's comparison fails as well and
    // nothing is dereferenced.
    return std::u16string(text.View());
  }

  static std::u16string Saved(std::u16string_view value) {
    std::array<char16_t, 80> text{};
    EXPECT_EQ(platform::RegistryGetString(HKEY_LOCAL_MACHINE, u"Saved", value, text), S_OK);
    return text.data();
  }

  // Members are destroyed in reverse order, so a plug-in reference still held would go before the
  // event manager and the frame.
  platform::RefPtr<testing::TestFrame> frame_ = platform::MakeRef<testing::TestFrame>();
  platform::RefPtr<CEventManager> events_ = CEventManager::New();
  platform::RefPtr<IPlugin> plugin_;
};

TEST_F(PagesPluginTest, SettingsLeaveOutPagesThatCannotBeMadeAndFollowTheProfile) {
  // Six names, one of them empty, leave two pages: Profile and Simple. Missing has no key, the
  // empty name is passed over, Bluetooth is held back by the device flag below, and Lower has a
  // GUID in the wrong case.
  WritePlugin(u"Settings", u"{1DE8DD6B-D74D-4d2e-A8C3-72439F2B8402}", u"Profile;Missing;;Bluetooth;Simple;Lower");
  WritePage(u"Settings", u"Profile", kProfilePage, u"a.png;b.png");
  WritePage(u"Settings", u"Bluetooth", kBluetoothPage);
  // Zero keeps the Bluetooth page out even though its key is complete.
  SetDword(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza\\CWelcomeCenter\\Page5", u"IsBTDevicePresent", 0);
  WritePage(u"Settings", u"Simple", kSimplePage);
  // A page GUID in another case than the table's names no page type.
  WritePage(u"Settings", u"Lower", u"{4b998c14-3801-4a8e-9b20-5dfe58b19c39}");
  ASSERT_EQ(Load(u"Settings"), S_OK);
  EXPECT_EQ(SavedPageCount(), 2u);

  // The profile page: its picture follows the active profile; its line is the profile's name.
  ASSERT_EQ(plugin_->OnHostEvent(HostEvent::kActivated, 0), S_OK);
  // Reads the save made by SavedPageCount() above. The page has the pictures "a.png;b.png" and no
  // active profile is set, which picks the second.
  EXPECT_EQ(Saved(u"PictureName"), u"b.png");
  // The first entry of the "11;12" that WritePlugin stores.
  EXPECT_EQ(Saved(u"IconName"), u"11");
  SetString(HKEY_CURRENT_USER, u"ControlPanel\\Profiles", u"ActiveProfile", u"SILENT");
  // Called for its save as much as for the count: without it Saved() would still give the picture
  // from before the change to SILENT, which picks the first of the two.
  EXPECT_EQ(SavedPageCount(), 2u);
  EXPECT_EQ(Saved(u"PictureName"), u"a.png");

  // The row's title names the profile, the stand-in while there is none; a change re-publishes it.
  auto* title = static_cast<framework::CText*>(form_->FindDescendant(u"SettingsCondensed.Page.Text 1"));
  ASSERT_EQ(plugin_->OnHostEvent(HostEvent::kRefreshCondensed, 0), S_OK);
  framework::CInlineString text;
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(title->GetText(&text), S_OK);
  EXPECT_EQ(text.View(), u"Settings: Normal");
  SetString(HKEY_CURRENT_USER, u"System\\State", u"Profile", u"Meeting");
  // No host event is sent here. The registry write and two clock steps of zero length have to be
  // enough to change the title.
  platform::AdvanceClock(0);
  platform::AdvanceClock(0);
  ASSERT_EQ(title->GetText(&text), S_OK);
  EXPECT_EQ(text.View(), u"Settings: Meeting");
}

TEST_F(PagesPluginTest, LinkPluginsNeedTwoIconsAndAPage) {
  // "Gone" never gets a sub key, so the plug-in ends up without a page and the load fails.
  WritePlugin(u"OperatorServices", u"{C5A51777-B837-447d-8947-FAF3FF9D570B}", u"Gone");
  EXPECT_EQ(Load(u"OperatorServices"), platform::E_POINTER);

  // One page of 21 names: only the first 20 are read.
  std::u16string names;
  for (int i = 0; i < 20; ++i) {
    names += u"Gone;";
  }
  WritePlugin(u"OperatorServices", u"{C5A51777-B837-447d-8947-FAF3FF9D570B}", names + u"Link");
  WritePage(u"OperatorServices", u"Link", kGenericPage);
  // Link has a complete page and fails only by its place as name 21; as the second name in the
  // list below it loads.
  EXPECT_EQ(Load(u"OperatorServices"), platform::E_POINTER);

  WritePlugin(u"OperatorServices", u"{C5A51777-B837-447d-8947-FAF3FF9D570B}", u"Gone;Link");
  // The page list is good by now, so the single icon is the only reason for the next failure.
  SetString(HKEY_LOCAL_MACHINE, Key(u"OperatorServices"), u"ICONPATHS", u"11");
  EXPECT_EQ(Load(u"OperatorServices"), platform::E_POINTER);
  SetString(HKEY_LOCAL_MACHINE, Key(u"OperatorServices"), u"ICONPATHS", u"11;12");
  SetString(HKEY_LOCAL_MACHINE, Key(u"OperatorServices"), u"CONDENSEDTITLE", u"Operator");
  ASSERT_EQ(Load(u"OperatorServices"), S_OK);
  // Gone is dropped without failing the load, which leaves Link as the one page.
  EXPECT_EQ(SavedPageCount(), 1u);
  EXPECT_EQ(plugin_->GetClassId(), kOperatorServicesPluginId);
}

TEST_F(PagesPluginTest, StatusPagesShowTheRingToneTheBackgroundAndTheChargeAtEachRead) {
  WritePage(u"Settings", u"Ringtone", kRingtonePage);
  WritePage(u"Settings", u"Background", kBackgroundPage);
  // The battery page's key also holds the words its line puts before the charge, as TEXT2.
  WritePage(u"Settings", u"Battery", kBatteryPage);
  SetString(HKEY_LOCAL_MACHINE, kBatterySettingsKey, u"TEXT2", u"Charge");
  platform::RefPtr<CRegistryPageData> ringtone = MakePage(u"Ringtone");
  platform::RefPtr<CRegistryPageData> background = MakePage(u"Background");
  platform::RefPtr<CRegistryPageData> battery = MakePage(u"Battery");
  // MakePage returns null on failure, and each of the three is dereferenced below.
  ASSERT_TRUE(ringtone && background && battery);
  EXPECT_EQ(ringtone->GetKind(), kRingtonePageKind);
  EXPECT_EQ(background->GetKind(), kBackgroundPageKind);
  EXPECT_EQ(battery->GetKind(), kPlainPage);
  // Silence and no background: empty lines, whatever TEXT2 the page keys hold.
  EXPECT_EQ(ringtone->GetText2(), u"");
  EXPECT_EQ(background->GetText2(), u"");

  // The ring tone's name shows only while its file is there to ring.
  SetString(HKEY_CURRENT_USER, u"ControlPanel\\Sounds\\RingTone0", u"Sound", u"\\My Documents\\Morning Bell.wav");
  EXPECT_EQ(ringtone->GetText2(), u"");
  Put(data_, "My Documents/Morning Bell.wav", "RIFF");
  // Folder and extension are cut off: "\My Documents\Morning Bell.wav" becomes "Morning Bell". The
  // page object is the one made before the file existed, so the text is worked out at each read.
  EXPECT_EQ(ringtone->GetText2(), u"Morning Bell");
  // With the whole key gone, the page falls back to the empty line it shows for silence.
  ASSERT_EQ(platform::RegDeleteKey(HKEY_CURRENT_USER, u"ControlPanel\\Sounds\\RingTone0"), platform::ERROR_SUCCESS);
  EXPECT_EQ(ringtone->GetText2(), u"");

  // Unlike the ring tone, the background is named although this test puts no such picture on the
  // device.
  SetString(HKEY_CURRENT_USER, u"ControlPanel\\Home", u"CurBgImageName", u"\\My Documents\\My Pictures\\Lake.jpg");
  EXPECT_EQ(background->GetText2(), u"Lake");

  // The charge in the configured words; a reading above full, or none, shows the stand-in.
  struct Case {
    platform::BYTE level;
    std::u16string_view line;
  };
  for (const Case& c :
       {Case{37, u"Charge 37%"}, Case{0, u"Charge 0%"}, Case{100, u"Charge 100%"}, Case{101, u"Charge not measured"},
        Case{platform::BATTERY_PERCENTAGE_UNKNOWN, u"Charge not measured"}}) {
    platform::SetBatteryLevel(c.level);
    // The level is widened to int because a BYTE would be printed as a character.
    EXPECT_EQ(battery->GetText2(), c.line) << int{c.level};
  }
  // The words are read when the page loads; a page loaded without them shows the charge alone.
  platform::HKEY key;
  ASSERT_EQ(platform::RegOpenKeyEx(HKEY_LOCAL_MACHINE, kBatterySettingsKey, platform::KEY_ALL_ACCESS, &key),
            platform::ERROR_SUCCESS);
  EXPECT_EQ(platform::RegDeleteValue(key, u"TEXT2"), platform::ERROR_SUCCESS);
  platform::RegCloseKey(key);
  platform::SetBatteryLevel(37);
  EXPECT_EQ(battery->GetText2(), u"Charge 37%");
  // The space before the number is part of the charge text, so it stays when there are no words in
  // front of it.
  EXPECT_EQ(MakePage(u"Battery")->GetText2(), u" 37%");
}

TEST_F(PagesPluginTest, AChangeOfBackgroundRedrawsTheBackgroundPageOnScreen) {
  // Background is listed first and is the page on screen after activation.
  WritePlugin(u"Settings", u"{1DE8DD6B-D74D-4d2e-A8C3-72439F2B8402}", u"Background;Battery");
  WritePage(u"Settings", u"Background", kBackgroundPage);
  WritePage(u"Settings", u"Battery", kBatteryPage);
  SetString(HKEY_CURRENT_USER, u"ControlPanel\\Home", u"CurBgImageName", u"\\Windows\\Dunes.png");
  ASSERT_EQ(Load(u"Settings"), S_OK);
  ASSERT_EQ(plugin_->OnHostEvent(HostEvent::kActivated, 0), S_OK);
  EXPECT_EQ(ExpandedLine2(), u"Dunes");

  SetString(HKEY_CURRENT_USER, u"ControlPanel\\Home", u"CurBgImageName", u"\\Windows\\Forest.png");
  platform::AdvanceClock(0);
  platform::AdvanceClock(0);
  // The redraw may leave either the page or its clone visible; ExpandedLine2() reads whichever one
  // is showing.
  EXPECT_EQ(ExpandedLine2(), u"Forest");
}

}  // namespace
}  // namespace home
