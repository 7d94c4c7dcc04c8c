#pragma once

// Resources of resource modules (loaded with LOAD_LIBRARY_AS_DATAFILE): strings by id, and images and
// other data by id and type.
//
// A resource module ("atriumres.dll", "slateres.dll", ...) is a ustar archive, as
// `cmake -E tar cf <module> --format=paxr <members>` writes it when run in a source folder, with members
// named relative to that folder (short ASCII names, so that no extended headers are needed):
//
//   strings.txt          UTF-8 lines "<id> <text>": a decimal id 0-65535, one space or tab, then the text
//                        to the end of the line, with \n, \t and \\ as escapes. Empty lines and lines that
//                        start with "#" are skipped.
//   <type>/<id>[.<ext>]  one resource, its bytes as they are (an image is its encoded PNG, GIF, ICO or BMP
//                        file). <type> is a decimal type number (2 bitmap, 3 icon, 10 raw data, 14 icon
//                        group) or a type name ("GIF"); <id> is decimal, 1-65535; the extension is ignored.
//
// Other members without a folder are ignored. A repeated id, a bad id or type, bad UTF-8 in strings.txt
// or a damaged archive makes the whole module fail to load (ERROR_BAD_FORMAT). Code libraries hold no
// resources. Any thread.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/modules/resource_type.h"

namespace platform {

// A resource's bytes; they stay valid while this object lives, even after the module is freed.
struct Resource {
  std::shared_ptr<const void> owner;
  std::span<const BYTE> bytes;
};

// Resource `id` of `type`, or nothing: ERROR_RESOURCE_NAME_NOT_FOUND when the module has none,
// ERROR_INVALID_HANDLE when `module` is no loaded module, ERROR_RESOURCE_DATA_NOT_FOUND for a code library.
std::optional<Resource> FindResource(HMODULE module, WORD id, const ResourceType& type);

// Copies string `id` into `buffer`, cut to fit, with a terminator; returns its length without the
// terminator. 0 when there is no such string (ERROR_RESOURCE_NAME_NOT_FOUND), for an empty buffer
// (ERROR_INVALID_PARAMETER) and for a handle that is no loaded resource module.
int LoadString(HMODULE module, UINT id, std::span<WCHAR> buffer);

// String `id` of `module` whole; empty when there is none or no module is given.
std::u16string GetModuleString(HMODULE module, UINT id);

}  // namespace platform
