#pragma once

// The browser library's two routines that the favourites read their shortcut files with
// (platform/browser/browser_shortcut.h), loaded by name for each call and freed again. Any thread: nothing
// is kept between calls.

#include <span>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"

namespace home {

// The title, icon folder and address of the shortcut file `path`, each terminated in its buffer.
// E_FAIL when the library or its routine is missing; otherwise the routine's result.
platform::HRESULT CallBrowserOrdinal12(std::u16string_view path, std::span<char16_t> title,
                                       std::span<char16_t> icon_folder, std::span<char16_t> address);

// The picture file `path` as an icon of about `width` x `height` into `*icon`, which the caller destroys.
// False, and `*icon` untouched, when the library, its routine or the icon is missing.
bool CallBrowserOrdinal13(std::u16string_view path, platform::HICON* icon, int width, int height);

}  // namespace home
