#pragma once

// How the phone's direction keys lie against the picture on the screen. On a phone whose keypad does not
// turn with the screen, a turned screen leaves Up and Down pointing sideways in the picture. Any thread.

#include "platform/base/types.h"
#include "platform/windowing/window_types.h"

namespace platform {

enum class KeyOrientation : DWORD {
  kUpright = 0,
  // The key points a quarter turn away from its label: Up and Down move sideways in the picture.
  kTurned = 2,
};

// The orientation of a direction key (VK_LEFT to VK_DOWN); every other key is upright.
KeyOrientation GetKeyOrientation(UINT virtual_key);

}  // namespace platform
