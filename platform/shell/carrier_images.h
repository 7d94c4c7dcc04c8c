#pragma once

// The carrier's replacement pictures. A carrier ships one resource library (strings, and GIF pictures
// under the type name "GIF"); the shell hands programs the module to search for the pictures. Any thread.

#include <string_view>

#include "platform/base/handle.h"

namespace platform {

// The picture module of the carrier library `library` (a device path), loaded as a data file; the caller
// frees it with FreeLibrary. Null, with the last error set, when the library cannot be loaded.
HMODULE SHLoadCarrierImageModule(std::u16string_view library);

}  // namespace platform
