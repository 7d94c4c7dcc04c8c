/*
 * Keeps one process-wide atomic flag, set through SetKeypadTurned, and answers each key query from
 * its value at that moment.
 */
#include "platform/shell/key_orientation.h"

#include <atomic>

#include "platform/shell/control.h"
#include "platform/windowing/virtual_keys.h"

namespace platform {
namespace {

std::atomic<bool> keypad_turned{false};

}  // namespace

void SetKeypadTurned(bool turned) {
  keypad_turned.store(turned);
}

KeyOrientation GetKeyOrientation(UINT virtual_key) {
  // The four direction keys have consecutive codes, left, up, right, down, so a range test covers
  // them.
  const bool direction = virtual_key >= VK_LEFT && virtual_key <= VK_DOWN;
  return direction && keypad_turned.load() ? KeyOrientation::kTurned : KeyOrientation::kUpright;
}

}  // namespace platform
