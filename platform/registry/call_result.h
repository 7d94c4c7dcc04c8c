#pragma once

// How the registry's calls end: a failure also becomes the thread's last error.

#include "platform/base/last_error.h"

namespace platform::registry {

inline LONG Finish(DWORD result) {
  if (result != ERROR_SUCCESS) {
    SetLastError(result);
  }
  return static_cast<LONG>(result);
}

}  // namespace platform::registry
