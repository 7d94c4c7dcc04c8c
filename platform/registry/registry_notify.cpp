/*
 * Checks the arguments of the watch calls and turns the outcomes into HRESULTs; the watches
 * themselves are kept by the one WatchList. A new watch is described by a root, a key path and a
 * folded value name, not by the caller's handle.
 */
#include "platform/registry/registry_notify.h"

#include "platform/base/last_error.h"
#include "platform/registry/key_name.h"
#include "platform/registry/watch_list.h"

namespace platform {

using registry::WatchList;

HRESULT RegistryNotifyWindow(HKEY key, std::u16string_view sub_key, std::u16string_view value_name, HWND window,
                             UINT message, DWORD user_data, HREGNOTIFY* notify) {
  // As an HRESULT this error is 0x80070057, the same as E_INVALIDARG.
  if (!window || !notify) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  *notify = HREGNOTIFY();
  registry::ValueWatch watch;
  if (const DWORD found = registry::WatchedKey(key, sub_key, &watch.root, &watch.key_path); found != ERROR_SUCCESS) {
    return FailWith(static_cast<DWORD>(found));
  }
  // Folded so that a watch on "Volume" also matches a write to "VOLUME".
  watch.value_name = registry::FoldName(value_name);
  watch.window = window;
  watch.message = message;
  watch.user_data = user_data;
  *notify = WatchList::Instance().Add(std::move(watch));
  return *notify ? S_OK : FailWith(ERROR_NO_SYSTEM_RESOURCES);
}

HRESULT RegistryBatchNotification(HREGNOTIFY notify, DWORD idle_ms, DWORD maximum_ms) {
  if (idle_ms == 0 || maximum_ms == 0) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  return WatchList::Instance().SetBatch(notify, {idle_ms, maximum_ms}) ? S_OK : FailWith(ERROR_INVALID_PARAMETER);
}

HRESULT RegistryCloseNotification(HREGNOTIFY notify) {
  return WatchList::Instance().Remove(notify) ? S_OK : FailWith(ERROR_INVALID_PARAMETER);
}

}  // namespace platform
