#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "registry_fixture.h"

namespace platform::testing {
namespace {

using RegistryHelpers = RegistryTest;

TEST_F(RegistryHelpers, WriteCreatesTheKeyAndReadGivesTheValueBack) {
  ASSERT_EQ(RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", u"Enabled", 1), S_OK);
  ASSERT_EQ(RegistrySetString(HKEY_CURRENT_USER, u"System\\State", u"Profile", u"Silent"), S_OK);
  DWORD enabled = 0;
  EXPECT_EQ(RegistryGetDWORD(HKEY_LOCAL_MACHINE, u"software\\zerizozed\\plaza", u"enabled", &enabled), S_OK);
  EXPECT_EQ(enabled, 1u);
  std::array<WCHAR, 7> profile{};
  EXPECT_EQ(RegistryGetString(HKEY_CURRENT_USER, u"System\\State", u"Profile", profile), S_OK);
  EXPECT_EQ(std::u16string_view(profile.data()), u"Silent");

  // The string was stored with its terminator, as the readers of raw data expect.
  DWORD size = 0;
  HKEY key;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"System\\State", KEY_READ, &key), ERROR_SUCCESS);
  ASSERT_EQ(RegQueryValueEx(key, u"Profile", nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 7 * sizeof(WCHAR));
  // An empty sub key means the key itself.
  ASSERT_EQ(RegistrySetDWORD(key, u"", u"Own", 5), S_OK);
  EXPECT_EQ(GetDword(HKEY_CURRENT_USER, u"System\\State", u"Own"), 5u);
  RegCloseKey(key);
}

TEST_F(RegistryHelpers, ReadsRefuseWhatTheyCannotGive) {
  static_cast<void>(TakeValuesReadInVain());
  ASSERT_EQ(RegistrySetString(HKEY_LOCAL_MACHINE, u"Software\\Kept", u"Text", u"Slate"), S_OK);
  ASSERT_EQ(RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"Software\\Kept", u"Number", 2), S_OK);
  DWORD number = 0;
  std::array<WCHAR, 5> tight{u'x'};
  std::array<WCHAR, 16> roomy{};
  constexpr std::u16string_view kKey = u"software\\kept";
  EXPECT_EQ(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kKey, u"Text", &number), HRESULT_FROM_WIN32(ERROR_INVALID_DATA));
  EXPECT_EQ(RegistryGetString(HKEY_LOCAL_MACHINE, kKey, u"Number", roomy), HRESULT_FROM_WIN32(ERROR_INVALID_DATA));
  EXPECT_EQ(RegistryGetString(HKEY_LOCAL_MACHINE, kKey, u"Text", tight), HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(tight[0], u'\0');
  EXPECT_EQ(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kKey, u"Absent", &number), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(RegistryGetDWORD(HKEY_LOCAL_MACHINE, u"Missing", u"Number", &number),
            HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));

  // Each value read in vain is kept, as the key was written and the value asked for, for a failed start to
  // tell; a buffer too small and a key that is missing are not the value's fault.
  const std::vector<std::u16string> expected{u"HKLM\\Software\\Kept\\Text", u"HKLM\\Software\\Kept\\Number",
                                             u"HKLM\\Software\\Kept\\Absent"};
  EXPECT_EQ(TakeValuesReadInVain(), expected);
  EXPECT_TRUE(TakeValuesReadInVain().empty());
}

}  // namespace
}  // namespace platform::testing
