#pragma once

// The thread's last error as a failure: HRESULT_FROM_WIN32 of it, or E_FAIL when a failing call left no
// code (so that a failure is never reported as success).

#include "platform/base/hresult.h"
#include "platform/base/last_error.h"

namespace framework {

inline platform::HRESULT LastErrorResult() {
  const platform::DWORD error = platform::GetLastError();
  return error == platform::ERROR_SUCCESS ? platform::E_FAIL : platform::HRESULT_FROM_WIN32(error);
}

}  // namespace framework
