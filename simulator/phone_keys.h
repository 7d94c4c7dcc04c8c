#pragma once

// The phone's keys by the names scripts and the desktop window use: up down left right enter soft1
// soft2 talk end home, or a letter or digit.

#include <optional>
#include <string_view>

#include "simulator/shell_messages.h"

namespace simulator {

enum class KeyRoute {
  kDesktop,  // WM_KEYDOWN and WM_KEYUP to the desktop window
  kHotKey,   // WM_HOTKEY to the soft keys' owner
  kSoftKey1,
  kSoftKey2,
};

struct PhoneKey {
  KeyRoute route = KeyRoute::kDesktop;
  platform::WORD code = 0;
};

// Nothing for another name.
std::optional<PhoneKey> PhoneKeyFromName(std::string_view name);

}  // namespace simulator
