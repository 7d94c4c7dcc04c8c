#pragma once

// The per-thread last error. Every platform call that fails sets it to a non-zero Win32 code; a call that
// succeeds leaves it as it was unless its contract says otherwise.

#include "platform/base/hresult.h"

namespace platform {

DWORD GetLastError();
void SetLastError(DWORD error);

// Sets the last error and returns the matching HRESULT, for calls that fail with both.
HRESULT FailWith(DWORD error);

}  // namespace platform
