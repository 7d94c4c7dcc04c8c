/*
 * Watches a registry key through change handles and checks what they signal and record. Each test
 * registers a watch, changes values and then reads the details with TakeChanges, or rearms the
 * handle when it was opened without details. The watch must exist before the change, as it reports
 * only what happens afterwards. Counting the watches at the end shows that closing a handle
 * removes its watch.
 */
#include "platform/registry/key_change.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/change_notification.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"
#include "registry_fixture.h"
#include "tests/platform/files/change_reader.h"

namespace platform::testing {
namespace {

constexpr std::u16string_view kFavourites = u"Software\\Atrium\\Favourites";
// The first flag selects changes of values; the second asks for the records and is not enough by
// itself.
constexpr DWORD kWithDetails = REG_NOTIFY_CHANGE_LAST_SET | FILE_NOTIFY_CHANGE_CEGETINFO;

void SetBelow(HKEY key, std::u16string_view sub_key, std::u16string_view name) {
  const HKEY below = CreateKey(key, sub_key);
  SetDword(below, name, 1);
  RegCloseKey(below);
}

bool IsSignalled(HANDLE handle) {
  // A timeout of zero makes this a poll that never blocks.
  return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
}

using KeyChange = RegistryTest;

TEST_F(KeyChange, RecordsSetValuesAsThreeAndDeletedOnesAsTwo) {
  struct Case {
    const char* what;
    bool subtree;
    std::function<void(HKEY favourites)> change;
    ChangeList expected;
  };
  // Each case starts with Mail.url set to 1. Names match without regard to case, and records give
  // the stored spelling: writing mail.url reports Mail.url. Writing 1 again changes nothing and so
  // leaves no record. With the subtree watched, a new key below yields a record for its value but
  // none for the key.
  const Case cases[] = {
      {"new value keeps its spelling",
       false,
       [](HKEY key) { SetDword(key, u"News.URL", 4); },
       {{REG_ACTION_VALUE_SET, u"News.URL"}}},
      {"new data", false, [](HKEY key) { SetDword(key, u"mail.url", 5); }, {{REG_ACTION_VALUE_SET, u"Mail.url"}}},
      {"same data again", false, [](HKEY key) { SetDword(key, u"Mail.url", 1); }, {}},
      {"deleted", false, [](HKEY key) { RegDeleteValue(key, u"MAIL.URL"); }, {{REG_ACTION_VALUE_REMOVED, u"Mail.url"}}},
      {"a sibling key", false, [](HKEY) { SetBelow(HKEY_LOCAL_MACHINE, u"Software\\Atrium", u"x"); }, {}},
      {"a key below, not watched", false, [](HKEY key) { SetBelow(key, u"Sub", u"y"); }, {}},
      {"a key below, watched", true, [](HKEY key) { SetBelow(key, u"Sub", u"y"); }, {{REG_ACTION_VALUE_SET, u"y"}}},
      {"the key deleted with its values",
       true,
       [](HKEY) { RegDeleteKey(HKEY_LOCAL_MACHINE, kFavourites); },
       {{REG_ACTION_VALUE_REMOVED, u"Mail.url"}}},
  };
  for (const Case& test : cases) {
    const HKEY favourites = CreateKey(HKEY_LOCAL_MACHINE, kFavourites);
    ASSERT_EQ(SetDword(favourites, u"Mail.url", 1), ERROR_SUCCESS);
    const HANDLE change = CeFindFirstRegChange(favourites, test.subtree, kWithDetails);
    ASSERT_NE(change, INVALID_HANDLE_VALUE) << test.what;
    test.change(favourites);
    // A handle is signalled exactly when there is something to report.
    EXPECT_EQ(IsSignalled(change), !test.expected.empty()) << test.what;
    EXPECT_EQ(TakeChanges(change), test.expected) << test.what;
    EXPECT_FALSE(IsSignalled(change)) << test.what << ": reading the details unsignals";
    EXPECT_TRUE(CeFindCloseRegChange(change));
    RegCloseKey(favourites);
    // Removes the parent too, since one case writes a value there; the next case starts from
    // nothing.
    RegDeleteKey(HKEY_LOCAL_MACHINE, u"Software\\Atrium");
  }
  EXPECT_EQ(CountRegistryWatches(), 0u);
}

TEST_F(KeyChange, WithoutDetailsStaysSignalledUntilRearmed) {
  const HKEY favourites = CreateKey(HKEY_LOCAL_MACHINE, kFavourites);
  const HANDLE change = CeFindFirstRegChange(favourites, false, REG_NOTIFY_CHANGE_LAST_SET);
  ASSERT_NE(change, INVALID_HANDLE_VALUE);
  EXPECT_EQ(CountRegistryWatches(), 1u);
  SetDword(favourites, u"a", 1);
  SetDword(favourites, u"b", 1);
  EXPECT_TRUE(IsSignalled(change));
  // The handle was opened without details, so two changes leave one signal and no records, and
  // reading does not clear it.
  EXPECT_TRUE(TakeChanges(change).empty());
  EXPECT_TRUE(CeFindNextRegChange(change));
  EXPECT_FALSE(IsSignalled(change));
  EXPECT_TRUE(CeFindCloseRegChange(change));
  EXPECT_FALSE(CeFindNextRegChange(change));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // Details alone name no kind of change to wait for.
  EXPECT_EQ(CeFindFirstRegChange(favourites, false, FILE_NOTIFY_CHANGE_CEGETINFO), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  RegCloseKey(favourites);
  // A closed key cannot be watched, and the failed attempts leave no watch behind.
  EXPECT_EQ(CeFindFirstRegChange(favourites, false, kWithDetails), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CountRegistryWatches(), 0u);
}

struct Writer {
  HKEY key;
  DWORD writes;
};

DWORD WriteValues(void* parameter) {
  const auto* writer = static_cast<const Writer*>(parameter);
  for (DWORD index = 0; index < writer->writes; ++index) {
    // The names run from Valuea on, one letter for each write. The values do not exist before, so
    // even the one set to 0 is a change.
    SetDword(writer->key, u"Value" + std::u16string(1, static_cast<char16_t>(u'a' + index)), index);
  }
  return 0;
}

TEST_F(KeyChange, WakesAWaiterForWritesOfAnotherThread) {
  const HKEY favourites = CreateKey(HKEY_LOCAL_MACHINE, kFavourites);
  const HANDLE change = CeFindFirstRegChange(favourites, false, kWithDetails);
  // Lives on this thread's stack and is only borrowed by the other, so the test must wait for the
  // thread before it returns.
  Writer writer{favourites, 3};
  const HANDLE thread = CreateThread(&WriteValues, &writer);
  ChangeList seen;
  // The three writes may arrive in one wake-up or in several, depending on how the threads run, so
  // records are gathered until all are there. Their order is that of the writes.
  while (seen.size() < writer.writes) {
    ASSERT_EQ(WaitForSingleObject(change, INFINITE), WAIT_OBJECT_0);
    for (auto& record : TakeChanges(change)) {
      seen.push_back(std::move(record));
    }
  }
  EXPECT_EQ(seen, (ChangeList{{REG_ACTION_VALUE_SET, u"Valuea"},
                              {REG_ACTION_VALUE_SET, u"Valueb"},
                              {REG_ACTION_VALUE_SET, u"Valuec"}}));
  // The key is closed only after the writer has ended, as the writer uses the same handle.
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  CloseHandle(thread);
  CeFindCloseRegChange(change);
  RegCloseKey(favourites);
}

}  // namespace
}  // namespace platform::testing
