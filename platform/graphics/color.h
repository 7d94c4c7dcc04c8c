/*
 * Packs three 8-bit channels into one value, red in the lowest byte, and takes them apart again;
 * the getters ignore the top byte.
 */
#pragma once

// Colours as the drawing calls take them: 0x00BBGGRR.

#include "platform/base/types.h"

namespace platform {

using COLORREF = DWORD;

// RGB(0x12, 0x34, 0x56) gives 0x00563412.
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}
constexpr BYTE GetRValue(COLORREF color) {
  return static_cast<BYTE>(color & 0xFFu);
}
constexpr BYTE GetGValue(COLORREF color) {
  return static_cast<BYTE>((color >> 8) & 0xFFu);
}
constexpr BYTE GetBValue(COLORREF color) {
  return static_cast<BYTE>((color >> 16) & 0xFFu);
}

}  // namespace platform
