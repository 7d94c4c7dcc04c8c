#pragma once

// Copies out the names and data that the enumerating and querying calls return, with their rules for
// buffers that are too small.

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform::registry {

// Writes `name` and a terminator to `buffer`, whose size `*chars` gives in characters; `*chars` then holds
// the name's length. ERROR_MORE_DATA, with the length in `*chars` and the buffer untouched, when it does
// not fit.
DWORD CopyName(std::u16string_view name, WCHAR* buffer, DWORD* chars);

// Gives `type` and the size of `stored`, and copies it to `data` when that is not null. ERROR_MORE_DATA,
// with the needed size and the buffer untouched, when it does not fit; ERROR_INVALID_PARAMETER for a
// buffer without a size.
DWORD CopyData(DWORD stored_type, const std::vector<BYTE>& stored, DWORD* type, BYTE* data, DWORD* data_bytes);

}  // namespace platform::registry
