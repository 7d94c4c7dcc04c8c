#include "platform/registry/registry_notify.h"

#include "platform/base/last_error.h"
#include "platform/registry/key_name.h"
#include "platform/registry/registry_state.h"
#include "platform/registry/watch_list.h"

namespace platform {

using registry::RegistryState;
using registry::WatchList;

namespace {

// Where a watch points: the key's root and folded path, whether or not the key exists.
DWORD WatchedPath(HKEY key, std::u16string_view sub_key, registry::ValueWatch* watch) {
  std::vector<std::u16string_view> names;
  if (const DWORD split = registry::SplitKeyPath(sub_key, &names); split != ERROR_SUCCESS) {
    return split;
  }
  auto& state = RegistryState::Instance();
  const auto lock = state.Lock();
  std::shared_ptr<registry::KeyNode> node;
  if (const DWORD resolved = state.Resolve(key, &node); resolved != ERROR_SUCCESS) {
    return resolved;
  }
  watch->root = node->root;
  watch->key_path = registry::FoldedPath(*node);
  for (const std::u16string_view name : names) {
    if (!watch->key_path.empty()) {
      watch->key_path.push_back(u'\\');
    }
    watch->key_path += registry::FoldName(name);
  }
  return ERROR_SUCCESS;
}

}  // namespace

HRESULT RegistryNotifyWindow(HKEY key, std::u16string_view sub_key, std::u16string_view value_name, HWND window,
                             UINT message, DWORD user_data, HREGNOTIFY* notify) {
  if (!window || !notify) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  *notify = HREGNOTIFY();
  registry::ValueWatch watch;
  if (const DWORD found = WatchedPath(key, sub_key, &watch); found != ERROR_SUCCESS) {
    return FailWith(static_cast<DWORD>(found));
  }
  watch.value_name = registry::FoldName(value_name);
  watch.window = window;
  watch.message = message;
  watch.user_data = user_data;
  *notify = WatchList::Instance().Add(std::move(watch));
  return S_OK;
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
