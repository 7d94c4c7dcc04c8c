#pragma once

// Searching a device folder: the entries whose names match a pattern, from both host folders (a name in
// the data folder hides the same name in the system folder). Any thread; close a search with FindClose.
//
// A search lists what the folder held when it began, in one fixed order (by case-folded name), and never
// gives "." or "..". Entries that the device cannot show (names that are not UTF-8 or too long, links that
// lead out of the device's folders, a storage card that is out) are left out.

#include <array>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/clock/wall_time.h"
#include "platform/files/device_path.h"

namespace platform {

struct WIN32_FIND_DATA {       // NOLINT(readability-identifier-naming): the platform's spelling
  DWORD dwFileAttributes = 0;  // as GetFileAttributes gives them
  FILETIME ftCreationTime;     // both times are the host's time of the last modification
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  std::array<WCHAR, MAX_PATH> cFileName{};  // terminated
};

// Starts a search for `pattern`: a folder and a last name that may hold the wildcards "*" (any run) and
// "?" (any one character), matched without regard to case; "*.*" matches every name, as "*" does. Fills
// `data` with the first entry and returns the search's handle, or INVALID_HANDLE_VALUE: last error
// ERROR_FILE_NOT_FOUND when nothing matches, ERROR_PATH_NOT_FOUND when the folder is missing, a path error
// of device_path.h, ERROR_INVALID_PARAMETER for a null `data`.
HANDLE FindFirstFile(std::u16string_view pattern, WIN32_FIND_DATA* data);

// The next entry; false with ERROR_NO_MORE_FILES after the last, ERROR_INVALID_HANDLE for anything but a
// search.
bool FindNextFile(HANDLE search, WIN32_FIND_DATA* data);

bool FindClose(HANDLE search);

}  // namespace platform
