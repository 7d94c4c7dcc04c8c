/*
 * Checks the texts made for the Wi-Fi status, the calling zone and the operator name from values
 * in the registry. Tests set the radio state and the names, call the routine with a buffer and
 * compare both result code and text, including buffers that are too small. The two Wi-Fi routines
 * also need netui.dll on the device, which each Wi-Fi test lays down itself.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "home/plugins/system/operator_name.h"
#include "home/plugins/system/wifi_status.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/operator_name.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

using platform::HKEY_LOCAL_MACHINE;

class SystemRoutinesTest : public platform::DeviceFixture {
 protected:
  void TearDown() override {
    for (const char16_t* key : {u"System", u"Services", u"Software"}) {
      // Deletes all three roots whichever of them the test used, so the result is not checked.
      platform::RegDeleteKey(HKEY_LOCAL_MACHINE, key);
    }
    DeviceFixture::TearDown();
  }

  // Replaces the whole state value, so flags from an earlier call are gone unless they are passed
  // again.
  static void SetWifi(platform::DWORD state) {
    ASSERT_EQ(
        platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, platform::kHardwareStateKey, platform::kWifiStateValue, state),
        platform::S_OK);
  }
  static void SetString(std::u16string_view key, std::u16string_view value, std::u16string_view text) {
    ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, key, value, text), platform::S_OK);
  }
};

TEST_F(SystemRoutinesTest, WifiStatusNeedsTheNetworkLibrary) {
  std::array<char16_t, 70> text{};
  EXPECT_EQ(GetWifiStatusString(platform::WifiStatusKind::kConnection, text), platform::E_NOTIMPL);
  // With the radio powered, the missing library is what makes the next call fail.
  SetWifi(platform::kWifiPowered);
  EXPECT_EQ(GetZoneName(text), platform::E_NOTIMPL);

  LayBuiltSystemFiles("Windows/netui.dll");
  EXPECT_EQ(GetWifiStatusString(platform::WifiStatusKind::kConnection, text), platform::S_OK);
  EXPECT_EQ(std::u16string(text.data()), platform::kWifiStatusOn);
  // The library is in place by now, so the error comes from the status kind, which is out of
  // range.
  EXPECT_EQ(GetWifiStatusString(static_cast<platform::WifiStatusKind>(2), text), platform::E_INVALIDARG);
}

TEST_F(SystemRoutinesTest, StatusTextFollowsTheRadio) {
  LayBuiltSystemFiles("Windows/netui.dll");
  struct Case {
    platform::DWORD state;
    std::u16string network;
    std::u16string text;
  };
  // Power is decided first: connected without powered is still off. The network's name shows only
  // with both flags set, and an empty name gives way to the general connected text.
  const Case cases[] = {
      {0, u"", platform::kWifiStatusOff},
      {platform::kWifiConnected, u"Home", platform::kWifiStatusOff},
      {platform::kWifiPowered, u"Home", platform::kWifiStatusOn},
      {platform::kWifiPowered | platform::kWifiConnected, u"Home", u"Home"},
      {platform::kWifiPowered | platform::kWifiConnected, u"", platform::kWifiStatusConnected},
  };
  for (const Case& c : cases) {
    SetWifi(c.state);
    // Written in every round, even when empty, so the name from the previous case does not linger.
    SetString(platform::kNetworkStateKey, platform::kNetworkNamesValue, c.network);
    std::array<char16_t, 70> text{};
    EXPECT_EQ(GetWifiStatusString(platform::WifiStatusKind::kConnection, text), platform::S_OK) << c.state;
    EXPECT_EQ(std::u16string(text.data()), c.text) << c.state;
  }
  // Three elements hold two characters and the terminator, so the connected text left by the last
  // case is cut to "Wi" and the call reports the lack of room.
  std::array<char16_t, 3> small{};
  EXPECT_EQ(GetWifiStatusString(platform::WifiStatusKind::kConnection, small), platform::STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string(small.data()), u"Wi");
}

TEST_F(SystemRoutinesTest, ZoneNameFollowsTheStatusWhileCallingIsOn) {
  LayBuiltSystemFiles("Windows/netui.dll");
  std::array<char16_t, 70> text{};
  // Filled beforehand so that the empty text checked below must have been written by the call.
  text[0] = u'x';
  // No radio state at all is the read's failure; a radio that reports nothing is an empty zone.
  EXPECT_TRUE(platform::Failed(GetZoneName(text)));
  SetWifi(0);
  EXPECT_EQ(GetZoneName(text), platform::S_OK);
  EXPECT_EQ(text[0], 0);

  SetWifi(platform::kWifiPowered | platform::kWifiConnected | platform::kWifiCalling);
  SetString(platform::kNetworkStateKey, platform::kNetworkNamesValue, u"Cafe");
  SetString(kCallingZoneKey, kCallingZoneValue, u" Zone 4");
  // The calling flag and a zone name are set but the calling mode is not, so only the network's
  // name comes back, marked by S_FALSE.
  EXPECT_EQ(GetZoneName(text), platform::S_FALSE);
  EXPECT_EQ(std::u16string(text.data()), u"Cafe");

  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, kCallingZoneKey, kCallingModeValue, kCallingModeOn),
            platform::S_OK);
  EXPECT_EQ(GetZoneName(text), platform::S_OK);
  // The parts are joined as they stand; the space comes from the stored " Zone 4".
  EXPECT_EQ(std::u16string(text.data()), u"Cafe Zone 4");

  // "Cafe Zone 4" takes 11 characters and a terminator, more than the 8 elements here.
  std::array<char16_t, 8> small{};
  EXPECT_EQ(GetZoneName(small), platform::STRSAFE_E_INSUFFICIENT_BUFFER);

  // The zone name and the mode stay in the registry. Dropping the calling flag alone removes the
  // zone, this time with S_OK.
  SetWifi(platform::kWifiPowered | platform::kWifiConnected);
  EXPECT_EQ(GetZoneName(text), platform::S_OK);
  EXPECT_EQ(std::u16string(text.data()), u"Cafe");
}

TEST_F(SystemRoutinesTest, OperatorNameHasNoControlCharacters) {
  std::array<char16_t, 32> name{};
  name[0] = u'x';
  EXPECT_EQ(GetOperatorName(name), platform::S_OK);
  EXPECT_EQ(name[0], 0);

  // The service provider's name is used while no operator name is stored. Its tab becomes a space.
  SetString(platform::kPhoneStateKey, platform::kServiceProviderValue, u"Sim\tCard");
  EXPECT_EQ(GetOperatorName(name), platform::S_OK);
  EXPECT_EQ(std::u16string(name.data()), u"Sim Card");

  // The operator name wins over the provider still stored. Each control character turns into one
  // space, so the final newline leaves a trailing one.
  SetString(platform::kPhoneStateKey, platform::kOperatorNameValue, u"Net\tOne\n");
  EXPECT_EQ(GetOperatorName(name), platform::S_OK);
  EXPECT_EQ(std::u16string(name.data()), u"Net One ");

  std::array<char16_t, 4> small{};
  EXPECT_EQ(GetOperatorName(small), platform::STRSAFE_E_INSUFFICIENT_BUFFER);
  // An empty buffer can't even hold a terminator, so it is a wrong argument and not a short
  // buffer.
  EXPECT_EQ(GetOperatorName({}), platform::E_INVALIDARG);
}

}  // namespace
}  // namespace home
