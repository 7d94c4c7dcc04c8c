#pragma once

// The small types of the control interface (framework/core/element/control.h).

#include <cstdint>

#include "framework/core/base/delegate.h"
#include "framework/core/base/event.h"
#include "framework/core/base/event_args.h"
#include "framework/core/base/vector.h"
#include "platform/lattice/lattice.h"

namespace framework {

class CControl;

// Every event of a control hands its handlers (sender control, arguments).
using ControlEvent = CEvent<CControl*, CEventArgs*>;

// Invoked once when an animation completes (not when it is stopped without completing). The control
// keeps its own copy for the animation; the caller's may go away after the call.
using AnimationCompletion = CDelegate<>;

// The five easing curves, by the index that layouts and callers use.
enum class AnimationCurve : std::uint32_t {
  kSharpOut = 0,
  kEaseIn = 1,
  kEaseOut = 2,
  kEaseInOut = 3,
  kOvershoot = 4,
};
constexpr std::uint32_t kAnimationCurveCount = 5;

// How a stop leaves a property: see platform::LatticeStopMode. kFreeze where nothing else is named.
using StopMode = platform::LatticeStopMode;

// The attach flag of the animated property itself, and of the position animation that keeps a size
// animation's anchor in place.
constexpr platform::DWORD kAttachPrimary = 1;
constexpr platform::DWORD kAttachCompensating = 0;

struct PointF {
  float x = 0;
  float y = 0;
};

struct SizeF {
  float width = 0;
  float height = 0;
};

// SetParent: set the position and size again after the move, or leave what the element library gives
// (layout loading sets the geometry afterwards).
enum class ParentGeometry : std::uint32_t {
  kKeep = 0,
  kAsIs = 1,
};

// Cloning and copying: the copy takes this control's name, or one made unique among its new siblings.
enum class NameRule : std::uint32_t {
  kSame = 0,
  kUnique = 1,
};

// A dotted name path as the HashString of each part.
using NamePath = CPtrVector<std::uint32_t>;

}  // namespace framework
