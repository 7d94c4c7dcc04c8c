#pragma once

// Exports of optional platform libraries, bound on first use: a library is loaded by name once and never
// unloaded, an export resolved once. A missing library or export leaves its slot empty and is tried
// again by the next call. The slots are plain process-wide variables of the callers, used on the UI
// thread only.

#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/imaging/imaging.h"
#include "platform/modules/exports.h"
#include "platform/shell/image_bitmap.h"

namespace framework {

// Fills `*module` (when empty) and then `*address` (when empty) with the export named `export_name` or
// numbered `ordinal`. Callers test `*address` afterwards.
void LoadProcAddress(platform::HMODULE* module, std::u16string_view library, platform::FARPROC* address,
                     std::u16string_view export_name);
void LoadProcAddress(platform::HMODULE* module, std::u16string_view library, platform::FARPROC* address,
                     platform::WORD ordinal);

// The shell support library's routine that makes a bitmap of a decoded image (export ordinal 1), or null
// without calling anything when the library or the export is missing.
using ShellImageToBitmap = platform::ImageToBitmapRoutine;
platform::HBITMAP CallShellOrdinal1(platform::IImage* image, platform::DWORD first, platform::DWORD second);

}  // namespace framework
