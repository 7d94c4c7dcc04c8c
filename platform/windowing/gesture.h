#pragma once

// Gesture records. A WM_GESTURE message carries the gesture's id in wParam and, in lParam, a handle to
// its record, which the receiver reads with GetGestureInfo and then closes: itself when it handled the
// gesture, else through DefWindowProc. A record whose message is never delivered (its window died) is
// closed by the platform. Any thread.

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

struct GestureInfoTag;
using HGESTUREINFO = Handle<GestureInfoTag>;

// Gesture ids, WM_GESTURE's wParam.
constexpr DWORD GID_BEGIN = 1;
constexpr DWORD GID_END = 2;
constexpr DWORD GID_PAN = 4;
constexpr DWORD GID_SCROLL = 8;
constexpr DWORD GID_HOLD = 9;
constexpr DWORD GID_SELECT = 10;
constexpr DWORD GID_DOUBLESELECT = 11;

// Flags of a record.
constexpr DWORD GF_BEGIN = 0x1;
constexpr DWORD GF_INERTIA = 0x2;
constexpr DWORD GF_END = 0x4;

struct POINTS {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct GESTUREINFO {
  UINT cbSize = sizeof(GESTUREINFO);
  DWORD dwFlags = 0;
  DWORD dwID = 0;
  HWND hwndTarget;
  POINTS ptsLocation;  // screen coordinates
  DWORD dwInstanceID = 0;
  DWORD dwSequenceID = 0;  // the gesture's time stamp in tick-count milliseconds; 0 for none
  std::uint64_t ullArguments = 0;
  UINT cbExtraArgs = 0;
};
// The size callers put in cbSize, as the gesture's consumers know it.
static_assert(sizeof(GESTUREINFO) == 48);

// The record handle that WM_GESTURE's lParam carries.
constexpr HGESTUREINFO GestureInfoHandleFrom(LPARAM lparam) {
  return HGESTUREINFO(static_cast<std::uint32_t>(lparam));
}

// Copies the record. Fails (false) with ERROR_INVALID_PARAMETER for a null record or one whose cbSize
// is not sizeof(GESTUREINFO), ERROR_INVALID_HANDLE for a closed or unknown handle.
bool GetGestureInfo(HGESTUREINFO gesture, GESTUREINFO* info);
bool CloseGestureInfoHandle(HGESTUREINFO gesture);

}  // namespace platform
