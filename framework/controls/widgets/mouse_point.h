#pragma once

// The point of a mouse message: the signed low and high words of its lParam, in the client coordinates
// of the window that received it (the canvas coordinates of the controls on it).

#include <cstdint>

#include "platform/base/types.h"
#include "platform/windowing/messages.h"

namespace framework {

inline platform::POINT MousePoint(platform::LPARAM lparam) {
  const auto word = static_cast<platform::DWORD>(lparam);
  return platform::POINT{static_cast<std::int16_t>(platform::LoWord(word)),
                         static_cast<std::int16_t>(platform::HiWord(word))};
}

}  // namespace framework
