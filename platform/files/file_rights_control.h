#pragma once

// The file-rights service's control face, for the simulator and the tests. The product never includes it.
// Any thread.

#include <cstdint>
#include <string_view>

namespace platform {

// Marks the file at `path` protected, with or without the right to be shown, replacing an earlier mark.
// False for a malformed path.
bool MarkFileProtected(std::u16string_view path, bool may_display);

// Every file becomes ordinary again, and the counted uses go.
void ClearFileProtection();

// The showings committed for the file at `path` since it was marked.
std::uint32_t GetDisplayUseCount(std::u16string_view path);

}  // namespace platform
