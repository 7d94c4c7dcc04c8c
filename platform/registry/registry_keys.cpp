// The registry calls that open, create, delete and list keys.

#include <algorithm>
#include <cstring>

#include "platform/base/hresult.h"
#include "platform/registry/call_result.h"
#include "platform/registry/name_copy.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_state.h"

namespace platform {

using registry::Finish;
using registry::KeyNode;
using registry::RegistryState;

// Looks the key up under the lock and gives the caller a new handle for it. `*result` is cleared
// first, so a failed lookup leaves an empty handle there.
LONG RegOpenKeyEx(HKEY key, std::u16string_view sub_key, REGSAM /*access*/, HKEY* result) {
  if (!result) {
    return Finish(ERROR_INVALID_PARAMETER);
  }
  *result = HKEY();
  auto& state = RegistryState::Instance();
  // Declared outside the locked block: the shared pointer keeps the node alive until AddHandle,
  // even when another thread deletes the key in between.
  std::shared_ptr<KeyNode> node;
  {
    const auto lock = state.Lock();
    if (const DWORD found = state.Find(key, sub_key, &node); found != ERROR_SUCCESS) {
      return Finish(found);
    }
  }
  *result = state.AddHandle(std::move(node));
  return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, std::u16string_view sub_key, DWORD options, REGSAM /*access*/, HKEY* result,
                    DWORD* disposition) {
  if (!result) {
    return Finish(ERROR_INVALID_PARAMETER);
  }
  *result = HKEY();
  auto& state = RegistryState::Instance();
  std::shared_ptr<KeyNode> node;
  bool created = false;
  {
    const auto lock = state.Lock();
    // Only the volatile bit is looked at; other bits in `options` have no effect.
    const bool make_volatile = (options & REG_OPTION_VOLATILE) != 0;
    if (const DWORD made = state.Create(key, sub_key, make_volatile, &node, &created); made != ERROR_SUCCESS) {
      return Finish(made);
    }
  }
  *result = state.AddHandle(std::move(node));
  // Written on success only; after a failure the caller's variable is unchanged.
  if (disposition) {
    *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  }
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  // The roots have fixed handles that are not removed, so they can be closed any number of times.
  if (key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE || key == HKEY_USERS) {
    return ERROR_SUCCESS;
  }
  return Finish(RegistryState::Instance().RemoveHandle(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE);
}

LONG RegDeleteKey(HKEY key, std::u16string_view sub_key) {
  auto& state = RegistryState::Instance();
  const auto lock = state.Lock();
  std::shared_ptr<KeyNode> node;
  if (const DWORD found = state.Find(key, sub_key, &node); found != ERROR_SUCCESS) {
    return Finish(found);
  }
  // An empty path under a root handle, such as HKEY_USERS, finds the root itself, which has no
  // parent.
  if (!node->parent) {
    return Finish(ERROR_ACCESS_DENIED);
  }
  // Asked before the tree is touched, so a refused delete leaves the key in place.
  if (const DWORD accepted = state.WritesAccepted(); accepted != ERROR_SUCCESS) {
    return Finish(accepted);
  }
  state.Delete(*node);
  return ERROR_SUCCESS;
}

LONG RegEnumKeyEx(HKEY key, DWORD index, WCHAR* name, DWORD* name_chars) {
  if (!name || !name_chars) {
    return Finish(ERROR_INVALID_PARAMETER);
  }
  auto& state = RegistryState::Instance();
  const auto lock = state.Lock();
  std::shared_ptr<KeyNode> node;
  if (const DWORD resolved = state.Resolve(key, &node); resolved != ERROR_SUCCESS) {
    return Finish(resolved);
  }
  // With three sub keys, indexes 0 to 2 name them and 3 ends the caller's loop.
  if (index >= node->children.size()) {
    return Finish(ERROR_NO_MORE_ITEMS);
  }
  // Copied while the lock is held, since the child and its name may go once it is released.
  return Finish(registry::CopyName(node->children[index]->name, name, name_chars));
}

LONG RegQueryInfoKey(HKEY key, DWORD* sub_keys, DWORD* max_sub_key_chars, DWORD* values, DWORD* max_value_name_chars,
                     DWORD* max_value_bytes) {
  auto& state = RegistryState::Instance();
  const auto lock = state.Lock();
  std::shared_ptr<KeyNode> node;
  if (const DWORD resolved = state.Resolve(key, &node); resolved != ERROR_SUCCESS) {
    return Finish(resolved);
  }
  // These stay 0 for a key without sub keys or values. Lengths leave out the terminator: with sub
  // keys "Ab" and "Option" the longest is 6, so a buffer for RegEnumKeyEx needs 7.
  std::size_t longest_key = 0;
  for (const auto& child : node->children) {
    longest_key = std::max(longest_key, child->name.size());
  }
  std::size_t longest_name = 0;
  std::size_t largest_data = 0;
  for (const auto& value : node->values) {
    longest_name = std::max(longest_name, value.name.size());
    largest_data = std::max(largest_data, value.data.size());
  }
  const auto put = [](DWORD* out, std::size_t amount) {
    if (out) {
      *out = static_cast<DWORD>(amount);
    }
  };
  put(sub_keys, node->children.size());
  put(max_sub_key_chars, longest_key);
  put(values, node->values.size());
  put(max_value_name_chars, longest_name);
  put(max_value_bytes, largest_data);
  return ERROR_SUCCESS;
}

}  // namespace platform
