#pragma once

// The arguments that events of controls hand their handlers. A handler tells the kind by IsKindOf.
// Arguments live for one firing; a handler that needs them later copies what it needs.

#include "framework/core/base/type_id.h"
#include "platform/windowing/gesture.h"

namespace framework {

class CEventArgs {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CEventArgs");

  CEventArgs() = default;
  CEventArgs(const CEventArgs&) = delete;
  CEventArgs& operator=(const CEventArgs&) = delete;
  virtual ~CEventArgs() = default;

  virtual bool IsKindOf(TypeId type) const { return type == kTypeId; }
};

// The one argument object of events that carry no data; lives as long as the library.
CEventArgs* GetEmptyEventArgs();

// The gesture being dispatched. Borrows the record, which the dispatcher keeps for the firing.
class CGestureEventArgs : public CEventArgs {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CGestureEventArgs");

  explicit CGestureEventArgs(const platform::GESTUREINFO* gesture) : gesture_(gesture) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CEventArgs::IsKindOf(type); }
  const platform::GESTUREINFO* GetGestureInfo() const { return gesture_; }

 private:
  const platform::GESTUREINFO* gesture_;
};

}  // namespace framework
