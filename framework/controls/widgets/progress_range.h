#pragma once

// IProgressRange: the value operations of a control that shows an integer within a range. The control
// implementing it owns it; callers borrow it for as long as they hold the control. UI thread only.

#include <cstdint>

#include "platform/base/hresult.h"

namespace framework {

class IProgressRange {
 public:
  // E_INVALIDARG unless min < max.
  virtual platform::HRESULT SetRange(std::int32_t min, std::int32_t max) = 0;
  // E_POINTER for a null out.
  virtual platform::HRESULT GetRange(std::int32_t* min, std::int32_t* max) const = 0;
  // E_INVALIDARG outside min ... max.
  virtual platform::HRESULT SetValue(std::int32_t value) = 0;
  // E_POINTER for a null out.
  virtual platform::HRESULT GetValue(std::int32_t* value) = 0;
  // One unit further, stopping at the end of the range.
  virtual void Step() = 0;
  // Animates to `value` over `duration` seconds. E_INVALIDARG outside min ... max.
  virtual platform::HRESULT SetValueAnimated(std::int32_t value, float duration) = 0;
  // Freezes a running value animation where it is; S_OK.
  virtual platform::HRESULT StopAnimation() = 0;

 protected:
  ~IProgressRange() = default;
};

}  // namespace framework
