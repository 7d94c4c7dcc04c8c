/*
 * Covers the table that maps handles to shared objects and the id range that numbers them. Adding
 * takes an id, removing gives it back, and a lookup returns shared ownership, so an object in use
 * survives its handle being closed. Ids run forward through the range before any is reused, which
 * keeps a stale handle from soon naming a new object.
 */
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
  // The first id is free again by now, but a new handle still gets a different one.
  EXPECT_NE(second, first);
  EXPECT_EQ(*table.Find(second), 2);
}

TEST(HandleTableTest, ThreadsGetDistinctIds) {
  HandleTable<HANDLE, int> table;
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  // The outer vector has its full size before the threads start and each thread appends to its own
  // inner one, so the table is the only thing they share.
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
  // The set drops duplicates, so 2000 entries mean that no id was given out twice.
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST(HandleIdRangeTest, IdsGoRoundTheRangePassingOverLiveOnesAndFailOnlyWhenAllAreLive) {
  // Four ids starting at 10, which makes 10 to 13.
  HandleIdRange ids(10, 4);
  EXPECT_EQ(ids.Take(), 10U);
  EXPECT_EQ(ids.Take(), 11U);
  ids.Give(10);
  EXPECT_EQ(ids.Take(), 12U) << "a given-back id waits for the range to go round";
  EXPECT_EQ(ids.Take(), 13U);
  EXPECT_EQ(ids.Take(), 10U) << "past the last id the range starts again";
  EXPECT_EQ(ids.Take(), 0U) << "every id is live";
  ids.Give(12);
  // 99 lies outside the range and was not taken, so giving it back must not make it available.
  ids.Give(99);
  EXPECT_EQ(ids.Take(), 12U) << "11 and 13 are live and passed over";
  EXPECT_EQ(ids.Take(), 0U);
}

TEST(HandleIdRangeTest, MovingOnKeepsTheOldIdsLiveAndNeverGoesBack) {
  HandleIdRange ids(1, 100);
  EXPECT_EQ(ids.Take(), 1U);
  // The new range holds 0x05000000 and 0x05000001 only, so the third take below fails although
  // most of the old range was never used.
  EXPECT_TRUE(ids.MoveTo(0x05000000, 2));
  EXPECT_EQ(ids.Take(), 0x05000000U);
  EXPECT_EQ(ids.Take(), 0x05000001U);
  EXPECT_EQ(ids.Take(), 0U);
  ids.Give(1);
  ids.Give(0x05000000);
  EXPECT_EQ(ids.Take(), 0x05000000U) << "an id of the range left behind is not handed out again";
  // The range only moves upwards: its present start is refused as well as a lower one.
  EXPECT_FALSE(ids.MoveTo(0x05000000, 2));
  EXPECT_FALSE(ids.MoveTo(0x04000000, 2));
}

TEST(HandleTableTest, ClosedHandlesGiveTheirIdsBackAndAFullRangeAddsNothing) {
  HandleIdRange ids(1, 2);
  HandleTable<HFONT, int> table(ids);
  const HFONT first = table.Add(std::make_shared<int>(1));
  const HFONT second = table.Add(std::make_shared<int>(2));
  // Both ids are live, so the table stores nothing and answers with the null handle.
  EXPECT_EQ(table.Add(std::make_shared<int>(3)), HFONT{});
  table.Remove(first);
  // With the second id live, the freed one is the only choice. The old handle value is valid again
  // and now finds the new object, 4.
  EXPECT_EQ(table.Add(std::make_shared<int>(4)), first);
  EXPECT_EQ(*table.Find(first), 4);
  EXPECT_EQ(*table.Find(second), 2);
}

}  // namespace
}  // namespace platform
