#pragma once

// The types and constants that window calls share: styles, window procedures, the records that
// WM_CREATE, WM_WINDOWPOSCHANGED and WM_COPYDATA carry.

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

using LONG_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using ATOM = WORD;

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Window styles. A window with WS_CHILD is placed in its parent's client coordinates and clipped to it;
// one created with a parent but without WS_CHILD lies in screen coordinates, yet still counts as the
// parent's child: it is found among and walked with the parent's children and dies with the parent.
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// Extended styles are kept for the window's owner; none changes what the platform does.
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

// What WM_CREATE's lParam points to, for the duration of the message.
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance;
  HWND hwndParent;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  DWORD style = 0;
  DWORD dwExStyle = 0;
};

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

// Z-order position: in front of every sibling.
constexpr HWND HWND_TOP{};

// What WM_WINDOWPOSCHANGED's lParam points to: the window's new position and size, and the flags of
// the call that moved it.
struct WINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
};

// What WM_COPYDATA's lParam points to, for the duration of the send. The receiver copies what it keeps.
struct COPYDATASTRUCT {
  ULONG_PTR dwData = 0;
  DWORD cbData = 0;
  const void* lpData = nullptr;
};

}  // namespace platform
