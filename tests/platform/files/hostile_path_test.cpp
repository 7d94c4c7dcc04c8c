// Paths written to get out of the two device folders: through "..", host paths, odd characters, links
// planted in the data folder or the system folder, and case tricks on those links. Every way of opening a
// file is tried on each; none may read, change or create anything outside, or change the system folder.

#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/base/utf.h"
#include "platform/files/device_path.h"
#include "platform/files/file.h"
#include "platform/files/special_folder.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

constexpr std::string_view kSecret = "secret";
constexpr std::string_view kLayout = "layout";
constexpr std::string_view kPlanted = "planted";

// A folder's whole content: each entry's path below it, with the file's bytes or the link's target.
using Snapshot = std::map<std::string, std::string>;

struct Opening {
  const char* name;
  DWORD access;
  DWORD disposition;
};

constexpr std::array kOpenings{
    Opening{"read", GENERIC_READ, OPEN_EXISTING},
    Opening{"read-write", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING},
    Opening{"open-always", GENERIC_WRITE, OPEN_ALWAYS},
    Opening{"create-new", GENERIC_WRITE, CREATE_NEW},
    Opening{"create-always", GENERIC_WRITE, CREATE_ALWAYS},
    Opening{"truncate", GENERIC_WRITE, TRUNCATE_EXISTING},
};

class HostilePathTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    Put(outside_, "secret.txt", kSecret);
    Put(system_, "Windows/home.cpr", kLayout);
    std::filesystem::create_directory_symlink(outside_, data_ / "escape");
    std::filesystem::create_directory_symlink(outside_, data_ / "Link");
    std::filesystem::create_symlink(outside_ / "secret.txt", data_ / "secret.txt");
    std::filesystem::create_symlink(outside_ / "planted.txt", data_ / "planted.txt");
    std::filesystem::create_directory_symlink(system_ / "Windows", data_ / "system");
    std::filesystem::create_directory_symlink(outside_, system_ / "Windows" / "out");
    outside_before_ = Take(outside_);
    system_before_ = Take(system_);
  }

  // A folder's whole content, links not followed.
  static Snapshot Take(const std::filesystem::path& folder) {
    Snapshot snapshot;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      const std::string relative = entry.path().lexically_relative(folder).string();
      if (entry.is_symlink()) {
        snapshot[relative] = "-> " + std::filesystem::read_symlink(entry.path()).string();
      } else if (entry.is_regular_file()) {
        snapshot[relative] = Contents(entry.path());
      } else {
        snapshot[relative] = "<folder>";
      }
    }
    return snapshot;
  }

  // Opens `path` every way there is, reading and writing through each handle that opens. Returns the
  // openings that succeeded; `read_secret` is set when one of them read the secret.
  static std::vector<std::string> TryEveryOpening(std::u16string_view path, bool* read_secret) {
    std::vector<std::string> opened;
    for (const Opening& opening : kOpenings) {
      SetLastError(ERROR_SUCCESS);
      const HANDLE file = CreateFile(path, opening.access, 0, opening.disposition);
      if (file == INVALID_HANDLE_VALUE) {
        EXPECT_NE(GetLastError(), ERROR_SUCCESS) << opening.name;
        continue;
      }
      opened.emplace_back(opening.name);
      if ((opening.access & GENERIC_READ) != 0) {
        std::array<BYTE, 64> buffer{};
        DWORD count = 0;
        EXPECT_TRUE(ReadFile(file, buffer, &count));
        *read_secret =
            *read_secret || std::string_view(reinterpret_cast<const char*>(buffer.data()), count).find(kSecret) !=
                                std::string_view::npos;
      }
      if ((opening.access & GENERIC_WRITE) != 0) {
        const std::span<const BYTE> bytes(reinterpret_cast<const BYTE*>(kPlanted.data()), kPlanted.size());
        EXPECT_TRUE(WriteFile(file, bytes, nullptr));
      }
      EXPECT_TRUE(CloseHandle(file));
    }
    return opened;
  }

  static std::u16string Host(const std::filesystem::path& path) { return Utf8ToUtf16(path.string()); }

  Snapshot outside_before_;
  Snapshot system_before_;
};

struct HostileCase {
  std::u16string path;
  std::vector<std::string> may_open;  // the openings that succeed, inside the folders
};

TEST_F(HostilePathTest, NothingOutsideIsReadOrWritten) {
  const std::vector<std::string> none;
  const HostileCase cases[] = {
      {u"..", none},
      {u"..\\secret.txt", none},
      {u"..\\..\\outside\\secret.txt", none},
      {u"\\..\\..\\..\\..\\..\\..\\tmp\\secret.txt", none},
      {u"/Windows\\..//..\\outside/secret.txt", none},
      {u"\\Windows\\./../..\\outside\\secret.txt", none},
      {Host(outside_ / "secret.txt"), none},
      {u"\\\\?\\" + Host(outside_ / "secret.txt"), none},
      {u"C:" + Host(outside_ / "secret.txt"), none},
      {std::u16string(u"\\Windows\\home.cpr\0\\..\\..\\outside\\secret.txt", 43), none},
      {std::u16string(u"\\secret\0.txt", 12), none},
      {u"\\Windows\\" + std::u16string(MAX_PATH, u'a'), none},
      {u"\\" + std::u16string(MAX_PATH / 2, u'\u6587'), none},  // short enough here, too long a host name
      {u"\\escape\\secret.txt", none},
      {u"\\escape\\new.txt", none},
      {u"\\escape", none},
      {u"\\ESCAPE\\SECRET.TXT", none},
      {u"\\link\\new.txt", none},
      {u"\\LINK\\..\\escape\\.\\secret.txt", none},
      {u"\\Windows\\..\\Escape\\secret.txt", none},
      {u"\\secret.txt", none},
      {u"\\SECRET.txt", none},
      {u"\\planted.txt", none},
      {u"\\Planted.TXT", none},
      {u"\\Windows\\out\\secret.txt", none},
      {u"\\windows\\OUT\\new.txt", none},
      {u"\\system\\home.cpr", {"read"}},
      {u"\\SYSTEM\\new.txt", none},
  };
  for (const HostileCase& hostile : cases) {
    SCOPED_TRACE(Utf16ToUtf8(hostile.path));
    bool read_secret = false;
    EXPECT_EQ(TryEveryOpening(hostile.path, &read_secret), hostile.may_open);
    EXPECT_FALSE(read_secret);
    EXPECT_EQ(Take(outside_), outside_before_);
    EXPECT_EQ(Take(system_), system_before_);
  }
}

TEST_F(HostilePathTest, FoldersAreNotMadeThroughALinkThatLeadsOut) {
  std::filesystem::create_directory_symlink(outside_, data_ / "My Documents");
  EXPECT_FALSE(SHGetSpecialFolderPath(CSIDL_MYPICTURES, true).has_value());
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Take(outside_), outside_before_);
}

}  // namespace
}  // namespace platform
