// The browser's support library, "browsui.dll" in the device's \Windows. Like the shell support library
// it takes the platform from the process that loads it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bounded_string.h"
#include "platform/base/case_compare.h"
#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/base/utf.h"
#include "platform/browser/browser_shortcut.h"
#include "platform/files/file.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/modules/exports.h"
#include "platform/shell/image_bitmap.h"

namespace platform {
namespace {

// A shortcut is a few lines; anything longer is not one.
constexpr DWORD kMaxShortcutBytes = 64 * 1024;

struct ShortcutTexts {
  std::u16string title;
  std::u16string icon_folder;
  std::u16string url;
};

// Sets `content` only when the read succeeds. After a successful open, every outcome runs through
// the one CloseHandle at the end.
HRESULT ReadWholeFile(const WCHAR* path, std::string* content) {
  const HANDLE file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) {
    return HRESULT_FROM_WIN32(GetLastError());
  }
  const DWORD size = GetFileSize(file, nullptr);
  HRESULT result = S_OK;
  // Checked before the buffer is allocated, so a huge file costs no memory; exactly 64 KiB is
  // still accepted.
  if (size > kMaxShortcutBytes) {
    result = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
  } else {
    std::vector<BYTE> bytes(size);
    DWORD read = 0;
    if (!ReadFile(file, bytes, &read)) {
      // The error is fetched before CloseHandle runs, as a later call may change it.
      result = HRESULT_FROM_WIN32(GetLastError());
    } else {
      // Takes the count actually read, not the size asked for, so a short read adds no zero bytes.
      content->assign(reinterpret_cast<const char*>(bytes.data()), read);
    }
  }
  CloseHandle(file);
  return result;
}

// Both names go through UTF-16 because the comparison that ignores case works on that.
bool SameName(std::string_view a, std::string_view b) {
  return CompareNoCase(Utf8ToUtf16(a), Utf8ToUtf16(b)) == 0;
}

ShortcutTexts ParseShortcut(std::string_view content) {
  ShortcutTexts texts;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    // Without a line feed `end` is npos and the line is all that remains; the next statement then
    // empties `content`, which ends the loop.
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    // Splits at the first equals sign only, so "URL=a?b=c" keeps "a?b=c" as its value. Spaces
    // around the sign are not trimmed.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      continue;
    }
    const std::string_view name = line.substr(0, equals);
    const std::u16string value = Utf8ToUtf16(line.substr(equals + 1));
    if (SameName(name, kShortcutTitleName)) {
      texts.title = value;
    } else if (SameName(name, kShortcutIconFolderName)) {
      texts.icon_folder = value;
    } else if (SameName(name, kShortcutUrlName)) {
      texts.url = value;
    }
  }
  return texts;
}

// Touches the caller's buffers only after the file has been read and parsed, so a failed read
// leaves them as they were.
HRESULT ReadShortcut(const WCHAR* path, WCHAR* title, DWORD title_chars, WCHAR* icon_folder, DWORD icon_folder_chars,
                     WCHAR* url, DWORD url_chars) {
  if (!path || !title || !icon_folder || !url || title_chars == 0 || icon_folder_chars == 0 || url_chars == 0) {
    return E_INVALIDARG;
  }
  std::string content;
  RETURN_IF_FAILED(ReadWholeFile(path, &content));
  const ShortcutTexts texts = ParseShortcut(content);
  HRESULT result = S_OK;
  // Goes on after a text that was cut, so that the remaining buffers are filled too; `result`
  // keeps the last failure.
  for (const auto& [text, buffer] : {std::pair{&texts.title, std::span(title, title_chars)},
                                     std::pair{&texts.icon_folder, std::span(icon_folder, icon_folder_chars)},
                                     std::pair{&texts.url, std::span(url, url_chars)}}) {
    const HRESULT copied = StringCchCopy(buffer, *text);
    if (Failed(copied)) {
      result = copied;
    }
  }
  return result;
}

// Goes through a bitmap to get the icon. The reserved words and the requested size are accepted
// but not used.
DWORD LoadShortcutIcon(const WCHAR* path, DWORD, DWORD, DWORD, DWORD, HICON* icon, int, int) {
  if (!path || !icon) {
    return 0;
  }
  const HBITMAP bitmap = SHLoadImageFile(path);
  if (!bitmap) {
    return 0;
  }
  const HICON loaded = CreateIconFromBitmap(bitmap);
  // The bitmap is only an intermediate step and is deleted whether or not an icon came of it.
  DeleteObject(bitmap);
  if (!loaded) {
    return 0;
  }
  *icon = loaded;
  return 1;
}

// The library sets up nothing when it is loaded, so each call just reports success.
bool BrowserMain(HMODULE, DWORD, void*) {
  return true;
}

}  // namespace
}  // namespace platform

// Callers find these routines by number and cast them, so the compiler cannot catch a mismatch:
// the signatures have to stay equal to ReadShortcutRoutine and LoadShortcutIconRoutine.
ATRIUM_MODULE_ENTRY(platform::BrowserMain)
ATRIUM_ORDINAL_EXPORTS({platform::kReadShortcutOrdinal, platform::ExportOf(&platform::ReadShortcut)},
                       {platform::kLoadShortcutIconOrdinal, platform::ExportOf(&platform::LoadShortcutIcon)})
