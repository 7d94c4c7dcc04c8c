#pragma once

// The device's error code for a failed host call.

#include "platform/base/types.h"

namespace platform {

// The Win32 code that matches the host's `errno` value; `fallback` for one without a match.
DWORD ErrorFromErrno(int error, DWORD fallback);

}  // namespace platform
