/*
 * Checks the registry and resource look-ups behind the messaging plug-ins: strings of a mail
 * service, override switches, the ability to send texts, and the picture for a kind of phone
 * number. Each test writes the values that a routine reads, calls it and compares the result,
 * mostly from tables of cases. TearDown removes the keys, so the tests can count on missing values
 * at their start.
 */
#include "home/plugins/system/messaging_routines.h"

#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "home/plugins/system/zone_pictures.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "platform/phone/mail_application.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell_state.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

using platform::HKEY_LOCAL_MACHINE;
using platform::S_OK;

class MessagingRoutinesTest : public platform::DeviceFixture {
 protected:
  void TearDown() override {
    for (const char16_t* key : {u"System", u"Software"}) {
      // The result is ignored, because a test need not have created both keys.
      platform::RegDeleteKey(HKEY_LOCAL_MACHINE, key);
    }
    DeviceFixture::TearDown();
  }
};

TEST_F(MessagingRoutinesTest, InboxServiceStringsAreTakenOnlyWhenTheyHoldText) {
  const std::u16string key = std::u16string(platform::kMailServicesKey) + u"\\Work";
  ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, key, u"FriendlyName", u"Office mail"), S_OK);
  ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, key, u"Empty", u""), S_OK);
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, key, u"Number", 7), S_OK);
  // Success and text are separate answers. An empty string and a number both succeed yet leave
  // `text` unset, while a missing value or service fails.
  struct Case {
    const char16_t* service;
    const char16_t* value;
    bool succeeds;
    std::optional<std::u16string> text;
  };
  const Case cases[] = {
      {u"Work", u"FriendlyName", true, u"Office mail"}, {u"Work", u"Empty", true, std::nullopt},
      {u"Work", u"Number", true, std::nullopt},         {u"Work", u"Missing", false, std::nullopt},
      {u"Home", u"FriendlyName", false, std::nullopt},
  };
  for (const Case& c : cases) {
    // Narrowing each char16_t to char keeps the name intact because the value names are plain
    // ASCII.
    SCOPED_TRACE(std::string(c.value, c.value + std::u16string_view(c.value).size()));
    // Made anew for each case, so a text left by an earlier one can't hide a call that sets
    // nothing.
    std::optional<std::u16string> text;
    EXPECT_EQ(platform::Succeeded(ReadRegistryStringAlloc(c.service, c.value, &text)), c.succeeds);
    EXPECT_EQ(text, c.text);
  }
  std::optional<std::u16string> text;
  // A service name of 300 characters is refused as an argument and not reported as a missing key.
  EXPECT_EQ(ReadRegistryStringAlloc(std::u16string(300, u'x'), u"FriendlyName", &text), platform::E_INVALIDARG);
}

TEST_F(MessagingRoutinesTest, SwitchesAndAbilities) {
  EXPECT_FALSE(IsSmsMmsOverridden());
  EXPECT_FALSE(IsEmailOverridden());
  EXPECT_FALSE(IsSmsAvailable()) << "a shell without the value offers no texts";
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", u"EmailOverride", 1), S_OK);
  EXPECT_TRUE(IsEmailOverridden());
  // The switches are independent: turning on EmailOverride leaves the one for texts off.
  EXPECT_FALSE(IsSmsMmsOverridden());
  const std::u16string abilities = platform::ShellStateValueName(platform::kShellStateMessaging);
  // Sets the fifteen lowest bits. Texts stay unavailable, so the ability is not among them; the
  // next write sets its flag alone.
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, platform::kShellStateKey, abilities, 0x7FFF), S_OK);
  EXPECT_FALSE(IsSmsAvailable());
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, platform::kShellStateKey, abilities,
                                       platform::kMessagingCanSendTexts),
            S_OK);
  EXPECT_TRUE(IsSmsAvailable());
  EXPECT_FALSE(SyncMailEnabled()) << "no mail utility library on this device";
}

// The call log names the kind of number by a telephony string; the zone table gives its picture.
TEST_F(MessagingRoutinesTest, ZonePicturesFollowTheTelephonyStrings) {
  LayBuiltSystemFiles("Windows/tapres.dll");
  // Loaded as data, the library only supplies its string resources and none of its code runs.
  platform::HMODULE strings = platform::LoadLibraryEx(u"tapres.dll", platform::LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(strings);
  const std::u16string images = u"Software\\Zerizozed\\Plaza\\Plaza\\Images";
  // Only work and mobile get an image, so the home number in the table has a zone but no picture.
  ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, images, u"pzNotifications_sm_work", u"31"), S_OK);
  ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, images, u"pzNotifications_sm_cell", u"32"), S_OK);
  // `string` is a resource id. The loop turns it into the library's own text first, so the names
  // passed in are exactly those the library holds.
  struct Case {
    platform::UINT string;
    platform::HRESULT result;
    std::u16string picture;
  };
  const std::u16string& windows = GetWindowsFolder();
  const Case cases[] = {
      {15005, S_OK, u"31"},                                                 // work
      {15013, S_OK, u"32"},                                                 // mobile
      {15009, platform::E_FAIL, u""},                                       // home: no image set
      {15019, platform::E_FAIL, u""},                                       // a kind without a zone
      {15065, S_OK, windows + u"\\Plaza_FavPeople_contactMethod_txt.png"},  // another way of reaching
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.string);
    const std::u16string name = platform::GetModuleString(strings, c.string);
    ASSERT_FALSE(name.empty());
    std::array<char16_t, 260> picture{};
    const platform::HRESULT result = GetZonePicturePath(name, picture, strings);
    // Compares success or failure only, so the exact error code is not checked in this loop.
    EXPECT_EQ(platform::Succeeded(result), platform::Succeeded(c.result)) << std::hex << result;
    if (platform::Succeeded(c.result)) {
      EXPECT_EQ(std::u16string(picture.data()), c.picture);
    }
  }
  std::array<char16_t, 260> picture{};
  // A name that matches none of the library's strings fails and does not fall back to the contact
  // method picture.
  EXPECT_EQ(GetZonePicturePath(u"Satellite", picture, strings), platform::E_FAIL);
  // The module handle is passed to each look-up, so it is released after the last one.
  platform::FreeLibrary(strings);
}

}  // namespace
}  // namespace home
