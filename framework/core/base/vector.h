#pragma once

// CVector: the framework's ordered array. It never throws: an operation that runs out of memory, or would
// pass the vector's element limit, answers false and leaves the vector as it was. It grows by a constant
// margin, not geometrically, because the framework's collections (children, delegates, handlers) stay
// short. One thread at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace framework {

// Free slots added beyond what an insertion needs, whenever the vector must grow.
constexpr std::size_t kVectorGrowMargin = 10;
// The most elements a vector of one-word values may hold.
constexpr std::size_t kMaxWordElements = 0x3FFFFFFF;

template <typename T, std::size_t kMaxElements = kMaxWordElements>
class CVector {
 public:
  using Iterator = typename std::vector<T>::iterator;
  using ConstIterator = typename std::vector<T>::const_iterator;

  // Inserts `count` copies of `value` before `position` (clamped to the end).
  bool Insert(std::size_t position, std::size_t count, const T& value) {
    if (!MakeRoom(count)) {
      return false;
    }
    try {
      items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(position, items_.size())), count, value);
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }

  bool PushBack(const T& value) { return Emplace(value); }
  bool PushBack(T&& value) { return Emplace(std::move(value)); }

  // Removes [first, last); the elements after it keep their order.
  void EraseRange(std::size_t first, std::size_t last) {
    last = std::min(last, items_.size());
    if (first < last) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(first),
                   items_.begin() + static_cast<std::ptrdiff_t>(last));
    }
  }
  void Erase(std::size_t index) { EraseRange(index, index + 1); }
  void Clear() { items_.clear(); }

  std::size_t Size() const { return items_.size(); }
  std::size_t Capacity() const { return items_.capacity(); }
  bool IsEmpty() const { return items_.empty(); }
  T& operator[](std::size_t index) { return items_[index]; }
  const T& operator[](std::size_t index) const { return items_[index]; }
  Iterator begin() { return items_.begin(); }
  Iterator end() { return items_.end(); }
  ConstIterator begin() const { return items_.begin(); }
  ConstIterator end() const { return items_.end(); }

 private:
  template <typename U>
  bool Emplace(U&& value) {
    if (!MakeRoom(1)) {
      return false;
    }
    items_.push_back(std::forward<U>(value));  // cannot reallocate: the room is there
    return true;
  }

  // Grows to exactly size + count + kVectorGrowMargin when fewer than `count` slots are free.
  bool MakeRoom(std::size_t count) {
    if (items_.capacity() - items_.size() >= count) {
      return true;
    }
    if (count > kMaxElements || items_.size() + count + kVectorGrowMargin > kMaxElements) {
      return false;
    }
    try {
      items_.reserve(items_.size() + count + kVectorGrowMargin);
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }

  std::vector<T> items_;
};

// Vectors of pointers, owning pointers and other one-word values (name hashes).
template <typename T>
using CPtrVector = CVector<T, kMaxWordElements>;

}  // namespace framework
