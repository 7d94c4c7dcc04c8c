#pragma once

// The name under which the shell shows a file to the user. Any thread.

#include <span>
#include <string_view>

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace platform {

// The file-name part of `path` without its extension: "\My Documents\Lake.jpg" gives "Lake"; a name
// that starts with its only dot keeps it (".hidden"). The file need not exist. E_INVALIDARG, with
// `name` emptied when it has room, for an empty buffer or a path without a file name; a name cut to fit
// is STRSAFE_E_INSUFFICIENT_BUFFER and holds what fits.
HRESULT SHGetFileDisplayName(std::u16string_view path, std::span<WCHAR> name);

}  // namespace platform
