#pragma once

// One-call reads and writes of a single value: the key is `key` itself when `sub_key` is empty, else the
// key below it. Registry errors come back as HRESULT_FROM_WIN32 of the registry's error.

#include <span>
#include <string_view>

#include "platform/base/hresult.h"
#include "platform/registry/registry.h"

namespace platform {

// A REG_DWORD of four bytes. Another type or size: HRESULT_FROM_WIN32(ERROR_INVALID_DATA).
HRESULT RegistryGetDWORD(HKEY key, std::u16string_view sub_key, std::u16string_view value_name, DWORD* value);

// A REG_SZ, terminated in `buffer`, up to its stored terminator. Another type:
// HRESULT_FROM_WIN32(ERROR_INVALID_DATA); a text that does not fit with its terminator:
// HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER) and an empty buffer.
HRESULT RegistryGetString(HKEY key, std::u16string_view sub_key, std::u16string_view value_name,
                          std::span<WCHAR> buffer);

// Writes the value, creating the key when it is missing. A string is stored with its terminator.
HRESULT RegistrySetDWORD(HKEY key, std::u16string_view sub_key, std::u16string_view value_name, DWORD value);
HRESULT RegistrySetString(HKEY key, std::u16string_view sub_key, std::u16string_view value_name,
                          std::u16string_view value);

}  // namespace platform
