#pragma once

// The browser's support library, "browsui.dll" in the device's \Windows, which programs load by name for
// two routines by ordinal: reading a favourite's shortcut file and loading a favourite's icon.
//
// A shortcut file is UTF-8 text, one "Name=value" a line (a line feed, with or without a carriage return,
// ends a line; names are matched ignoring case; other lines are ignored; the last of a name counts):
//   Title=<the favourite's title>
//   IconFolder=<the device folder of its icon, "<folder>\<title>.ico">
//   URL=<the address the browser opens>
// A name that is missing gives an empty text.

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace platform {

constexpr char16_t kBrowserLibrary[] = u"browsui.dll";

constexpr WORD kReadShortcutOrdinal = 12;
constexpr WORD kLoadShortcutIconOrdinal = 13;

constexpr char kShortcutTitleName[] = "Title";
constexpr char kShortcutIconFolderName[] = "IconFolder";
constexpr char kShortcutUrlName[] = "URL";

// Reads the shortcut file `path` into the three buffers (each of `*_chars` characters with the
// terminator). S_OK; STRSAFE_E_INSUFFICIENT_BUFFER when a text was cut to fit (all three are filled);
// E_INVALIDARG for a null argument or an empty buffer; the file's open or read error as an HRESULT.
using ReadShortcutRoutine = HRESULT (*)(const WCHAR* path, WCHAR* title, DWORD title_chars, WCHAR* icon_folder,
                                        DWORD icon_folder_chars, WCHAR* url, DWORD url_chars);

// Loads the picture file `path` (any picture format the device decodes) as an icon into `*icon`; the
// four reserved words are 0 and the size asks for `width` x `height` (the icon keeps the picture's own
// size). Non-zero on success; 0, with `*icon` untouched, when the file is missing or cannot be decoded.
// The caller destroys the icon.
using LoadShortcutIconRoutine = DWORD (*)(const WCHAR* path, DWORD reserved1, DWORD reserved2, DWORD reserved3,
                                          DWORD reserved4, HICON* icon, int width, int height);

}  // namespace platform
