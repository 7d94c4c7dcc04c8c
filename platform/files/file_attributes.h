#pragma once

// Whether a device path names a file or a folder. Any thread.

#include <string_view>

#include "platform/base/types.h"

namespace platform {

constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;

// FILE_ATTRIBUTE_DIRECTORY for a folder (exactly that, for an ordinary one), FILE_ATTRIBUTE_NORMAL for a
// file; FILE_ATTRIBUTE_HIDDEN besides for a name that begins with "." (then without
// FILE_ATTRIBUTE_NORMAL), FILE_ATTRIBUTE_TEMPORARY for the storage card's folder (storage_card.h).
// INVALID_FILE_ATTRIBUTES (last error ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND or a path error) when the
// path names nothing.
DWORD GetFileAttributes(std::u16string_view path);

}  // namespace platform
