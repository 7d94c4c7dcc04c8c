#include "platform/base/pointer_array.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Page {
  int key;
  int id;
};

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
  EXPECT_EQ(DPA_InsertPtr(array.get(), 5, &pages[0]), 0);
  EXPECT_EQ(DPA_InsertPtr(array.get(), DPA_APPEND, &pages[1]), 1);
  EXPECT_EQ(DPA_InsertPtr(array.get(), 0, &pages[2]), 0);
  EXPECT_EQ(DPA_InsertPtr(array.get(), 2, &pages[3]), 2);
  EXPECT_EQ(Ids(array.get()), (std::vector<int>{2, 0, 3, 1}));
  EXPECT_EQ(DPA_InsertPtr(array.get(), -1, &pages[0]), -1);
  EXPECT_EQ(DPA_GetPtrCount(array.get()), 4);
}

TEST(PointerArrayTest, OutOfRangeFindsNothingAndChangesNothing) {
  Page page{0, 7};
  Page other{0, 8};
  ScopedPointerArray array(DPA_Create(4));
  DPA_InsertPtr(array.get(), 0, &page);
  EXPECT_EQ(DPA_GetPtr(array.get(), 1), nullptr);
  EXPECT_EQ(DPA_GetPtr(array.get(), -1), nullptr);
  EXPECT_FALSE(DPA_SetPtr(array.get(), 1, &other));
  EXPECT_EQ(DPA_DeletePtr(array.get(), 1), nullptr);
  EXPECT_TRUE(DPA_SetPtr(array.get(), 0, &other));
  EXPECT_EQ(DPA_DeletePtr(array.get(), 0), &other);
  EXPECT_EQ(DPA_GetPtrCount(array.get()), 0);
  // A missing array counts nothing and takes nothing.
  EXPECT_EQ(DPA_GetPtrCount(nullptr), 0);
  EXPECT_EQ(DPA_InsertPtr(nullptr, 0, &page), -1);
  EXPECT_FALSE(DPA_Destroy(nullptr));
}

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
  EXPECT_EQ(Ids(array.get()), (std::vector<int>{1, 4, 3, 0, 2, 5}));
  ASSERT_TRUE(DPA_Sort(array.get(), CompareKeys, -1));
  EXPECT_EQ(Ids(array.get()), (std::vector<int>{0, 2, 5, 3, 1, 4}));
  EXPECT_FALSE(DPA_Sort(array.get(), nullptr, 0));
}

}  // namespace
}  // namespace platform
