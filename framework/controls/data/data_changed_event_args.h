#pragma once

// The arguments of a data set's DataChanged event: what changed. Data sets raise it with the shared reset
// instance; a binder reads the kind and, for a changed item, the row.

#include <cstdint>
#include <limits>

#include "framework/core/base/event_args.h"

namespace framework {

// What a change touched. Values other than these two mean that rows were added, removed or moved.
enum class DataChangeKind : std::int32_t {
  // Anything may have changed: read every row again.
  kReset = 0,
  // The cells of one row (the item index) changed.
  kItemChanged = 4,
};

// The index fields of a change that names no row.
constexpr std::int32_t kNoDataIndex = std::numeric_limits<std::int32_t>::min();

class CDataChangedEventArgs : public CEventArgs {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CDataChangedEventArgs");

  CDataChangedEventArgs(DataChangeKind kind, std::int32_t item_index, std::int32_t second_index = kNoDataIndex)
      : second_index_(second_index), item_index_(item_index), kind_(kind) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CEventArgs::IsKindOf(type); }

  // Carried along for producers; nothing reads it.
  std::int32_t GetSecondIndex() const { return second_index_; }
  std::int32_t GetItemIndex() const { return item_index_; }
  DataChangeKind GetKind() const { return kind_; }

 private:
  std::int32_t second_index_;
  std::int32_t item_index_;
  DataChangeKind kind_;
};

// The one reset instance {no index, no index, kReset}, with which data sets announce their changes; lives
// as long as the library.
CDataChangedEventArgs* GetEmptyDataChangedEventArgs();

}  // namespace framework
