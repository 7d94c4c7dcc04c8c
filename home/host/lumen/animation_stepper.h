#pragma once

// AnimationStepper: the pictorial frame's coarse animation clock. Its timer on the form window advances
// every registered step by whole ticks of 12800/530 ms (about 24 ms); what is left of the elapsed time
// carries over to the next firing. The frame makes one with its form window and lends it out through
// IHomeFrame::GetAnimationTimer. UI thread only.

#include <array>
#include <cstddef>
#include <functional>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/windowing/window_types.h"

namespace home {

inline constexpr platform::UINT_PTR kAnimationStepperTimer = 1;
inline constexpr std::size_t kMaxAnimationSteps = 8;
// One tick is kStepperTickDivisor / kStepperTickMultiplier milliseconds.
inline constexpr platform::DWORD kStepperTickDivisor = 12800;
inline constexpr platform::DWORD kStepperTickMultiplier = 530;

struct AnimationStepper {
  platform::HWND window;
  platform::UINT_PTR timer = kAnimationStepperTimer;
  platform::DWORD last_step = 0;
  std::size_t step_count = 0;
  std::array<std::function<void(platform::DWORD ticks)>, kMaxAnimationSteps> steps;
};

// Advances the steps by the whole ticks between the last step and `now`, and answers them.
platform::DWORD StepAnimations(AnimationStepper* stepper, platform::DWORD now);

}  // namespace home
