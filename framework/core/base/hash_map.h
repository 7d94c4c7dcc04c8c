#pragma once

// CHashMap: a map whose entries keep a fixed order. All entries sit in one list; a bucket is a run of
// adjacent entries, found by the key's hash masked to the bucket count. A new key goes to the front of
// its bucket's run, or to the end of the list when its bucket was empty, and iteration walks the list.
//
// Values own what they hold (a RefPtr keeps its object alive while it is in the map); replacing or
// removing an entry destroys its value first. A map whose buckets could not be allocated is unusable:
// Find answers End(), Insert End(), Set and Remove E_OUTOFMEMORY. Never copied or moved, since its
// buckets point into its list. One thread at a time.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <new>
#include <utility>
#include <vector>

#include "framework/core/base/inline_string.h"
#include "platform/base/hresult.h"

namespace framework {

constexpr std::size_t kHashMapBuckets = 32;

struct IntegerKeyTraits {
  static std::uint32_t Hash(std::uint32_t key) { return key; }
  static bool Equal(std::uint32_t a, std::uint32_t b) { return a == b; }
};

// Keys compared exactly, case included.
struct StringKeyTraits {
  static std::uint32_t Hash(const CInlineString& key) { return key.Hash(); }
  static bool Equal(const CInlineString& a, const CInlineString& b) { return a.Equals(b, CaseRule::kExact); }
};

template <typename Key, typename Value, typename Traits = IntegerKeyTraits>
class CHashMap {
 public:
  struct Entry {
    Key key;
    Value value;
  };
  using Iterator = typename std::list<Entry>::iterator;

  // `bucket_count` must be a power of two, or the map is unusable.
  explicit CHashMap(std::size_t bucket_count = kHashMapBuckets) {
    if (!std::has_single_bit(bucket_count)) {
      return;
    }
    try {
      buckets_.assign(bucket_count, Bucket{entries_.end(), 0});
    } catch (const std::bad_alloc&) {
      buckets_.clear();
    }
  }
  CHashMap(const CHashMap&) = delete;
  CHashMap& operator=(const CHashMap&) = delete;

  bool IsUsable() const { return !buckets_.empty(); }
  std::size_t Count() const { return entries_.size(); }

  Iterator Find(const Key& key) {
    if (!IsUsable()) {
      return End();
    }
    const Bucket& bucket = BucketOf(key);
    Iterator entry = bucket.first;
    for (std::size_t i = 0; i < bucket.run; ++i, ++entry) {
      if (Traits::Equal(entry->key, key)) {
        return entry;
      }
    }
    return End();
  }

  // The entry of `key`: an existing one unchanged, else a new one; End() when memory runs out.
  Iterator Insert(const Key& key, Value value) {
    if (!IsUsable()) {
      return End();
    }
    if (const Iterator existing = Find(key); existing != End()) {
      return existing;
    }
    Bucket& bucket = BucketOf(key);
    try {
      bucket.first = entries_.insert(bucket.first, Entry{key, std::move(value)});
    } catch (const std::bad_alloc&) {
      return End();
    }
    ++bucket.run;
    return bucket.first;
  }

  // Replaces the entry of `key`: the old value is destroyed before the new one is stored.
  platform::HRESULT Set(const Key& key, Value value) {
    if (!IsUsable()) {
      return platform::E_OUTOFMEMORY;
    }
    if (const Iterator existing = Find(key); existing != End()) {
      Erase(existing);
    }
    return Insert(key, std::move(value)) == End() ? platform::E_OUTOFMEMORY : platform::S_OK;
  }

  // E_INVALIDARG when `key` has no entry.
  platform::HRESULT Remove(const Key& key) {
    if (!IsUsable()) {
      return platform::E_OUTOFMEMORY;
    }
    const Iterator entry = Find(key);
    if (entry == End()) {
      return platform::E_INVALIDARG;
    }
    Erase(entry);
    return platform::S_OK;
  }

  // Answers the entry after `entry`.
  Iterator Erase(Iterator entry) {
    Bucket& bucket = BucketOf(entry->key);
    --bucket.run;
    if (bucket.first == entry) {
      bucket.first = bucket.run > 0 ? std::next(entry) : End();
    }
    return entries_.erase(entry);
  }

  // Destroys the values in list order.
  void Clear() {
    while (!entries_.empty()) {
      entries_.pop_front();
    }
    for (Bucket& bucket : buckets_) {
      bucket = Bucket{End(), 0};
    }
  }

  Iterator begin() { return entries_.begin(); }
  Iterator end() { return entries_.end(); }
  Iterator End() { return entries_.end(); }

 private:
  struct Bucket {
    Iterator first;
    std::size_t run = 0;
  };

  Bucket& BucketOf(const Key& key) { return buckets_[Traits::Hash(key) & (buckets_.size() - 1)]; }

  // Declared first: the buckets refer to its end.
  std::list<Entry> entries_;
  std::vector<Bucket> buckets_;
};

// Maps keyed by name, compared exactly.
template <typename Value>
using CStringHashMap = CHashMap<CInlineString, Value, StringKeyTraits>;

}  // namespace framework
