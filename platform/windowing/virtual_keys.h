#pragma once

// Virtual key codes, WM_KEYDOWN's and WM_KEYUP's wParam.

#include "platform/base/types.h"

namespace platform {

constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
// The phone's home key.
constexpr WPARAM VK_LWIN = 0x5B;
// The phone's soft keys 1 and 2, talk and end.
constexpr WPARAM VK_F1 = 0x70;
constexpr WPARAM VK_F2 = 0x71;
constexpr WPARAM VK_F3 = 0x72;
constexpr WPARAM VK_F4 = 0x73;

}  // namespace platform
