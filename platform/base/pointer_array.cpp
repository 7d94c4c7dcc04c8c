/*
 * Implements an ordered list of raw pointers in two layers. The DPA functions check the handle for
 * null and then forward to PointerArray, which checks the index and does the work on one vector.
 * Failures come back as null, -1 or false with the last error set, and allocation failures are
 * caught here rather than thrown at the caller. Nothing locks, and the items themselves are never
 * dereferenced or freed.
 */
#include "platform/base/pointer_array.h"

#include <algorithm>
#include <new>

#include "platform/base/last_error.h"

namespace platform {

// A step below one becomes one, so that the reserve in Insert always adds room.
PointerArray::PointerArray(int grow_step) : grow_step_(static_cast<std::size_t>(std::max(grow_step, 1))) {}

void* PointerArray::Get(int index) const {
  // Success leaves the last error alone, so a caller that stores nulls must clear it first to tell
  // a stored null from a bad index.
  if (index < 0 || index >= Count()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return items_[static_cast<std::size_t>(index)];
}

int PointerArray::Insert(int index, void* item) {
  if (index < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  // Clamping is what makes DPA_APPEND work: with 3 items, index 0x7FFFFFFF becomes position 3,
  // which is also the value returned.
  const std::size_t position = std::min(static_cast<std::size_t>(index), items_.size());
  try {
    if (items_.size() == items_.capacity()) {
      // Grow by the array's step rather than geometrically: these lists are short and long-lived.
      items_.reserve(items_.size() + grow_step_);
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(position), item);
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return -1;
  }
  return static_cast<int>(position);
}

bool PointerArray::Set(int index, void* item) {
  if (index < 0 || index >= Count()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  items_[static_cast<std::size_t>(index)] = item;
  return true;
}

void* PointerArray::Delete(int index) {
  if (index < 0 || index >= Count()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const auto position = items_.begin() + index;
  // Read the item before erasing: erase invalidates the iterator and moves every later item down
  // by one index.
  void* item = *position;
  items_.erase(position);
  return item;
}

bool PointerArray::Sort(PFNDPACOMPARE compare, LPARAM context) {
  try {
    // Sorting a copy keeps the order unchanged if the sort's buffer cannot be had.
    std::vector<void*> sorted = items_;
    // The sort asks only whether one item goes before another, so a result of 0 counts as "not
    // before" and leaves equal items in place.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [compare, context](void* first, void* second) { return compare(first, second, context) < 0; });
    // The swap takes over the copy's capacity too, so spare room reserved by Insert may be gone
    // afterwards.
    items_.swap(sorted);
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  return true;
}

HDPA DPA_Create(int grow_step) {
  auto* array = new (std::nothrow) PointerArray(grow_step);
  if (!array) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  }
  return array;
}

bool DPA_Destroy(HDPA array) {
  if (!array) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  delete array;
  return true;
}

// Null counts as an empty list and does not touch the last error, unlike the other calls that take
// an array.
int DPA_GetPtrCount(HDPA array) {
  return array ? array->Count() : 0;
}

void* DPA_GetPtr(HDPA array, int index) {
  if (!array) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return array->Get(index);
}

int DPA_InsertPtr(HDPA array, int index, void* item) {
  if (!array) {
    SetLastError(ERROR_INVALID_HANDLE);
    return -1;
  }
  return array->Insert(index, item);
}

bool DPA_SetPtr(HDPA array, int index, void* item) {
  if (!array) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return array->Set(index, item);
}

void* DPA_DeletePtr(HDPA array, int index) {
  if (!array) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return array->Delete(index);
}

bool DPA_Sort(HDPA array, PFNDPACOMPARE compare, LPARAM context) {
  // One test covers both arguments, so a null array gives ERROR_INVALID_PARAMETER here, not
  // ERROR_INVALID_HANDLE.
  if (!array || !compare) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return array->Sort(compare, context);
}

}  // namespace platform
