/*
 * Exercises the key and value calls on a registry with no store opened, so nothing here depends on
 * a database. The fixture closes the store before and after each test, which gives every test an
 * empty registry to fill for itself. The tests write through one handle and read back through
 * another handle, path or spelling, so that they check the shared tree behind the handles. Between
 * them they fix the naming rules, the error codes, the in and out use of size arguments, the
 * enumeration order and what deletion does to handles still open.
 */
#include "platform/registry/registry.h"

#include <array>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "registry_fixture.h"

namespace platform::testing {
namespace {

using KeysAndValues = RegistryTest;

TEST_F(KeysAndValues, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
  const HKEY key = CreateKey(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza");
  ASSERT_EQ(SetDword(key, u"DisplayStyle", 1), ERROR_SUCCESS);
  // Differs from the first write only in case, so it must replace the data and not add a value:
  // the query gives 2, index 0 still gives the first spelling and index 1 finds nothing.
  ASSERT_EQ(SetDword(key, u"DISPLAYSTYLE", 2), ERROR_SUCCESS);
  EXPECT_EQ(GetDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\zerizozed\\PLAZA", u"displaystyle"), 2u);

  std::array<WCHAR, 32> name{};
  // Goes in as the buffer's capacity, 32, and comes back as the length of the name without its
  // terminator, here 12.
  DWORD chars = name.size();
  ASSERT_EQ(RegEnumValue(key, 0, name.data(), &chars, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string_view(name.data(), chars), u"DisplayStyle");
  EXPECT_EQ(RegEnumValue(key, 1, name.data(), &chars, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(key);
}

TEST_F(KeysAndValues, TheRootsAreSeparateAndTheEmptyNameIsTheDefaultValue) {
  ASSERT_EQ(SetDword(HKEY_CURRENT_USER, u"", 7), ERROR_SUCCESS);
  EXPECT_EQ(GetDword(HKEY_CURRENT_USER, u"", u""), 7u);
  for (const HKEY other : {HKEY_CLASSES_ROOT, HKEY_LOCAL_MACHINE, HKEY_USERS}) {
    EXPECT_FALSE(GetDword(other, u"", u""));
  }
  // Closing a root succeeds but must not invalidate it, as the read that follows shows.
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
  EXPECT_EQ(GetDword(HKEY_CURRENT_USER, u"", u""), 7u);
}

TEST_F(KeysAndValues, CreateMakesParentsAndTellsWhetherItCreated) {
  HKEY key;
  DWORD disposition = 0;
  // A single trailing separator is allowed. The disposition speaks of the last key of the path, C.
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, u"A\\B\\C\\", 0, KEY_ALL_ACCESS, &key, &disposition), ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  RegCloseKey(key);
  // A\B came into being only as a parent of C, yet it counts as existing, and is found in another
  // case.
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, u"a\\b", 0, KEY_ALL_ACCESS, &key, &disposition), ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

  std::array<WCHAR, 8> name{};
  DWORD chars = name.size();
  ASSERT_EQ(RegEnumKeyEx(key, 0, name.data(), &chars), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string_view(name.data(), chars), u"C");
  RegCloseKey(key);
}

TEST_F(KeysAndValues, BadPathsAndHandlesFail) {
  const std::u16string too_long(kMaxKeyNameChars + 1, u'x');
  struct Case {
    std::u16string_view path;
    LONG expected;
  };
  // Empty path components are refused wherever they stand. "Two" with two separators at its end
  // fails, while the single one after "A\B\C" in the test above passes.
  const Case cases[] = {
      {u"\\Leading", ERROR_BAD_PATHNAME},  {u"Double\\\\Separator", ERROR_BAD_PATHNAME},
      {u"Two\\\\", ERROR_BAD_PATHNAME},    {u"\\", ERROR_BAD_PATHNAME},
      {too_long, ERROR_INVALID_PARAMETER}, {u"Missing", ERROR_FILE_NOT_FOUND},
  };
  for (const Case& test : cases) {
    HKEY key;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, test.path, KEY_READ, &key), test.expected);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(test.expected));
    // A failed open must also leave a null handle behind, so that callers can test the handle
    // itself.
    EXPECT_FALSE(key);
  }
  HKEY key;
  EXPECT_EQ(RegOpenKeyEx(HKEY(12345), u"", KEY_READ, &key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(HKEY(12345)), ERROR_INVALID_HANDLE);
}

TEST_F(KeysAndValues, SizeQueryAndTooSmallBuffer) {
  const HKEY key = CreateKey(HKEY_CURRENT_USER, u"System\\State");
  // Six characters and a terminator of two bytes each make 14 bytes, the size that the queries
  // below must report.
  const std::vector<BYTE> profile = StringBytes(u"Normal");
  ASSERT_EQ(RegSetValueEx(key, u"Profile", REG_SZ, profile), ERROR_SUCCESS);

  DWORD type = 0;
  DWORD size = 0;
  // Without a data buffer the call only reports type and size, and succeeds even though size came
  // in as 0.
  ASSERT_EQ(RegQueryValueEx(key, u"Profile", &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(size, profile.size());

  std::vector<BYTE> small(4, 0xAA);
  size = static_cast<DWORD>(small.size());
  EXPECT_EQ(RegQueryValueEx(key, u"Profile", &type, small.data(), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, profile.size());
  // The buffer's fill pattern must survive: data that does not fit is not copied in part.
  EXPECT_EQ(small, std::vector<BYTE>(4, 0xAA));

  std::vector<BYTE> exact(profile.size());
  // size still holds the 14 that the failed call reported, which is now the capacity of the exact
  // buffer.
  ASSERT_EQ(RegQueryValueEx(key, u"Profile", &type, exact.data(), &size), ERROR_SUCCESS);
  EXPECT_EQ(exact, profile);
  EXPECT_EQ(RegQueryValueEx(key, u"Profile", &type, exact.data(), nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueEx(key, u"Absent", &type, nullptr, &size), ERROR_FILE_NOT_FOUND);

  // "Profile" has seven characters, so a buffer of seven lacks room for the terminator and the
  // call must fail.
  std::array<WCHAR, 7> name{};
  DWORD chars = name.size();
  EXPECT_EQ(RegEnumValue(key, 0, name.data(), &chars, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  EXPECT_EQ(chars, 7u);
  RegCloseKey(key);
}

TEST_F(KeysAndValues, EnumerationFollowsCreationAndKeepsPlaceOnReplace) {
  const HKEY key = CreateKey(HKEY_LOCAL_MACHINE, u"List");
  for (const std::u16string_view name : {u"Zeta", u"Alpha", u"Mid"}) {
    // Each name is used for a value and for a subkey, which must not get in each other's way.
    ASSERT_EQ(SetDword(key, name, 1), ERROR_SUCCESS);
    RegCloseKey(CreateKey(key, name));
  }
  ASSERT_EQ(SetDword(key, u"zeta", 2), ERROR_SUCCESS);
  // Removes the value alone. The subkey Alpha stays, as the list of keys below shows, and Mid
  // moves up to value index 1.
  ASSERT_EQ(RegDeleteValue(key, u"ALPHA"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValue(key, u"Alpha"), ERROR_FILE_NOT_FOUND);

  std::vector<std::u16string> values;
  std::vector<std::u16string> keys;
  std::array<WCHAR, 16> name{};
  for (DWORD index = 0;; ++index) {
    DWORD chars = name.size();
    if (RegEnumValue(key, index, name.data(), &chars, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
      break;
    }
    values.emplace_back(name.data(), chars);
  }
  for (DWORD index = 0;; ++index) {
    // Set anew in each round because the call overwrites it with the length found: after "Zeta" it
    // would be 4, too little for "Alpha".
    DWORD chars = name.size();
    if (RegEnumKeyEx(key, index, name.data(), &chars) != ERROR_SUCCESS) {
      break;
    }
    keys.emplace_back(name.data(), chars);
  }
  EXPECT_EQ(values, (std::vector<std::u16string>{u"Zeta", u"Mid"}));
  EXPECT_EQ(keys, (std::vector<std::u16string>{u"Zeta", u"Alpha", u"Mid"}));
  EXPECT_EQ(GetDword(key, u"", u"ZETA"), 2u);
  RegCloseKey(key);
}

TEST_F(KeysAndValues, QueryInfoGivesCountsAndLongest) {
  const HKEY key = CreateKey(HKEY_LOCAL_MACHINE, u"Info");
  RegCloseKey(CreateKey(key, u"Short"));
  RegCloseKey(CreateKey(key, u"Longest"));
  ASSERT_EQ(SetDword(key, u"Name", 1), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueEx(key, u"LongerName", REG_BINARY, std::vector<BYTE>(9)), ERROR_SUCCESS);
  DWORD sub_keys = 0;
  DWORD longest_key = 0;
  DWORD values = 0;
  DWORD longest_name = 0;
  DWORD largest = 0;
  // Lengths count characters without the terminator, 7 for "Longest" and 10 for "LongerName"; the
  // largest data is the 9 bytes, not the DWORD's 4.
  ASSERT_EQ(RegQueryInfoKey(key, &sub_keys, &longest_key, &values, &longest_name, &largest), ERROR_SUCCESS);
  EXPECT_EQ(sub_keys, 2u);
  EXPECT_EQ(longest_key, 7u);
  EXPECT_EQ(values, 2u);
  EXPECT_EQ(longest_name, 10u);
  EXPECT_EQ(largest, 9u);
  RegCloseKey(key);
}

TEST_F(KeysAndValues, DeleteTakesTheSubtreeAndOpenHandlesSeeIt) {
  const HKEY inner = CreateKey(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza\\QA\\NavBar");
  ASSERT_EQ(SetDword(inner, u"IconCount", 3), ERROR_SUCCESS);
  ASSERT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, u"software\\zerizozed\\plaza\\qa"), ERROR_SUCCESS);

  DWORD size = 0;
  // The handle outlives its key, and its calls report a deleted key rather than a missing value.
  // It still has to be closed, which succeeds.
  EXPECT_EQ(RegQueryValueEx(inner, u"IconCount", nullptr, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(SetDword(inner, u"IconCount", 4), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(inner), ERROR_SUCCESS);
  EXPECT_FALSE(GetDword(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza\\QA\\NavBar", u"IconCount"));
  HKEY parent;
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", KEY_READ, &parent), ERROR_SUCCESS);
  RegCloseKey(parent);
  EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza\\QA"), ERROR_FILE_NOT_FOUND);
  // An empty path names the root itself, which cannot be deleted.
  EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, u""), ERROR_ACCESS_DENIED);

  // A key made again under the old name is a new key: the old handle stays dead.
  const HKEY again = CreateKey(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza\\QA\\NavBar");
  EXPECT_EQ(SetDword(again, u"IconCount", 5), ERROR_SUCCESS);
  RegCloseKey(again);
}

}  // namespace
}  // namespace platform::testing
