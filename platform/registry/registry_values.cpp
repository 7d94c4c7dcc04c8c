// The registry calls that read, write, delete and list values.

#include "platform/base/hresult.h"
#include "platform/registry/call_result.h"
#include "platform/registry/key_name.h"
#include "platform/registry/name_copy.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_state.h"
#include "platform/registry/values_read_in_vain.h"

namespace platform {

using registry::Finish;
using registry::KeyNode;
using registry::RegistryState;
using registry::RegistryValue;

LONG RegQueryValueEx(HKEY key, std::u16string_view value_name, DWORD* type, BYTE* data, DWORD* data_bytes) {
  auto& state = RegistryState::Instance();
  // Held until the data is copied out, because value points into the key's list, which a write
  // from another thread could move.
  const auto lock = state.Lock();
  std::shared_ptr<KeyNode> node;
  if (const DWORD resolved = state.Resolve(key, &node); resolved != ERROR_SUCCESS) {
    return Finish(resolved);
  }
  const RegistryValue* value = registry::FindValue(*node, registry::FoldName(value_name));
  if (!value) {
    registry::NoteValueReadInVain(*node, value_name);
    return Finish(ERROR_FILE_NOT_FOUND);
  }
  return Finish(registry::CopyData(value->type, value->data, type, data, data_bytes));
}

LONG RegSetValueEx(HKEY key, std::u16string_view value_name, DWORD type, std::span<const BYTE> data) {
  if (value_name.size() > kMaxValueNameChars) {
    return Finish(ERROR_INVALID_PARAMETER);
  }
  auto& state = RegistryState::Instance();
  const auto lock = state.Lock();
  std::shared_ptr<KeyNode> node;
  if (const DWORD resolved = state.Resolve(key, &node); resolved != ERROR_SUCCESS) {
    return Finish(resolved);
  }
  // Asked before the tree is touched: after a failed commit, writes are refused until one
  // succeeds, while reads go on working.
  if (const DWORD accepted = state.WritesAccepted(); accepted != ERROR_SUCCESS) {
    return Finish(accepted);
  }
  state.SetValue(*node, value_name, type, data);
  // Success means that the tree accepts the value; the database follows later. If that fails, the
  // next write learns of it from the check above.
  return ERROR_SUCCESS;
}

LONG RegDeleteValue(HKEY key, std::u16string_view value_name) {
  auto& state = RegistryState::Instance();
  const auto lock = state.Lock();
  std::shared_ptr<KeyNode> node;
  if (const DWORD resolved = state.Resolve(key, &node); resolved != ERROR_SUCCESS) {
    return Finish(resolved);
  }
  const RegistryValue* value = registry::FindValue(*node, registry::FoldName(value_name));
  if (!value) {
    return Finish(ERROR_FILE_NOT_FOUND);
  }
  // Comes after the lookup, so a missing value is reported as missing even while writes are
  // refused.
  if (const DWORD accepted = state.WritesAccepted(); accepted != ERROR_SUCCESS) {
    return Finish(accepted);
  }
  state.DeleteValue(*node, *value);
  return ERROR_SUCCESS;
}

LONG RegEnumValue(HKEY key, DWORD index, WCHAR* name, DWORD* name_chars, DWORD* type, BYTE* data, DWORD* data_bytes) {
  if (!name || !name_chars) {
    return Finish(ERROR_INVALID_PARAMETER);
  }
  auto& state = RegistryState::Instance();
  const auto lock = state.Lock();
  std::shared_ptr<KeyNode> node;
  if (const DWORD resolved = state.Resolve(key, &node); resolved != ERROR_SUCCESS) {
    return Finish(resolved);
  }
  // With three values, indexes 0 to 2 are valid and 3 ends the listing. Deleting a value moves the
  // later ones down: once index 0 is deleted, the value that was at 1 is at 0, and a loop going on
  // with 1 passes over it.
  if (index >= node->values.size()) {
    return Finish(ERROR_NO_MORE_ITEMS);
  }
  const RegistryValue& value = node->values[index];
  // If the name cannot be copied, the call ends here and leaves type and data untouched.
  if (const DWORD named = registry::CopyName(value.name, name, name_chars); named != ERROR_SUCCESS) {
    return Finish(named);
  }
  return Finish(registry::CopyData(value.type, value.data, type, data, data_bytes));
}

}  // namespace platform
