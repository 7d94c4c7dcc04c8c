#pragma once

// The registry: a tree of keys under four roots, each key holding named values. Key and value names
// ignore case; the empty value name is the key's default value. Reads come from memory; writes reach the
// device's database in order, in one transaction per turn of the message pump (see control.h).
//
// Every call may come from any thread. Results are Win32 error codes, ERROR_SUCCESS on success; a failing
// call also sets the thread's last error. Access masks are accepted and not checked: every key is readable
// and writable, as on the device.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace platform {

struct RegistryKeyTag;
using HKEY = Handle<RegistryKeyTag>;
using REGSAM = DWORD;

// The predefined roots; closing one does nothing.
inline constexpr HKEY HKEY_CLASSES_ROOT{0x80000000u};
inline constexpr HKEY HKEY_CURRENT_USER{0x80000001u};
inline constexpr HKEY HKEY_LOCAL_MACHINE{0x80000002u};
inline constexpr HKEY HKEY_USERS{0x80000003u};

// Value types. Data is stored and returned byte for byte; a string's size counts its terminator when the
// writer included one.
enum : DWORD {
  REG_SZ = 1,
  REG_BINARY = 3,
  REG_DWORD = 4,
};

inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// A volatile key lives in memory only and never reaches the database; keys created below it are volatile
// too. The option applies to the key at the end of the path, and only when the call creates it; missing
// parents are created as ordinary keys.
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_OPTION_VOLATILE = 1;

inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Limits of names, in characters without terminator.
inline constexpr std::size_t kMaxKeyNameChars = 255;
inline constexpr std::size_t kMaxValueNameChars = 16383;

// Sub key paths are names joined by backslashes; an empty path means `key` itself, and one trailing
// backslash is allowed. An empty name inside a path gives ERROR_BAD_PATHNAME, a name above the limit
// ERROR_INVALID_PARAMETER. A handle whose key was deleted gives ERROR_KEY_DELETED; an unknown handle
// ERROR_INVALID_HANDLE.

// Opens an existing key; ERROR_FILE_NOT_FOUND when it does not exist. The caller closes `*result`.
LONG RegOpenKeyEx(HKEY key, std::u16string_view sub_key, REGSAM access, HKEY* result);

// Opens the key, creating it and every missing parent. `disposition` (may be null) tells which happened.
LONG RegCreateKeyEx(HKEY key, std::u16string_view sub_key, DWORD options, REGSAM access, HKEY* result,
                    DWORD* disposition);

LONG RegCloseKey(HKEY key);

// Deletes the key with every key and value below it. Handles open on them then give ERROR_KEY_DELETED.
// A root cannot be deleted (ERROR_ACCESS_DENIED).
LONG RegDeleteKey(HKEY key, std::u16string_view sub_key);

// The name of the sub key at `index` (in creation order), terminated. `*name_chars` gives the buffer's
// size in characters and receives the name's length without terminator; a buffer that is too small gives
// ERROR_MORE_DATA with the length. Past the last key: ERROR_NO_MORE_ITEMS.
LONG RegEnumKeyEx(HKEY key, DWORD index, WCHAR* name, DWORD* name_chars);

// Counts and the longest names (characters, without terminator) and data (bytes) of the key's direct sub
// keys and values. Any out pointer may be null.
LONG RegQueryInfoKey(HKEY key, DWORD* sub_keys, DWORD* max_sub_key_chars, DWORD* values, DWORD* max_value_name_chars,
                     DWORD* max_value_bytes);

// Reads a value. With a null `data` only `*type` and the size are given. `*data_bytes` gives the buffer's
// size and receives the value's; a buffer that is too small gives ERROR_MORE_DATA and the needed size,
// and leaves the buffer as it was. `type` may be null. A missing value: ERROR_FILE_NOT_FOUND.
LONG RegQueryValueEx(HKEY key, std::u16string_view value_name, DWORD* type, BYTE* data, DWORD* data_bytes);

// Creates or replaces a value. Replacing keeps the value's place in the enumeration and its name's case.
LONG RegSetValueEx(HKEY key, std::u16string_view value_name, DWORD type, std::span<const BYTE> data);

// A missing value: ERROR_FILE_NOT_FOUND.
LONG RegDeleteValue(HKEY key, std::u16string_view value_name);

// The value at `index` (in creation order): its name as RegEnumKeyEx gives names, then type and data as
// RegQueryValueEx gives them (`type`, `data` and `data_bytes` may be null).
LONG RegEnumValue(HKEY key, DWORD index, WCHAR* name, DWORD* name_chars, DWORD* type, BYTE* data, DWORD* data_bytes);

}  // namespace platform
