#pragma once

// Milliseconds since the platform started, wrapping after 49.7 days. Any thread.

#include "platform/base/types.h"

namespace platform {

DWORD GetTickCount();

}  // namespace platform
