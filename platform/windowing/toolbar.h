#pragma once

// The toolbar's button-information messages, by which the soft-key bar's labels are read and written:
// wParam the button's command, lParam a TBBUTTONINFO.

#include "platform/base/types.h"

namespace platform {

constexpr UINT TB_GETBUTTONINFO = 0x043F;
constexpr UINT TB_SETBUTTONINFO = 0x0440;
constexpr DWORD TBIF_TEXT = 0x0002;

struct TBBUTTONINFO {
  UINT cbSize = sizeof(TBBUTTONINFO);
  DWORD dwMask = 0;
  int idCommand = 0;
  int iImage = 0;
  BYTE fsState = 0;
  BYTE fsStyle = 0;
  WORD cx = 0;
  DWORD lParam = 0;
  WCHAR* pszText = nullptr;
  int cchText = 0;
};

}  // namespace platform
