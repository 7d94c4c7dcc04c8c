/*
 * Checks the DPA functions, which keep an ordered, growing list of untyped pointers. The pages
 * pointed to live on the test's stack, and the array holds their addresses only. Bad indexes, null
 * arrays and a missing comparison must fail without changing the list and must set the last error.
 * Sorting goes through a callback that receives a caller's value.
 */
#include "platform/base/pointer_array.h"

#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"

namespace platform {
namespace {

// The key is what the sort compares; the id tells pages with equal keys apart.
struct Page {
  int key;
  int id;
};

// Reads the pages' ids in array order, so a test can compare the whole order at once.
std::vector<int> Ids(HDPA array) {
  std::vector<int> ids;
  ids.reserve(static_cast<std::size_t>(DPA_GetPtrCount(array)));
  for (int i = 0; i < DPA_GetPtrCount(array); ++i) {
    ids.push_back(static_cast<Page*>(DPA_GetPtr(array, i))->id);
  }
  return ids;
}

TEST(PointerArrayTest, InsertPastTheEndAppends) {
  std::array<Page, 4> pages{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}};
  ScopedPointerArray array(DPA_Create(1));
  ASSERT_TRUE(array);
  // Index 5 of an empty array lies past the end, so the page lands at 0, and the returned index
  // says so.
  EXPECT_EQ(DPA_InsertPtr(array.get(), 5, &pages[0]), 0);
  EXPECT_EQ(DPA_InsertPtr(array.get(), DPA_APPEND, &pages[1]), 1);
  EXPECT_EQ(DPA_InsertPtr(array.get(), 0, &pages[2]), 0);
  EXPECT_EQ(DPA_InsertPtr(array.get(), 2, &pages[3]), 2);
  // Inserting 2 at the front of 0, 1 gives 2, 0, 1; inserting 3 at index 2 then gives 2, 0, 3, 1.
  EXPECT_EQ(Ids(array.get()), (std::vector<int>{2, 0, 3, 1}));
  EXPECT_EQ(DPA_InsertPtr(array.get(), -1, &pages[0]), -1);
  EXPECT_EQ(DPA_GetPtrCount(array.get()), 4);
}

TEST(PointerArrayTest, OutOfRangeFindsNothingChangesNothingAndSetsTheLastError) {
  Page page{0, 7};
  Page other{0, 8};
  ScopedPointerArray array(DPA_Create(4));
  DPA_InsertPtr(array.get(), 0, &page);
  // A plain copy of the handle for the lambdas; the scoped array still owns the list.
  HDPA const pages = array.get();
  // Each call fails; each must say so through the last error.
  const std::function<bool()> failures[] = {
      [&] { return DPA_GetPtr(pages, 1) == nullptr; },
      [&] { return DPA_GetPtr(pages, -1) == nullptr; },
      [&] { return DPA_GetPtr(nullptr, 0) == nullptr; },
      [&] { return !DPA_SetPtr(pages, 1, &other); },
      [&] { return DPA_DeletePtr(pages, 1) == nullptr; },
      [&] { return DPA_InsertPtr(pages, -1, &other) == -1; },
      [&] { return DPA_InsertPtr(nullptr, 0, &page) == -1; },
      [&] { return !DPA_Sort(pages, nullptr, 0); },
      [&] { return !DPA_Destroy(nullptr); },
  };
  for (std::size_t i = 0; i < std::size(failures); ++i) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_TRUE(failures[i]()) << i;
    EXPECT_NE(GetLastError(), ERROR_SUCCESS) << i;
  }
  // The first page is still in place after all the failures, including the refused replacement by
  // the other page.
  EXPECT_EQ(DPA_GetPtr(pages, 0), &page);
  EXPECT_TRUE(DPA_SetPtr(pages, 0, &other));
  EXPECT_EQ(DPA_DeletePtr(pages, 0), &other);
  EXPECT_EQ(DPA_GetPtrCount(pages), 0);
  EXPECT_EQ(DPA_GetPtrCount(nullptr), 0);
}

// Multiplying by the direction reverses the order for -1 but leaves equal keys at 0, so ties keep
// their order both ways. The keys are small, so the subtraction cannot overflow.
int CompareKeys(void* first, void* second, LPARAM direction) {
  const int difference = static_cast<Page*>(first)->key - static_cast<Page*>(second)->key;
  return static_cast<int>(direction) * difference;
}

TEST(PointerArrayTest, SortIsStableAndPassesItsContext) {
  std::array<Page, 6> pages{{{3, 0}, {1, 1}, {3, 2}, {2, 3}, {1, 4}, {3, 5}}};
  ScopedPointerArray array(DPA_Create(1));
  for (auto& page : pages) {
    DPA_InsertPtr(array.get(), DPA_APPEND, &page);
  }
  ASSERT_TRUE(DPA_Sort(array.get(), CompareKeys, 1));
  // Key 1 belongs to ids 1 and 4, key 2 to id 3, and key 3 to ids 0, 2 and 5, each group in its
  // order of insertion.
  EXPECT_EQ(Ids(array.get()), (std::vector<int>{1, 4, 3, 0, 2, 5}));
  ASSERT_TRUE(DPA_Sort(array.get(), CompareKeys, -1));
  // The groups change places but 0, 2, 5 and 1, 4 do not turn round, which a mere reversal of the
  // list would have done.
  EXPECT_EQ(Ids(array.get()), (std::vector<int>{0, 2, 5, 3, 1, 4}));
  EXPECT_FALSE(DPA_Sort(array.get(), nullptr, 0));
}

}  // namespace
}  // namespace platform
