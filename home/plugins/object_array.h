#pragma once

// ObjectArray: an ordered array of reference-counted objects over the platform's pointer array. It holds
// one reference on each item: inserting adds one, removing, replacing and destroying release one. No array
// exists until Create; every operation on a missing array fails as on an empty one. One thread at a time:
// owners that share it lock around it.
//
// CObjectList: the same array as a reference-counted object, so that a finished list can be handed from
// the thread that built it to its owner (the page lists of the models).

#include <utility>

#include "framework/core/base/ref_counted.h"
#include "include/home/errors.h"
#include "platform/base/pointer_array.h"
#include "platform/base/ref_ptr.h"

namespace home {

template <typename T>
class ObjectArray {
 public:
  ObjectArray() = default;
  ObjectArray(const ObjectArray&) = delete;
  ObjectArray& operator=(const ObjectArray&) = delete;
  ~ObjectArray() { static_cast<void>(Destroy()); }

  // E_FAIL when the array exists; E_LIST_OPERATION_FAILED when the platform cannot make it.
  platform::HRESULT Create(int grow_step) {
    if (array_) {
      return platform::E_FAIL;
    }
    array_.reset(platform::DPA_Create(grow_step));
    return array_ ? platform::S_OK : E_LIST_OPERATION_FAILED;
  }

  bool Exists() const { return array_ != nullptr; }
  int Count() const { return platform::DPA_GetPtrCount(array_.get()); }

  // The item with a reference added; E_POINTER when there is no item at `index`.
  platform::HRESULT GetAt(int index, platform::RefPtr<T>* out) const {
    T* item = ItemAt(index);
    if (!item) {
      return platform::E_POINTER;
    }
    *out = platform::RefPtr<T>(item);
    return platform::S_OK;
  }

  // Borrowed; null when there is no item at `index`.
  T* ItemAt(int index) const {
    if (index < 0 || index >= Count()) {
      return nullptr;
    }
    return static_cast<T*>(platform::DPA_GetPtr(array_.get(), index));
  }

  // Inserts before `index` (at or past the end appends) with a reference added; E_LIST_OPERATION_FAILED
  // when there is no array, the index is negative or memory runs out.
  platform::HRESULT InsertAt(int index, T* item) {
    if (!array_ || !item || platform::DPA_InsertPtr(array_.get(), index, item) < 0) {
      return E_LIST_OPERATION_FAILED;
    }
    item->AddRef();
    return platform::S_OK;
  }

  // Releases the item; E_LIST_OPERATION_FAILED when there is none at `index`.
  platform::HRESULT RemoveAt(int index) {
    T* item = ItemAt(index);
    if (!item) {
      return E_LIST_OPERATION_FAILED;
    }
    platform::DPA_DeletePtr(array_.get(), index);
    item->Release();
    return platform::S_OK;
  }

  // Stores `item` with a reference added and releases the old one; E_LIST_OPERATION_FAILED when there is no
  // old item or no new one.
  platform::HRESULT ReplaceAt(int index, T* item) {
    T* old = ItemAt(index);
    if (!old || !item || !platform::DPA_SetPtr(array_.get(), index, item)) {
      return E_LIST_OPERATION_FAILED;
    }
    item->AddRef();
    old->Release();
    return platform::S_OK;
  }

  // The index of the first item that `matches`; E_LIST_OPERATION_FAILED when none does.
  template <typename Matches>
  platform::HRESULT Find(const Matches& matches, int* index) const {
    for (int i = 0; i < Count(); ++i) {
      T* item = ItemAt(i);
      if (item && matches(*item)) {
        *index = i;
        return platform::S_OK;
      }
    }
    return E_LIST_OPERATION_FAILED;
  }

  // Releases every item in order and frees the array.
  platform::HRESULT Destroy() {
    while (Count() > 0) {
      if (auto* item = static_cast<T*>(platform::DPA_DeletePtr(array_.get(), 0))) {
        item->Release();
      }
    }
    array_.reset();
    return platform::S_OK;
  }

 private:
  platform::ScopedPointerArray array_;
};

template <typename T>
class CObjectList final : public framework::CRefCounted {
 public:
  CObjectList() = default;

  ObjectArray<T>& Items() { return items_; }
  const ObjectArray<T>& Items() const { return items_; }

 private:
  ~CObjectList() override = default;

  ObjectArray<T> items_;
};

}  // namespace home
