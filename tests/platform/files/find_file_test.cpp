/*
 * Checks pattern searches, file attributes and the storage card. A search merges the data folder
 * and the system folder into one list, in which a data entry hides a system entry of the same name
 * in any case. The fixture lays out such a pair, and the Search helper turns a whole search into a
 * vector that can be compared. Whether the card is in is state that outlives a test, so TearDown
 * takes it out.
 */
#include "platform/files/find_file.h"

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/control.h"
#include "platform/files/file_attributes.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

// One search result cut down to what the tests compare. PrintTo lets a failed check print it
// readably; it narrows each UTF-16 unit to a char, which suits the plain ASCII names used here.
struct Entry {
  std::u16string name;
  DWORD attributes = 0;
  friend bool operator==(const Entry&, const Entry&) = default;
  friend void PrintTo(const Entry& entry, std::ostream* out) {
    *out << std::string(entry.name.begin(), entry.name.end()) << " " << entry.attributes;
  }
};

// Every entry the search gives, in its order; the last error once it ended.
std::vector<Entry> Search(std::u16string_view pattern, DWORD* error) {
  std::vector<Entry> found;
  WIN32_FIND_DATA data;
  const HANDLE search = FindFirstFile(pattern, &data);
  // A search that finds nothing has no handle to close, so the function returns early with the
  // error.
  if (search == INVALID_HANDLE_VALUE) {
    *error = GetLastError();
    return found;
  }
  // FindFirstFile has already filled in the first entry, so it is stored before FindNextFile
  // overwrites it.
  do {
    found.push_back({std::u16string(data.cFileName.data()), data.dwFileAttributes});
  } while (FindNextFile(search, &data));
  *error = GetLastError();
  // Closed after the last error is stored, so closing cannot change what the caller sees.
  EXPECT_TRUE(FindClose(search));
  return found;
}

class FindFileTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    Put(data_, "Pics/b.jpg", "data");
    Put(data_, "Pics/A.png", "12345");
    Put(data_, "Pics/.hidden.jpg", "");
    Put(data_, "Pics/Sub/c.jpg", "");
    Put(system_, "Pics/z.bmp", "");
    // Same name as b.jpg but for case, and 6 bytes against 4, so the size tells which of the two
    // was found.
    Put(system_, "Pics/B.JPG", "system");
  }
  void TearDown() override {
    // The result is ignored because most tests never insert the card.
    RemoveStorageCard();
    DeviceFixture::TearDown();
  }
};

TEST_F(FindFileTest, PatternsListBothFoldersInOneOrderWithoutDotEntries) {
  // Sorted without regard to case: "b.jpg" comes before "Sub", which plain character order would
  // turn round. The system's B.JPG is missing because b.jpg hides it, and a leading dot makes an
  // entry hidden.
  const std::vector<Entry> all{{u".hidden.jpg", FILE_ATTRIBUTE_HIDDEN},
                               {u"A.png", FILE_ATTRIBUTE_NORMAL},
                               {u"b.jpg", FILE_ATTRIBUTE_NORMAL},
                               {u"Sub", FILE_ATTRIBUTE_DIRECTORY},
                               {u"z.bmp", FILE_ATTRIBUTE_NORMAL}};
  struct Case {
    std::u16string_view pattern;
    std::vector<Entry> expected;
    DWORD error;
  };
  // "*.*" also matches Sub, which has no dot. No match in an existing folder gives
  // ERROR_FILE_NOT_FOUND; a missing folder, or a file used as one, gives ERROR_PATH_NOT_FOUND.
  const Case cases[] = {
      {u"\\Pics\\*.*", all, ERROR_NO_MORE_FILES},
      {u"/pics/*", all, ERROR_NO_MORE_FILES},
      {u"\\Pics\\*.JPG", {all[0], all[2]}, ERROR_NO_MORE_FILES},
      {u"\\Pics\\?.png", {all[1]}, ERROR_NO_MORE_FILES},
      {u"\\Pics\\*.gif", {}, ERROR_FILE_NOT_FOUND},
      {u"\\Missing\\*.*", {}, ERROR_PATH_NOT_FOUND},
      {u"\\Pics\\b.jpg\\*", {}, ERROR_PATH_NOT_FOUND},
  };
  for (const Case& test : cases) {
    DWORD error = 0;
    EXPECT_EQ(Search(test.pattern, &error), test.expected) << std::string(test.pattern.begin(), test.pattern.end());
    EXPECT_EQ(error, test.error) << std::string(test.pattern.begin(), test.pattern.end());
  }
}

TEST_F(FindFileTest, DataFolderEntryHidesTheSystemOneAndCarriesTheHostTimeTwice) {
  using namespace std::chrono;
  const auto written = sys_days{year{2026} / 3 / 14} + hours{9} + seconds{26};
  std::filesystem::last_write_time(data_ / "Pics/b.jpg", file_clock::from_sys(written));
  WIN32_FIND_DATA data;
  const HANDLE search = FindFirstFile(u"\\Pics\\B.jpg", &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  // FILETIME counts 100-nanosecond steps from an epoch 11,644,473,600 seconds before the Unix one,
  // so the host time is turned into such steps and the gap, at ten million steps a second, is
  // added.
  const auto ticks = static_cast<std::uint64_t>(
      duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(written.time_since_epoch()).count() +
      11'644'473'600LL * 10'000'000LL);
  EXPECT_EQ(data.ftCreationTime.dwLowDateTime, static_cast<DWORD>(ticks));
  EXPECT_EQ(data.ftCreationTime.dwHighDateTime, static_cast<DWORD>(ticks >> 32));
  EXPECT_EQ(data.ftLastWriteTime.dwLowDateTime, data.ftCreationTime.dwLowDateTime);
  EXPECT_EQ(data.ftLastWriteTime.dwHighDateTime, data.ftCreationTime.dwHighDateTime);
  // Four bytes is the data folder's file.
  EXPECT_EQ(data.nFileSizeLow, 4u);
  EXPECT_FALSE(FindNextFile(search, &data));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(search));
  EXPECT_FALSE(FindClose(search));
}

TEST_F(FindFileTest, StorageCardIsATemporaryFolderOnlyWhileIn) {
  // The card's files are on the host from the start; only the card's state decides whether device
  // paths reach them.
  Put(data_, "Storage Card/DCIM/p.jpg", "");
  Put(data_, ".config", "");
  Put(data_, ".cache/x", "");
  struct Case {
    std::u16string_view path;
    DWORD out;
    DWORD in;
  };
  // Only the card's own folder is marked temporary; what lies in it has ordinary attributes.
  const Case cases[] = {
      {u"\\Pics", FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY},
      {u"\\Pics\\A.png", FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_NORMAL},
      {u"\\.config", FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN},
      {u"\\.cache", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
      {u"\\storage card", INVALID_FILE_ATTRIBUTES, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY},
      {u"\\Storage Card\\DCIM", INVALID_FILE_ATTRIBUTES, FILE_ATTRIBUTE_DIRECTORY},
      {u"\\Storage Card\\DCIM\\p.jpg", INVALID_FILE_ATTRIBUTES, FILE_ATTRIBUTE_NORMAL},
  };
  for (const bool in : {false, true}) {
    for (const Case& test : cases) {
      EXPECT_EQ(GetFileAttributes(test.path), in ? test.in : test.out)
          << std::string(test.path.begin(), test.path.end()) << " in " << in;
    }
    DWORD error = 0;
    const std::vector<Entry> root = Search(u"\\*", &error);
    const bool listed =
        std::find(root.begin(), root.end(),
                  Entry{u"Storage Card", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY}) != root.end();
    EXPECT_EQ(listed, in);
    EXPECT_EQ(Search(u"\\Storage Card\\DCIM\\*", &error).size(), in ? 1u : 0u);
    // The card goes in at the end of the first pass, so the second pass sees the same paths with
    // it present.
    if (!in) {
      ASSERT_TRUE(InsertStorageCard());
    }
  }
  // Inserting twice or removing twice reports false.
  EXPECT_FALSE(InsertStorageCard());
  EXPECT_TRUE(RemoveStorageCard());
  EXPECT_FALSE(RemoveStorageCard());
  EXPECT_EQ(GetFileAttributes(u"\\Storage Card\\DCIM"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

}  // namespace
}  // namespace platform
