#pragma once

// The feedback service's control face, for the simulator and the tests: what the device signalled, read
// and cleared, and the volume level. The product never includes it. Any thread.

#include <cstdint>
#include <vector>

#include "platform/base/types.h"
#include "platform/feedback/press_feedback.h"

namespace platform {

// The brief user signals given since the last call.
std::uint32_t TakeUserSignalCount();

// The press feedback given since the last call, oldest first.
std::vector<PressFeedback> TakePressFeedback();

// Clamped to kMaxVolumeLevel.
void SetVolumeLevel(DWORD level);
DWORD GetVolumeLevel();

}  // namespace platform
