#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/base/hash_map.h"
#include "framework/core/base/ref_counted.h"
#include "framework/core/base/string_containers.h"
#include "platform/base/ref_ptr.h"

namespace framework {
namespace {

using platform::RefPtr;

std::vector<int> Items(const CPtrVector<int>& vector) {
  return {vector.begin(), vector.end()};
}

TEST(VectorTest, GrowsByTheSizeNeededPlusTen) {
  CPtrVector<int> vector;
  ASSERT_TRUE(vector.PushBack(0));
  EXPECT_EQ(vector.Capacity(), 11u);
  for (int i = 1; i < 11; ++i) {
    ASSERT_TRUE(vector.PushBack(i));
  }
  EXPECT_EQ(vector.Capacity(), 11u);
  ASSERT_TRUE(vector.PushBack(11));
  EXPECT_EQ(vector.Capacity(), 22u);

  CPtrVector<int> middle;
  ASSERT_TRUE(middle.Insert(0, 1, 1));
  ASSERT_TRUE(middle.Insert(1, 1, 3));
  ASSERT_TRUE(middle.Insert(1, 12, 2));  // nine free slots are too few
  EXPECT_EQ(middle.Capacity(), 24u);
  EXPECT_EQ(Items(middle), (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}));
}

TEST(VectorTest, ErasesARangeKeepingOrder) {
  CPtrVector<int> vector;
  for (int i = 0; i < 6; ++i) {
    vector.PushBack(i);
  }
  vector.EraseRange(2, 4);
  EXPECT_EQ(Items(vector), (std::vector<int>{0, 1, 4, 5}));
  vector.EraseRange(3, 99);
  EXPECT_EQ(Items(vector), (std::vector<int>{0, 1, 4}));
}

TEST(VectorTest, RefusesToPassItsLimit) {
  CStringVector strings;
  strings.PushBack(CInlineString(u"kept"));
  EXPECT_FALSE(strings.Insert(0, kMaxStringElements - 10, CInlineString(u"x")));
  ASSERT_EQ(strings.Size(), 1u);
  EXPECT_EQ(strings[0].View(), u"kept");

  CPtrVector<std::unique_ptr<int>> owners;
  EXPECT_TRUE(owners.PushBack(std::make_unique<int>(7)));
  EXPECT_EQ(*owners[0], 7);
}

TEST(ListTest, ErasesInTheMiddle) {
  CPtrList<int> list;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(list.PushBack(i));
  }
  auto next = list.Erase(std::next(list.begin()));
  EXPECT_EQ(*next, 2);
  list.PopBack();
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{0, 2}));
  EXPECT_EQ(list.Size(), 2u);
}

std::vector<std::uint32_t> Keys(CHashMap<std::uint32_t, int>& map) {
  std::vector<std::uint32_t> keys;
  for (const auto& entry : map) {
    keys.push_back(entry.key);
  }
  return keys;
}

TEST(HashMapTest, KeepsABucketsEntriesTogetherNewestFirst) {
  CHashMap<std::uint32_t, int> map;
  ASSERT_NE(map.Insert(1, 10), map.End());
  ASSERT_NE(map.Insert(2, 20), map.End());
  ASSERT_NE(map.Insert(33, 330), map.End());  // the bucket of 1
  EXPECT_EQ(Keys(map), (std::vector<std::uint32_t>{33, 1, 2}));

  const auto existing = map.Insert(1, 99);
  EXPECT_EQ(existing->value, 10) << "an existing key keeps its entry";
  EXPECT_EQ(map.Count(), 3u);

  map.Erase(map.Find(33));
  EXPECT_EQ(map.Find(1)->value, 10);
  ASSERT_NE(map.Insert(65, 650), map.End());
  EXPECT_EQ(Keys(map), (std::vector<std::uint32_t>{65, 1, 2})) << "1 is its bucket's first entry again";

  map.Erase(map.Find(65));
  map.Erase(map.Find(1));
  EXPECT_EQ(map.Find(1), map.End());
  ASSERT_NE(map.Insert(33, 1), map.End());
  EXPECT_EQ(Keys(map), (std::vector<std::uint32_t>{2, 33})) << "a key of an emptied bucket goes to the end";
}

TEST(HashMapTest, AnswersRemoveAndUnusableMaps) {
  CHashMap<std::uint32_t, int> map;
  EXPECT_EQ(map.Remove(7), platform::E_INVALIDARG);
  EXPECT_EQ(map.Set(7, 1), platform::S_OK);
  EXPECT_EQ(map.Set(7, 2), platform::S_OK);
  EXPECT_EQ(map.Count(), 1u);
  EXPECT_EQ(map.Find(7)->value, 2);
  EXPECT_EQ(map.Remove(7), platform::S_OK);
  EXPECT_EQ(map.Count(), 0u);

  CHashMap<std::uint32_t, int> unusable(3);
  EXPECT_FALSE(unusable.IsUsable());
  EXPECT_EQ(unusable.Insert(1, 1), unusable.End());
  EXPECT_EQ(unusable.Find(1), unusable.End());
  EXPECT_EQ(unusable.Set(1, 1), platform::E_OUTOFMEMORY);
  EXPECT_EQ(unusable.Remove(1), platform::E_OUTOFMEMORY);
}

class Counted : public CRefCounted {
 public:
  explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
  ~Counted() override { --*alive_; }

 private:
  int* alive_;
};

TEST(HashMapTest, HoldsObjectsWhileTheyAreIn) {
  int alive = 0;
  {
    CHashMap<std::uint32_t, RefPtr<Counted>> map;
    ASSERT_EQ(map.Set(1, platform::MakeRef<Counted>(&alive)), platform::S_OK);
    ASSERT_EQ(map.Set(2, platform::MakeRef<Counted>(&alive)), platform::S_OK);
    ASSERT_EQ(map.Set(1, platform::MakeRef<Counted>(&alive)), platform::S_OK);
    EXPECT_EQ(alive, 2) << "replacing an entry releases the old object";
    EXPECT_EQ(map.Remove(2), platform::S_OK);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

TEST(HashMapTest, StringKeysAreExact) {
  CStringHashMap<int> map;
  ASSERT_NE(map.Insert(CInlineString(u"atriumres.dll"), 1), map.End());
  ASSERT_NE(map.Insert(CInlineString(u"ATRIUMRES.DLL"), 2), map.End());
  EXPECT_EQ(map.Find(CInlineString(u"atriumres.dll"))->value, 1);
  EXPECT_EQ(map.Find(CInlineString(u"ATRIUMRES.DLL"))->value, 2);
  EXPECT_EQ(map.Find(CInlineString(u"AtriumRes.dll")), map.End());
}

}  // namespace
}  // namespace framework
