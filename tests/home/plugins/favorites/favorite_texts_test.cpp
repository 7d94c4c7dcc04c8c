// The favourites' text routines and the walk over the change records that the key watcher reads.

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "home/plugins/favorites/favorite_pages.h"
#include "home/plugins/system/change_record_walk.h"
#include "platform/files/change_notification.h"

namespace home {
namespace {

// Records as the platform writes them: a head, the name, padding to four bytes; `next` 0 chains them.
std::vector<platform::BYTE> Records(const std::vector<std::pair<platform::DWORD, std::u16string>>& records) {
  std::vector<platform::BYTE> bytes;
  for (std::size_t index = 0; index < records.size(); ++index) {
    const std::u16string& name = records[index].second;
    const std::size_t name_bytes = name.size() * sizeof(char16_t);
    // Adding 3 before dividing rounds up to a multiple of four: with a 12-byte head, "a.url" takes
    // 12 + 10 = 22 bytes and its record becomes 24.
    const std::size_t size = (sizeof(platform::FILE_NOTIFY_INFORMATION) + name_bytes + 3) / 4 * 4;
    platform::FILE_NOTIFY_INFORMATION head;
    // The offset counts from the start of this record, so its padded size leads to the next one;
    // the last record keeps 0.
    head.NextEntryOffset = index + 1 < records.size() ? static_cast<platform::DWORD>(size) : 0;
    head.Action = records[index].first;
    head.FileNameLength = static_cast<platform::DWORD>(name_bytes);
    const std::size_t at = bytes.size();
    // Growing the vector fills the new bytes with zeros, so the padding behind a name is defined.
    // The offset in `at` stays good even if the storage moves.
    bytes.resize(at + size);
    std::memcpy(bytes.data() + at, &head, sizeof(head));
    std::memcpy(bytes.data() + at + sizeof(head), name.data(), name_bytes);
  }
  return bytes;
}

std::vector<std::u16string> Walk(const std::vector<platform::BYTE>& bytes, std::size_t max_name_bytes, bool* whole) {
  std::vector<std::u16string> names;
  *whole = WalkChangeRecords(bytes, max_name_bytes, [&names](platform::DWORD, std::u16string_view name) {
    // The view is copied into a string of its own, and returning true asks for the next record.
    names.emplace_back(name);
    return true;
  });
  return names;
}

TEST(ChangeRecordWalkTest, SkipsOverlongNamesAndStopsAtRecordsThatDoNotFit) {
  bool whole = false;
  const std::vector<platform::BYTE> three = Records({{3, u"a.url"}, {3, std::u16string(300, u'x')}, {2, u"b.url"}});
  // 300 letters are 600 bytes, over the limit of 520, so the middle name is left out while the
  // walk still counts as whole.
  EXPECT_EQ(Walk(three, 520, &whole), (std::vector<std::u16string>{u"a.url", u"b.url"}));
  EXPECT_TRUE(whole);

  // Cut inside the second record's name: the first still counts, then the walk ends.
  std::vector<platform::BYTE> cut = Records({{3, u"a.url"}, {3, u"b.url"}});
  // The last record ends in 2 bytes of padding, so taking off 6 also removes the last two letters
  // of "b.url".
  cut.resize(cut.size() - 6);
  EXPECT_EQ(Walk(cut, 520, &whole), (std::vector<std::u16string>{u"a.url"}));
  EXPECT_FALSE(whole);

  // A name length or an offset beyond the bytes read.
  std::vector<platform::BYTE> lying = Records({{3, u"a.url"}});
  // Byte 8 is the low byte of FileNameLength: 10 becomes 255, more than the buffer holds, so not
  // even this record's name is reported.
  lying[8] = 0xFF;
  EXPECT_TRUE(Walk(lying, 520, &whole).empty());
  EXPECT_FALSE(whole);
  std::vector<platform::BYTE> far = Records({{3, u"a.url"}});
  // Byte 0 is the low byte of NextEntryOffset, now 240. The record itself fits, so its name is
  // reported before the walk fails on the jump.
  far[0] = 0xF0;
  EXPECT_EQ(Walk(far, 520, &whole).size(), 1u);
  EXPECT_FALSE(whole);
  EXPECT_TRUE(Walk({}, 520, &whole).empty());
}

TEST(FavoriteTextsTest, FindsSubstringsAndParentElements) {
  EXPECT_EQ(FindSubstring(u"http://example.org", u"//", 0), 5);
  EXPECT_EQ(FindSubstring(u"ftp:host", u"//", 0), -1);
  // An empty pattern is found at the start position as long as that is not past the end: 3 is the
  // length of "abc" and matches, 4 does not.
  EXPECT_EQ(FindSubstring(u"abc", u"", 3), 3);
  EXPECT_EQ(FindSubstring(u"abc", u"", 4), -1);
  EXPECT_EQ(FindSubstring(u"abc", u"c", 3), -1);
  EXPECT_EQ(FindSubstring(u"aXa", u"x", 0), -1);

  // Only a whole path element of two dots counts, wherever it stands; dots that are part of a
  // longer name, as in the second list, do not.
  for (const std::u16string_view path : {u"..", u"..\\a.url", u"News\\..\\..\\a.url", u"a\\.."}) {
    EXPECT_TRUE(HasParentElement(path));
  }
  for (const std::u16string_view path : {u"a.url", u"News\\y.url", u"..a.url", u"a..\\b.url", u""}) {
    EXPECT_FALSE(HasParentElement(path));
  }
}

}  // namespace
}  // namespace home
