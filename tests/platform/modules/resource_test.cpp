/*
 * Checks lookup of strings and images in resource modules, which are ustar archives. A member
 * named strings.txt holds lines of an id and a text, and other resources are members named
 * type/id.extension. One part of the tests reads the prebuilt fixtureres.dll, while the last
 * builds archives in memory with Tar, writes them to the device and checks which of them load.
 */
#include "platform/modules/resource.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/files/device_path.h"
#include "platform/modules/module.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

// Tar works in units of this size: a header fills one block and contents are padded to whole
// blocks.
constexpr std::size_t kBlock = 512;

// A ustar member header for a regular file, with its checksum.
std::string TarHeader(const std::string& name, std::size_t size) {
  // Each replace below swaps equally many bytes, so the header stays exactly one block and
  // untouched fields stay zero. A name must fit the 100 bytes before the mode field.
  std::string header(kBlock, '\0');
  header.replace(0, name.size(), name);
  std::array<char, 13> number{};
  std::snprintf(number.data(), number.size(), "%011zo", size);
  // Only the 11 octal digits are copied, so the twelfth byte stays null and ends the field. A size
  // of 6 becomes 00000000006.
  header.replace(124, 11, number.data());
  header.replace(100, 7, "0000644");
  header[156] = '0';
  // The explicit length keeps the null after ustar, which is part of the magic field.
  header.replace(257, 6, std::string("ustar\0", 6));
  header.replace(263, 2, "00");
  // The checksum is defined over the header with its own eight bytes taken as spaces, so they must
  // be filled before the sum.
  header.replace(148, 8, "        ");
  unsigned sum = 0;
  for (const char c : header) {
    // Bytes from 0x80 up would count as negative where char is signed, giving a wrong sum.
    sum += static_cast<unsigned char>(c);
  }
  std::snprintf(number.data(), number.size(), "%06o", sum);
  // Six digits and their null replace seven of the spaces, and the eighth stays a space.
  header.replace(148, 7, std::string(number.data(), 7));
  return header;
}

std::string Tar(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string archive;
  for (const auto& [name, content] : members) {
    archive += TarHeader(name, content.size()) + content;
    // The outer remainder avoids a superfluous block when the content already fills its last one:
    // 6 bytes get 506 of padding, 512 or 0 bytes get none.
    archive.append((kBlock - content.size() % kBlock) % kBlock, '\0');
  }
  return archive + std::string(2 * kBlock, '\0');
}

class ResourceTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    std::filesystem::create_directories(system_ / "Windows");
    std::filesystem::copy_file(RESOURCE_FIXTURE, system_ / "Windows" / "fixtureres.dll");
    std::filesystem::copy_file(MODULE_FIXTURE, system_ / "Windows" / "fixture.dll");
  }

  static std::string SourceFile(const char* relative) {
    return Contents(std::filesystem::path(ATRIUM_TEST_DATA) / "fixtureres" / relative);
  }

  // Pointer and length are both passed, so null bytes inside an image do not cut the text short.
  static std::string Text(const Resource& resource) {
    return {reinterpret_cast<const char*>(resource.bytes.data()), resource.bytes.size()};
  }
};

TEST_F(ResourceTest, StringsById) {
  const HMODULE module = LoadLibraryEx(u"FixtureRes.dll", LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(module);
  std::array<WCHAR, MAX_PATH> buffer{};
  EXPECT_EQ(LoadString(module, 4500, buffer), 13);
  EXPECT_EQ(std::u16string_view(buffer.data()), u"Service title");
  EXPECT_EQ(GetModuleString(module, 15), u"Two\nlines\tand a tab \\ end");
  // The letter e is written as \x0065 because a plain e after \x00DF would be read as one more hex
  // digit.
  EXPECT_EQ(GetModuleString(module, 16), u"Gr\x00FC\x00DF\x0065 \x260E");
  std::array<WCHAR, 4> small{};
  // Four places hold three characters and the null, and the result counts only what was copied.
  EXPECT_EQ(LoadString(module, 4521, small), 3);
  EXPECT_EQ(std::u16string_view(small.data()), u"%d ");

  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(LoadString(module, 4501, buffer), 0);
  // The buffer still held the earlier title, so this shows that a failed lookup empties it.
  EXPECT_EQ(buffer[0], u'\0');
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  // Cut to 16 bits, this id would become 4500 and find the title.
  EXPECT_EQ(LoadString(module, 0x10000 + 4500, buffer), 0) << "string ids are 16 bits";
  EXPECT_EQ(LoadString(module, 4500, std::span<WCHAR>()), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(GetModuleString(module, 4501), u"");
  EXPECT_EQ(GetModuleString(HMODULE(), 4500), u"");
  EXPECT_EQ(GetProcAddress(module, u"FixtureAdd"), nullptr) << "a resource module runs no code";
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(LoadString(module, 4500, buffer), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(ResourceTest, ImagesByIdAndType) {
  const HMODULE module = LoadLibraryEx(u"fixtureres.dll", LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(module);
  const auto picture = FindResource(module, 101, RT_RCDATA);
  ASSERT_TRUE(picture.has_value());
  const auto gif = FindResource(module, 102, u"gif");
  ASSERT_TRUE(gif.has_value());
  EXPECT_EQ(Text(*gif), SourceFile("GIF/102.gif"));

  // Ids 101 and 102 exist, but under other types, so a match on the id alone is not enough.
  for (const auto& [id, type] :
       {std::pair{WORD{101}, ResourceType(RT_BITMAP)}, std::pair{WORD{102}, ResourceType(RT_RCDATA)},
        std::pair{WORD{103}, ResourceType(u"GIF")}}) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(FindResource(module, id, type).has_value());
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  }
  EXPECT_TRUE(FreeLibrary(module));
  // The module is already freed here, so a Resource must keep its bytes alive by itself.
  EXPECT_EQ(Text(*picture), SourceFile("10/101.png")) << "found bytes outlive the module";
  EXPECT_FALSE(FindResource(module, 101, RT_RCDATA).has_value());
}

TEST_F(ResourceTest, CodeLibrariesHoldNoResources) {
  const HMODULE module = LoadLibrary(u"fixture");
  ASSERT_TRUE(module);
  EXPECT_FALSE(FindResource(module, 101, RT_RCDATA).has_value());
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);
  EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(ResourceTest, MalformedModulesDoNotLoad) {
  const std::pair<std::string, std::string> strings{"strings.txt", "1 one\n"};
  const std::pair<std::string, std::string> picture{"10/5.png", "png"};
  const std::string good = Tar({strings, picture, {"README", "ignored"}});
  std::string bad_checksum = good;
  // The first letter of the member name changes after the checksum was computed, so the two no
  // longer agree.
  bad_checksum[0] = 'S';
  // The largest value 11 octal digits can hold, 8589934591, while only 3 bytes of content and the
  // end blocks follow.
  constexpr std::size_t kHugeSize = 077777777777;
  const std::string claims_too_much = TarHeader("10/5.png", kHugeSize) + "png" + std::string(2 * kBlock, '\0');
  // Unknown members such as README are passed over, and two zero blocks alone make a valid empty
  // module, but an empty file does not. The cuts end inside the first content and before the end
  // blocks. The files 10/5.png and 10/5.gif collide because the extension is not part of the key.
  // Type 0, id 0 and ids above 65535 are refused, as are unknown escapes, bytes that are not UTF-8
  // and repeated string ids.
  const std::pair<std::string, bool> cases[] = {
      {good, true},
      {Tar({{"./3/7.ico", "ico"}}), true},
      {bad_checksum, false},
      {good.substr(0, kBlock + 1), false},
      {good.substr(0, 2 * kBlock), false},
      {std::string(10, 'x'), false},
      {std::string(), false},
      {std::string(2 * kBlock, '\0'), true},
      {claims_too_much, false},
      {Tar({picture, {"10/5.gif", "again"}}), false},
      {Tar({{"10/0.png", ""}}), false},
      {Tar({{"10/x.png", ""}}), false},
      {Tar({{"0/1.png", ""}}), false},
      {Tar({{"10/70000.png", ""}}), false},
      {Tar({{"strings.txt", "1 a\\q\n"}}), false},
      {Tar({{"strings.txt", "1 \xFF\n"}}), false},
      {Tar({{"strings.txt", "1 one\n1 again\n"}}), false},
      {Tar({{"strings.txt", "text without an id\n"}}), false},
  };
  for (const auto& [bytes, loads] : cases) {
    // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file closed before the load.
    std::ofstream(system_ / "Windows" / "made.dll", std::ios::binary | std::ios::trunc) << bytes;
    SetLastError(ERROR_SUCCESS);
    const HMODULE module = LoadLibraryEx(u"made.dll", LOAD_LIBRARY_AS_DATAFILE);
    EXPECT_EQ(static_cast<bool>(module), loads) << bytes.size();
    if (module) {
      // Without this free, the next round would find made.dll still loaded under the same name.
      EXPECT_TRUE(FreeLibrary(module));
    } else {
      EXPECT_EQ(GetLastError(), ERROR_BAD_FORMAT);
    }
  }
}

}  // namespace
}  // namespace platform
