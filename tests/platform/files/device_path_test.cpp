/*
 * Checks how device paths become host paths. Resolving ignores case, looks in the data folder
 * before the system folder, and refuses paths or links that lead outside both. The fixture tests
 * lay real files and links, because the result depends on what exists on the host; the last two
 * tests handle names as text and need no folders.
 */
#include "platform/files/device_path.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/files/path_name.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

using DevicePathTest = DeviceFixture;

TEST_F(DevicePathTest, SpellingsOfOneFileResolveToIt) {
  Put(system_, "Windows/home.cpr", "layout");
  // A bare name is looked up in Windows, while a relative path with a folder in it starts at the
  // root. Both kinds of slash and repeated slashes are accepted.
  const std::u16string spellings[] = {
      u"\\Windows\\home.cpr",       u"/windows/HOME.CPR",
      u"\\\\Windows\\\\\\home.cpr", u"home.cpr",
      u"Windows/home.cpr",          u"\\Windows\\.\\Fonts\\..\\home.cpr",
  };
  for (const auto& spelling : spellings) {
    const auto path = ResolveDevicePath(spelling, PathAccess::kRead);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, system_ / "Windows" / "home.cpr");
  }
}

TEST_F(DevicePathTest, DataFolderLiesOverSystemFolder) {
  Put(system_, "Windows/both.txt", "system");
  Put(data_, "WINDOWS/Both.TXT", "data");
  Put(system_, "Windows/only.txt", "system");
  // Both folders hold the file under different spellings; the data folder wins and its own
  // spelling is returned.
  EXPECT_EQ(ResolveDevicePath(u"\\windows\\both.txt", PathAccess::kRead), data_ / "WINDOWS" / "Both.TXT");
  EXPECT_EQ(ResolveDevicePath(u"\\windows\\only.txt", PathAccess::kRead), system_ / "Windows" / "only.txt");
  // Writes go to the data folder, spelt as the data folder has it, else as the system folder, else as written.
  EXPECT_EQ(ResolveDevicePath(u"\\windows\\only.txt", PathAccess::kWrite), data_ / "WINDOWS" / "only.txt");
  // Without its own WINDOWS, the data folder takes the spelling "Windows" from the system folder
  // for the write below.
  std::filesystem::remove_all(data_ / "WINDOWS");
  EXPECT_EQ(ResolveDevicePath(u"\\WINDOWS\\New.Txt", PathAccess::kWrite), data_ / "Windows" / "New.Txt");
  // Resolving does not require the file to exist: a read that matches nothing still gets a path in
  // the data folder.
  EXPECT_EQ(ResolveDevicePath(u"\\Nowhere\\New.Txt", PathAccess::kRead), data_ / "Nowhere" / "New.Txt");
}

struct HostilePath {
  std::u16string path;
  DWORD error;  // ERROR_SUCCESS: resolves, inside the data folder
};

TEST_F(DevicePathTest, HostilePathsStayInsideOrFail) {
  // Climbing above the root is an error and is not clamped: "a/b/../../../c" is back at the root
  // after two steps and fails on the third. Paths that look absolute or like a network share
  // resolve below the data folder, and "..." is an ordinary name. The row with an embedded zero
  // gives its length, or it would end at the zero.
  const HostilePath cases[] = {
      {u"..", ERROR_BAD_PATHNAME},
      {u"\\..\\..\\etc\\passwd", ERROR_BAD_PATHNAME},
      {u"\\Windows\\..\\..\\etc", ERROR_BAD_PATHNAME},
      {u"a/b/../../../c", ERROR_BAD_PATHNAME},
      {u"/Windows\\../..\\/etc", ERROR_BAD_PATHNAME},
      {u"C:\\Windows", ERROR_INVALID_NAME},
      {u"\\Windows\\a*b", ERROR_INVALID_NAME},
      {std::u16string(u"\\Windows\\a\0b", 12), ERROR_INVALID_NAME},
      {u"\\Windows\\\x0001", ERROR_INVALID_NAME},
      {u"\\Windows\\\xD800x", ERROR_INVALID_NAME},
      {u"\\" + std::u16string(MAX_PATH, u'a'), ERROR_FILENAME_EXCED_RANGE},
      {u"", ERROR_PATH_NOT_FOUND},
      {u"/etc/passwd", ERROR_SUCCESS},
      {u"\\Windows\\..\\etc\\passwd", ERROR_SUCCESS},
      {u"\\\\host\\share\\x", ERROR_SUCCESS},
      {u"\\...\\x", ERROR_SUCCESS},
  };
  for (const auto& hostile : cases) {
    for (const PathAccess access : {PathAccess::kRead, PathAccess::kWrite}) {
      // Cleared first because rows that resolve must also leave the last error untouched.
      SetLastError(ERROR_SUCCESS);
      const auto path = ResolveDevicePath(hostile.path, access);
      EXPECT_EQ(GetLastError(), hostile.error) << hostile.path.size();
      EXPECT_EQ(path.has_value(), hostile.error == ERROR_SUCCESS);
      if (path) {
        // An empty result or a leading ".." would mean that the path lies outside. This compares
        // text alone; links have their own test.
        const auto relative = path->lexically_relative(data_);
        EXPECT_FALSE(relative.empty() || *relative.begin() == "..") << path->string();
      }
    }
  }
}

TEST_F(DevicePathTest, LinksMayNotLeadOut) {
  Put(outside_, "secret.txt", "secret");
  Put(system_, "Windows/home.cpr", "layout");
  std::filesystem::create_directory_symlink(outside_, data_ / "escape");
  std::filesystem::create_symlink(outside_ / "secret.txt", data_ / "secret.txt");
  // The target does not exist, so following the link for a write would create a file outside. It
  // must be refused although there is nothing to read.
  std::filesystem::create_symlink(outside_ / "not-yet.txt", data_ / "dangling.txt");
  std::filesystem::create_directory_symlink(system_ / "Windows", data_ / "system");
  // The first hop stays inside the data folder and the second leaves it, so checking one link is
  // not enough.
  std::filesystem::create_directory_symlink(data_ / "escape", data_ / "chain");
  Put(data_, "real/file.txt", "inside");
  std::filesystem::create_directory_symlink(data_ / "real", data_ / "alias");

  for (const auto* path :
       {u"\\escape\\secret.txt", u"\\ESCAPE\\x.txt", u"\\secret.txt", u"\\dangling.txt", u"\\chain\\secret.txt"}) {
    for (const PathAccess access : {PathAccess::kRead, PathAccess::kWrite}) {
      SetLastError(ERROR_SUCCESS);
      EXPECT_FALSE(ResolveDevicePath(path, access).has_value());
      EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    }
  }
  // Inside the two folders a link is fine, but nothing writes into the system folder through one.
  EXPECT_EQ(ResolveDevicePath(u"\\alias\\file.txt", PathAccess::kWrite), data_ / "alias" / "file.txt");
  // The returned path keeps the link's name and is not replaced by its target.
  EXPECT_EQ(ResolveDevicePath(u"\\system\\home.cpr", PathAccess::kRead), data_ / "system" / "home.cpr");
  EXPECT_FALSE(ResolveDevicePath(u"\\system\\home.cpr", PathAccess::kWrite).has_value());
}

TEST(DevicePathNormalTest, OneWrittenForm) {
  // The single name "atriumres.dll" gains the Windows folder, but a leading backslash keeps it at
  // the root. In "a\.\b\..\c" the dot vanishes and ".." removes b, leaving "\a\c". Letter case is
  // kept.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"atriumres.dll", u"\\Windows\\atriumres.dll"},
      {u"/storage card//Photos/", u"\\storage card\\Photos"},
      {u"\\", u"\\"},
      {u"a\\.\\b\\..\\c", u"\\a\\c"},
      {u"\\atriumres.dll", u"\\atriumres.dll"},
  };
  for (const auto& [written, normal] : cases) {
    EXPECT_EQ(NormalizeDevicePath(written), normal);
  }
}

TEST(PathNameTest, FileNamePart) {
  // A separator at the very end starts no new name, so "\Windows\" gives "Windows\" and not an
  // empty part. A colon separates as well.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"\\windows\\home.v2_240x320.cpr", u"home.v2_240x320.cpr"},
      {u"readme", u"readme"},
      {u"/a/b.txt", u"b.txt"},
      {u"\\Windows\\", u"Windows\\"},
      {u"C:name", u"name"},
      {u"", u""},
  };
  for (const auto& [path, name] : cases) {
    EXPECT_EQ(PathFindFileName(path), name);
  }
}

}  // namespace
}  // namespace platform
