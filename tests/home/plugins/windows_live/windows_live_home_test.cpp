// The Windows Live plug-in on the real home screen: the sign-in page and the request it sends to the
// client's service, the four client pages that follow the published state, and the carrier's texts.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry/registry_helpers.h"
#include "platform/services/control.h"
#include "tests/home/plugins/photos/home_screen_fixture.h"

namespace home::testing {
namespace {

constexpr char16_t kLiveXml[] =
    u"<StaticPlugin Name='CWindowsLive' GUID='{AB650274-9A5A-458b-893F-6FB601437979}' LocName='Windows Live' "
    u"IconPaths='2218;2219'/>";
constexpr char16_t kConfig[] = u"Security\\Plaza\\CWindowsLive";
constexpr char16_t kService[] = u"Services\\Windows Live";
constexpr char16_t kProfile[] = u"Software\\Zerizozed\\Windows Live\\Profile";
constexpr char16_t kServiceName[] = u"LIV0:";

// Writes the settings common to the tests but does not start the home screen, so that each test
// can add its own registry values and service before calling Start.
class WindowsLiveHomeTest : public HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    // Requests are recorded outside the fixture, so they are reset on both sides of a test;
    // otherwise the request counts would include those of an earlier one.
    platform::ResetServices();
    SetString(kConfig, u"ServiceName", kServiceName);
    SetDword(kConfig, u"SignInIOCTL", 5);
    SetString(kConfig, u"SigninLaunch", u"livesignin.exe");
    SetString(kConfig, u"SigninParam", u"-first");
    SetString(kConfig, u"MessengerLaunch", u"livemessenger.exe");
  }
  void TearDown() override {
    // The home screen goes first, while the service it may use is still set up.
    HomeScreenTest::TearDown();
    platform::ResetServices();
  }

  static void SetString(std::u16string_view key, std::u16string_view name, std::u16string_view text) {
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, key, name, text), platform::S_OK);
  }
  static void SetDword(std::u16string_view key, std::u16string_view name, platform::DWORD value) {
    ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, key, name, value), platform::S_OK);
  }
  void Start() { StartHome(u"CWindowsLive", kLiveXml); }
};

TEST_F(WindowsLiveHomeTest, SigningInStartsTheServiceFirstWhenItIsStopped) {
  // FirstUse of 1 leaves the sign-in page alone; with 0 the tests below find the four client
  // pages.
  SetDword(kService, u"FirstUse", 1);
  // The service is stopped at first and counts as running once something has been launched for it,
  // so the request can be sent only after the sign-in program.
  platform::SetUpService(kServiceName, {.running = false, .running_after_start = true});
  Start();
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 1u);
  EXPECT_EQ(QaString(u"", u"Line1"), u"Sign in");

  Key("enter");
  // The launch is recorded as program, space, parameter, from SigninLaunch and SigninParam.
  EXPECT_EQ(LastLaunch(), u"livesignin.exe -first");
  const std::vector<platform::ServiceRequest> requests = platform::GetServiceRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].service, kServiceName);
  // The configured SignInIOCTL is only the function number. In a device control code it sits above
  // the two method bits, so 5 becomes 5 << 2 = 0x14, and the device type 0x0104 fills the upper 16
  // bits: 0x01040014.
  EXPECT_EQ(requests[0].code, 0x01040014u);
  EXPECT_EQ(requests[0].input, (std::vector<platform::BYTE>{0, 0, 0, 0}));

  // Running now: the request goes straight to it.
  Key("soft2");
  EXPECT_EQ(platform::GetServiceRequests().size(), 2u);
  // Still the one launch from before: a running service gets the request without the sign-in
  // program.
  EXPECT_EQ(phone_->TheLaunches().All().size(), 1u);
}

TEST_F(WindowsLiveHomeTest, AServiceThatTheSignInProgramDoesNotStartGetsNothing) {
  SetDword(kService, u"FirstUse", 1);
  // Here the launch does not bring the service up, so the program is started but no request
  // follows.
  platform::SetUpService(kServiceName, {.running = false, .running_after_start = false});
  Start();
  Key("enter");
  EXPECT_EQ(LastLaunch(), u"livesignin.exe -first");
  EXPECT_TRUE(platform::GetServiceRequests().empty());
}

TEST_F(WindowsLiveHomeTest, TheClientPagesFollowThePublishedState) {
  SetDword(kService, u"FirstUse", 0);
  SetDword(kProfile, u"Presence", 3);
  SetDword(u"Services\\Windows Live\\Plugins\\Contacts", u"ContactsOnlineCount", 4);
  SetDword(u"Services\\Windows Live\\Plugins\\Messaging\\IMCall", u"CallCount", 1);
  Start();
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 4u);
  // The two counts also cover both forms of the text: 4 takes the plural, 1 in the next line the
  // singular.
  EXPECT_EQ(QaString(u"", u"Line1"), u"4 contacts online");
  EXPECT_EQ(QaString(u"", u"Line2"), u"1 call");
  const std::u16string icon = QaString(u"", u"Line2IconName");
  EXPECT_TRUE(icon.ends_with(u"presence_busy.png"));
  Key("enter");
  // No parameter is configured for the messenger, so the recorded text ends with the separating
  // space.
  EXPECT_EQ(LastLaunch(), u"livemessenger.exe ");

  // Signed out: the counts give way to the signed-out text.
  SetDword(kProfile, u"Presence", 0);
  // Gives the registry change time to reach the plug-in; the snapshot has to be taken again after
  // that, as the old one holds the old lines.
  Wait(10);
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Line1"), u"Signed out");
  EXPECT_EQ(QaString(u"", u"Line2"), u"");

  // The change works in the other direction too: the running plug-in falls back from four pages to
  // the sign-in page.
  SetDword(kService, u"FirstUse", 1);
  Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 1u);
}

TEST_F(WindowsLiveHomeTest, CarrierTextsWinUnlessTheyAreNoCountFormat) {
  std::filesystem::create_directories(data_ / "Windows");
  // CarrierDll is a path on the device, so the module is copied below the directory that stands
  // for the device's root, and before Start.
  std::filesystem::copy_file(LIVE_CARRIER_MODULE, data_ / "Windows" / "carrier.dll");
  SetString(kConfig, u"CarrierDll", u"\\Windows\\carrier.dll");
  SetDword(kService, u"FirstUse", 0);
  // A presence other than 0, since signed out would replace the contact count that this test looks
  // at.
  SetDword(kProfile, u"Presence", 1);
  SetDword(u"Services\\Windows Live\\Plugins\\Contacts", u"ContactsOnlineCount", 2);
  Start();
  Snapshot();
  // "%s online" from the carrier would read a number as a text: the home screen's own format is used.
  EXPECT_EQ(QaString(u"", u"Line1"), u"2 contacts online");
  Key("right");
  Snapshot();
  // The next page does show the carrier's text, so refusing one text does not discard the rest of
  // the module.
  EXPECT_EQ(QaString(u"", u"Line1"), u"Search with Northwind");
}

TEST_F(WindowsLiveHomeTest, TheCarriersGifReplacesThePagePicturesItHolds) {
  std::filesystem::create_directories(data_ / "Windows");
  std::filesystem::copy_file(LIVE_CARRIER_MODULE, data_ / "Windows" / "carrier.dll");
  SetString(kConfig, u"CarrierDll", u"\\Windows\\carrier.dll");
  SetDword(kService, u"FirstUse", 0);
  Start();
  // Messenger, search, sync: the carrier has a picture for the sync page alone.
  const std::u16string expected[] = {u"FILE", u"FILE", u"DLL"};
  // The snapshot comes before the key, so the first kind belongs to the page shown at the start.
  // The last key press moves on to the fourth page, which is not checked.
  for (const std::u16string& kind : expected) {
    Snapshot();
    EXPECT_EQ(QaString(u"", u"PictureSourceType"), kind);
    Key("right");
  }
}

}  // namespace
}  // namespace home::testing
