/*
 * Classes keys against one process-wide atomic flag, so a thread may switch the keypad while
 * others classify; a switch affects only keys classified after it.
 */
#include "platform/windowing/key_classification.h"

#include <atomic>

#include "platform/windowing/control.h"
#include "platform/windowing/virtual_keys.h"

namespace platform {
namespace {

std::atomic<bool>& LinearKeypad() {
  static std::atomic<bool> linear{false};
  return linear;
}

}  // namespace

KeyClass ClassifyKey(WPARAM key) {
  if ((key == VK_UP || key == VK_DOWN) && LinearKeypad().load()) {
    return KeyClass::kLinear;
  }
  return KeyClass::kOther;
}

void SetLinearKeypad(bool linear) {
  LinearKeypad().store(linear);
}

}  // namespace platform
