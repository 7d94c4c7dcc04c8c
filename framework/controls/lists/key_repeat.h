#pragma once

// How long one move of a held arrow key takes in the Slate lists and the horizontal strip: the first
// press moves in kFirstKeyMoveDuration, and the longer the key is held the shorter each repeated move,
// down to kShortestKeyMoveDuration after kFullAccelerationMs.

#include "platform/base/types.h"

namespace framework {

constexpr float kFirstKeyMoveDuration = 0.2F;
constexpr float kShortestKeyMoveDuration = 0.001F;
constexpr platform::DWORD kFullAccelerationMs = 2000;

// `held_ms`: milliseconds since the first key-down of the held key (tick counts, taken unsigned).
float HeldKeyMoveDuration(platform::DWORD held_ms);

}  // namespace framework
