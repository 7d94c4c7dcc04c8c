#pragma once

// CList: the framework's doubly linked list, for collections that are walked in order and lose members
// from the middle (factories, handler stacks, caches, request queues). It never throws: an insertion that
// runs out of memory answers false and leaves the list as it was. Iterators stay valid until their own
// element is erased. One thread at a time.

#include <cstddef>
#include <list>
#include <new>
#include <utility>

namespace framework {

template <typename T>
class CList {
 public:
  using Iterator = typename std::list<T>::iterator;
  using ConstIterator = typename std::list<T>::const_iterator;

  bool PushBack(const T& value) { return Emplace(end(), value); }
  bool PushBack(T&& value) { return Emplace(end(), std::move(value)); }

  // Each answers the element after the erased ones.
  Iterator Erase(Iterator position) { return items_.erase(position); }
  Iterator EraseRange(Iterator first, Iterator last) { return items_.erase(first, last); }
  void PopBack() { items_.pop_back(); }
  void PopFront() { items_.pop_front(); }
  void Clear() { items_.clear(); }

  std::size_t Size() const { return items_.size(); }
  bool IsEmpty() const { return items_.empty(); }
  T& Front() { return items_.front(); }
  T& Back() { return items_.back(); }
  const T& Front() const { return items_.front(); }
  const T& Back() const { return items_.back(); }
  Iterator begin() { return items_.begin(); }
  Iterator end() { return items_.end(); }
  ConstIterator begin() const { return items_.begin(); }
  ConstIterator end() const { return items_.end(); }

 private:
  template <typename U>
  bool Emplace(ConstIterator position, U&& value) {
    try {
      items_.insert(position, std::forward<U>(value));
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }

  std::list<T> items_;
};

// Lists of pointers and owning pointers.
template <typename T>
using CPtrList = CList<T>;

}  // namespace framework
