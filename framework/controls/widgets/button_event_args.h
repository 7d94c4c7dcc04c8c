#pragma once

// CButtonEventArgs: where a finger pressed or released a button, handed to the handlers of its
// OnButtonDown and OnButtonUp when a mouse message raised them. Lives for one firing.

#include "framework/core/base/event_args.h"

namespace framework {

class CButtonEventArgs : public CEventArgs {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CButtonEventArgs");

  // The point in the canvas window, and the same point within the button (from its top left corner).
  CButtonEventArgs(int x, int y, int offset_x, int offset_y) : x_(x), y_(y), offset_x_(offset_x), offset_y_(offset_y) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CEventArgs::IsKindOf(type); }

  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetOffsetX() const { return offset_x_; }
  int GetOffsetY() const { return offset_y_; }

 private:
  int x_;
  int y_;
  int offset_x_;
  int offset_y_;
};

}  // namespace framework
