#include "home/host/lumen/animation_stepper.h"

namespace home {

platform::DWORD StepAnimations(AnimationStepper* stepper, platform::DWORD now) {
  const platform::DWORD ticks = (now - stepper->last_step) * kStepperTickMultiplier / kStepperTickDivisor;
  // Only whole ticks are spent; the rest of the time counts towards the next step.
  stepper->last_step += ticks * kStepperTickDivisor / kStepperTickMultiplier;
  for (std::size_t index = 0; index < stepper->step_count && index < stepper->steps.size(); ++index) {
    if (stepper->steps.at(index)) {
      stepper->steps.at(index)(ticks);
    }
  }
  return ticks;
}

}  // namespace home
