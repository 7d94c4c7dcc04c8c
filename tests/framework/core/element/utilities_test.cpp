/*
 * These tests cover small helpers used around elements: path handling for resources, registry
 * writing and deletion, and late loading of library functions. Most of them are tables of inputs
 * and results or short round trips through the registry. The base folder test depends on state
 * that lasts for the whole process, and the registry tests share one scratch key, so each of these
 * clears or rebuilds that key before relying on its contents.
 */
#include <gtest/gtest.h>

#include "framework/core/base/inline_string.h"
#include "framework/core/element/late_bound_export.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/resource_paths.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace framework {
namespace {

constexpr std::u16string_view kScratch = u"Software\\ElementUtilitiesTest";

TEST(ResourcePathsTest, RelativePaths) {
  struct Case {
    std::u16string_view path;
    bool relative;
  };
  // A leading slash or backslash, or a drive letter with a colon, makes a path absolute, even C:a
  // with no separator after the colon. The empty path counts as relative.
  const Case cases[] = {
      {u"\\windows\\a", false}, {u"/a", false}, {u"C:a", false}, {u"a\\b", true}, {u"", true}, {u"a", true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(IsRelativePath(test.path), test.relative);
  }
}

TEST(ResourcePathsTest, FileNameWithoutExtension) {
  struct Case {
    std::u16string_view path;
    std::u16string_view name;
  };
  // The name starts after the last separator and ends at the first dot, not the last:
  // home.v2_240x320.cpr gives home. A name without a dot is returned whole.
  const Case cases[] = {
      {u"\\windows\\home.v2_240x320.cpr", u"home"},
      {u"\\windows\\readme", u"readme"},
      {u"plain.cpr", u"plain"},
      {u"", u""},
  };
  for (const Case& test : cases) {
    CInlineString name;
    ASSERT_EQ(GetFileNameWithoutExtension(test.path, &name), platform::S_OK);
    EXPECT_EQ(name.View(), test.name);
  }
}

TEST(ResourcePathsTest, BaseFolderIsChosenOncePerProcess) {
  CInlineString folder;
  // The first call in the process fixes the folder. The debug value is written only afterwards, so
  // the second call must still give the same answer.
  ASSERT_EQ(GetResourceBaseFolder(&folder), platform::S_OK);
  EXPECT_EQ(folder.View(), kResourceFolder);
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kFrameworkSettingsKey, kDebugFolderValue, 1),
            platform::S_OK);
  ASSERT_EQ(GetResourceBaseFolder(&folder), platform::S_OK);
  EXPECT_EQ(folder.View(), kResourceFolder);
  // The settings key goes away again so that the debug value cannot reach tests that run later.
  ASSERT_EQ(RegDeleteTree(platform::HKEY_LOCAL_MACHINE, kFrameworkSettingsKey), platform::S_OK);
}

TEST(RegistryUtilitiesTest, WritesOnlyStringsAndNumbers) {
  ScopedRegistryKey key;
  ASSERT_EQ(RegRecreateKey(platform::HKEY_LOCAL_MACHINE, kScratch, key.Put()), platform::S_OK);
  const platform::DWORD number = 7;
  EXPECT_EQ(RegSetStringOrDword(key.Get(), u"Number", platform::REG_DWORD, &number), platform::S_OK);
  EXPECT_EQ(RegSetStringOrDword(key.Get(), u"Text", platform::REG_SZ, u"Hi"), platform::S_OK);
  // The type is refused before anything is stored; the query at the end confirms that no value
  // called Binary exists.
  EXPECT_EQ(RegSetStringOrDword(key.Get(), u"Binary", platform::REG_BINARY, &number), platform::E_FAIL);
  platform::DWORD read = 0;
  EXPECT_EQ(platform::RegistryGetDWORD(key.Get(), u"", u"Number", &read), platform::S_OK);
  EXPECT_EQ(read, number);
  platform::DWORD type = 0;
  platform::DWORD bytes = 0;
  // With a null data pointer the call asks only for type and size, which is enough to learn
  // whether the value exists.
  EXPECT_EQ(platform::RegQueryValueEx(key.Get(), u"Binary", &type, nullptr, &bytes), platform::ERROR_FILE_NOT_FOUND);
}

TEST(RegistryUtilitiesTest, DeleteTreeRemovesEverythingBelow) {
  // Writing at this depth also creates the keys in between, so the delete has nested levels to
  // remove.
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, u"Software\\ElementUtilitiesTest\\A\\B", u"V", 1),
            platform::S_OK);
  EXPECT_EQ(RegDeleteTree(platform::HKEY_LOCAL_MACHINE, kScratch), platform::S_OK);
  ScopedRegistryKey key;
  EXPECT_EQ(platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kScratch, platform::KEY_READ, key.Put()),
            platform::ERROR_FILE_NOT_FOUND);
  // Deleting a key that is already gone counts as success, so callers may clean up without
  // checking first.
  EXPECT_EQ(RegDeleteTree(platform::HKEY_LOCAL_MACHINE, kScratch), platform::S_OK);
  // A path of kRegistryPathChars characters is already too long and must give an error instead of
  // being cut short.
  const std::u16string too_long(kRegistryPathChars, u'k');
  EXPECT_TRUE(platform::Failed(RegDeleteTree(platform::HKEY_LOCAL_MACHINE, too_long)));
}

TEST(LateBoundExportTest, MissingLibraryLeavesTheSlotsEmpty) {
  platform::HMODULE module;
  platform::FARPROC address = nullptr;
  // The loader returns nothing here, so callers have to test the address before calling through
  // it.
  LoadProcAddress(&module, u"NoSuchLibrary.dll", &address, u"Anything");
  EXPECT_FALSE(module);
  EXPECT_EQ(address, nullptr);
  EXPECT_FALSE(CallShellOrdinal1(nullptr, 0, 0));
}

}  // namespace
}  // namespace framework
