#pragma once

// Watches on registry values that post a window message when the value changes.
//
// A watch names a value by key and value name; neither needs to exist yet. It fires when the value is
// created, when its type or data change, and when it is deleted, alone or with a key above it; writing
// the value's current data again changes nothing and does not fire. Writes by the watcher's own thread
// fire like any other. Each firing posts `message` to `window` with wParam = the value's new data when it
// is now a four-byte REG_DWORD (0 otherwise, also when deleted) and lParam = the watch's user data.
//
// Any thread may place and end watches; the messages arrive on the window's thread, in the order of the
// changes. Results are HRESULTs; a failure also sets the thread's last error.

#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/registry/registry.h"

namespace platform {

struct RegistryNotifyTag;
using HREGNOTIFY = Handle<RegistryNotifyTag>;

// Places a watch on the value `value_name` of the key `sub_key` below `key` (a root or an open key).
// E_INVALIDARG for a null window or out pointer; registry errors of `key` and `sub_key` as
// HRESULT_FROM_WIN32. The caller ends the watch with RegistryCloseNotification.
HRESULT RegistryNotifyWindow(HKEY key, std::u16string_view sub_key, std::u16string_view value_name, HWND window,
                             UINT message, DWORD user_data, HREGNOTIFY* notify);

// Batches the watch's firings: a change is held until the value has been left alone for `idle_ms`, or
// until `maximum_ms` have passed since the first change held, whichever comes first; then one message
// goes, whose wParam describes the value as the last change left it. The times follow the platform's
// clock and apply from the next change on. E_INVALIDARG for an unknown watch or a time of 0.
HRESULT RegistryBatchNotification(HREGNOTIFY notify, DWORD idle_ms, DWORD maximum_ms);

// Ends the watch; a message it holds back is not posted. E_INVALIDARG for an unknown watch.
HRESULT RegistryCloseNotification(HREGNOTIFY notify);

}  // namespace platform
