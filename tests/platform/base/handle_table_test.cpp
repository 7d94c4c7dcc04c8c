#include "platform/base/handle_table.h"

#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HandleTableTest, ClosedHandlesFindNothingAndIdsAreNotReused) {
  HandleTable<HBITMAP, int> table;
  const HBITMAP first = table.Add(std::make_shared<int>(1));
  const auto held = table.Find(first);
  EXPECT_NE(table.Remove(first), nullptr);
  EXPECT_EQ(table.Find(first), nullptr);
  EXPECT_EQ(table.Remove(first), nullptr);
  EXPECT_EQ(*held, 1) << "a looked-up object outlives the close";
  EXPECT_EQ(table.Find(HBITMAP{}), nullptr);

  const HBITMAP second = table.Add(std::make_shared<int>(2));
  EXPECT_NE(second, first);
  EXPECT_EQ(*table.Find(second), 2);
}

TEST(HandleTableTest, ThreadsGetDistinctIds) {
  HandleTable<HANDLE, int> table;
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  std::vector<std::vector<HANDLE>> made(kThreads);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&table, &made, t] {
      for (int i = 0; i < kEach; ++i) {
        made[static_cast<std::size_t>(t)].push_back(table.Add(std::make_shared<int>(i)));
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  std::set<HANDLE> all;
  for (const auto& handles : made) {
    all.insert(handles.begin(), handles.end());
  }
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
}

}  // namespace
}  // namespace platform
