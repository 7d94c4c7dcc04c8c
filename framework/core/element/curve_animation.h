#pragma once

// Eased property animation: builds one animation of the element library on a property of an element,
// timed by one of the five easing curves. UI thread only.

#include "framework/core/element/control_types.h"
#include "platform/base/hresult.h"
#include "platform/lattice/lattice.h"

namespace framework {

// Animates `code` of `element` from `from` to `to` (16.16 values) over `duration_ms`, starting `delay_ms`
// after the element clock's present time. `attach_flag` goes to the attach unchanged; the element
// library calls `callback` with `context` exactly once when the animation ends, but only when the call
// succeeded. E_INVALIDARG for a null element or a curve outside the table; E_OUTOFMEMORY for an element
// outside a window's tree (it has no clock); otherwise the element library's first failure, with nothing
// left attached.
platform::HRESULT CreateCurveAnimation(platform::ILatticeElement* element, platform::LatticePropertyCode code,
                                       platform::LatticeValue from, platform::LatticeValue to,
                                       platform::DWORD duration_ms, platform::DWORD delay_ms, AnimationCurve curve,
                                       platform::DWORD attach_flag, platform::LatticeCompletionCallback callback,
                                       void* context);

}  // namespace framework
