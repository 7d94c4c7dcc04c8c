/*
 * Both functions read the caller's capacity before overwriting it with the real size, and copy
 * only if everything fits, so a caller can retry with the size it was given.
 */
#include "platform/registry/name_copy.h"

#include <algorithm>

#include "platform/base/hresult.h"

namespace platform::registry {

DWORD CopyName(std::u16string_view name, WCHAR* buffer, DWORD* chars) {
  const std::size_t capacity = *chars;
  *chars = static_cast<DWORD>(name.size());
  // The terminator counts here but not in the reported length: "Game" reports 4 and needs a buffer
  // of 5.
  if (name.size() + 1 > capacity) {
    return ERROR_MORE_DATA;
  }
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = u'\0';
  return ERROR_SUCCESS;
}

DWORD CopyData(DWORD stored_type, const std::vector<BYTE>& stored, DWORD* type, BYTE* data, DWORD* data_bytes) {
  if (data && !data_bytes) {
    return ERROR_INVALID_PARAMETER;
  }
  if (type) {
    *type = stored_type;
  }
  if (!data_bytes) {
    return ERROR_SUCCESS;
  }
  const std::size_t capacity = *data_bytes;
  *data_bytes = static_cast<DWORD>(stored.size());
  if (!data) {
    return ERROR_SUCCESS;
  }
  if (stored.size() > capacity) {
    return ERROR_MORE_DATA;
  }
  std::copy(stored.begin(), stored.end(), data);
  return ERROR_SUCCESS;
}

}  // namespace platform::registry
