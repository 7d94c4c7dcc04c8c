#pragma once

// The Today custom item: the library's start-up, its two windows and its teardown. The Today screen
// starts the item through InitializeTodayCustomItem and stops it by destroying the item window; its
// thread runs all of it, and the library has no message loop of its own.
//
//   the item window "Plaza_Item_Today"  a zero-size placeholder the Today screen owns; its destruction
//                                       stops the home screen
//   the host window "PZSPlugin"         from the top of the screen down to the shell's bottom bar, under
//                                       the desktop window; parent of the event window and the form window
//
// Both windows name their CTodayItemHost in their user-data slot. A host that is replaced or abandoned
// is first detached from its windows, so no window ever names a deleted host.

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/shell/today_item.h"
#include "platform/windowing/messages.h"

namespace home {

class CShellInstance;

constexpr char16_t kHostWindowClass[] = u"PZSPlugin";
constexpr char16_t kItemWindowClass[] = u"Plaza_Item_Today";

// Sent by the Today screen to its custom items; answered TRUE.
constexpr platform::UINT TODAY_MSG_CLEAR_CACHE = platform::WM_USER + 242;
// Posted to the desktop window: wParam 1 when the home screen has started, 0 when it stops.
constexpr platform::UINT MSG_DESKTOP_HOME_STATE = platform::WM_USER + 0x131;

// The running Today item: its windows and the shell instance inside them.
struct CTodayItemHost {
  platform::HWND item_window;
  platform::HWND host_window;
  CShellInstance* shell_instance = nullptr;
  platform::HMODULE module;

  // Imports the configuration and starts the shell instance in the host window, falling back to the
  // default configuration when the configured one cannot start.
  platform::HRESULT Initialize(platform::HMODULE owner);
};

// Starts the item under `parent`; the item window, also in `item->hwndCustom`, or null when it cannot
// start (nothing stays running then).
platform::HWND InitializeTodayCustomItem(platform::TODAYLISTITEM* item, platform::HWND parent);

// Stops the item of `host`: destroys its host window (the event manager goes with it), destroys the shell
// instance, deletes the host, frees the resource modules and the framework's resource cache (its
// decoding thread ends), tells the desktop window and undoes COM and the marker session of the start.
void TeardownTodayItem(CTodayItemHost* host);

void RegisterHostWindowClasses();
void UnregisterHostWindowClasses();

}  // namespace home
