#pragma once

// Fonts. Faces come from the platform's own packaged set; a face it does not have falls back to its
// default face. Any thread.

#include <array>

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

constexpr std::size_t LF_FACESIZE = 32;

constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE NONANTIALIASED_QUALITY = 3;
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE CLEARTYPE_QUALITY = 5;
constexpr BYTE CLEARTYPE_COMPAT_QUALITY = 6;

struct LOGFONT {
  // Negative: the character height (the em) in pixels; positive: the cell height (ascent and descent);
  // 0: the default size.
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  // 100 to 900; 0 is normal.
  LONG lfWeight = FW_DONTCARE;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  // NONANTIALIASED_QUALITY draws without smoothing; every other value smooths.
  BYTE lfQuality = DEFAULT_QUALITY;
  BYTE lfPitchAndFamily = 0;
  // Terminated; the face name is compared ignoring case.
  std::array<char16_t, LF_FACESIZE> lfFaceName{};
};

// A font as described, or null (last error set) for a height beyond kMaxFontHeight.
HFONT CreateFontIndirect(const LOGFONT& description);
// False for a dead handle. The stock font stays.
bool DeleteObject(HFONT font);

constexpr LONG kMaxFontHeight = 2048;

constexpr int SYSTEM_FONT = 13;
// The stock font of that index; only SYSTEM_FONT is offered, others give null.
HFONT GetStockObject(int index);

}  // namespace platform
