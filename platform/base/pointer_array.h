#pragma once

// The dynamic pointer array: an ordered list of borrowed pointers that lists of objects are built on. The
// array never owns what it points at; whoever inserts an item decides its lifetime. One thread at a time.
//
//   HDPA pages = DPA_Create(kGrowStep);
//   DPA_InsertPtr(pages, DPA_APPEND, page);
//   DPA_Sort(pages, ComparePages, 0);
//   DPA_Destroy(pages);

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/base/types.h"

namespace platform {

// Orders two items: negative when `first` goes before `second`, positive after, 0 for equal.
using PFNDPACOMPARE = int (*)(void* first, void* second, LPARAM context);

class PointerArray {
 public:
  explicit PointerArray(int grow_step);

  int Count() const { return static_cast<int>(items_.size()); }
  // Null outside 0…Count() − 1, with the last error set (a stored null is returned as it is).
  void* Get(int index) const;
  // Inserts before `index`; an index at or past the end appends. The position it landed at, or −1 for a
  // negative index or when memory runs out.
  int Insert(int index, void* item);
  // Replaces the item at `index`; false outside 0…Count() − 1.
  bool Set(int index, void* item);
  // Takes the item at `index` out and returns it; null outside the array.
  void* Delete(int index);
  // Sorts by `compare`, keeping equal items in their order. False when memory for the sort runs out; the
  // order is then unchanged.
  bool Sort(PFNDPACOMPARE compare, LPARAM context);

 private:
  std::size_t grow_step_;
  std::vector<void*> items_;
};

using HDPA = PointerArray*;

// An index past any end, for appending.
constexpr int DPA_APPEND = 0x7FFFFFFF;

// A new empty array that grows `grow_step` items at a time (at least one); null when memory runs out.
HDPA DPA_Create(int grow_step);
// Frees the array, not the items; false for null.
bool DPA_Destroy(HDPA array);
// 0 for null.
int DPA_GetPtrCount(HDPA array);
void* DPA_GetPtr(HDPA array, int index);
int DPA_InsertPtr(HDPA array, int index, void* item);
bool DPA_SetPtr(HDPA array, int index, void* item);
void* DPA_DeletePtr(HDPA array, int index);
// Stable: items that compare equal keep their order. `context` is passed to every comparison.
bool DPA_Sort(HDPA array, PFNDPACOMPARE compare, LPARAM context);

// Owns an array and destroys it when it goes.
struct PointerArrayDeleter {
  void operator()(HDPA array) const { DPA_Destroy(array); }
};
using ScopedPointerArray = std::unique_ptr<PointerArray, PointerArrayDeleter>;

}  // namespace platform
