#pragma once

// How the device's keypad classes a key. On a keypad whose up and down keys walk a single line of items,
// both are kLinear; every other key, and every key of the default keypad, is kOther. Any thread.

#include "platform/base/types.h"

namespace platform {

enum class KeyClass : int {
  kOther = 0,
  kLinear = 2,
};

KeyClass ClassifyKey(WPARAM key);

}  // namespace platform
