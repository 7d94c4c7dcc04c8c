/*
 * Keeps one error code per thread in a thread-local slot; FailWith stores it and converts it to an
 * HRESULT.
 */
#include "platform/base/last_error.h"

namespace platform {
namespace {

thread_local DWORD last_error = ERROR_SUCCESS;

}  // namespace

DWORD GetLastError() {
  return last_error;
}

void SetLastError(DWORD error) {
  last_error = error;
}

HRESULT FailWith(DWORD error) {
  last_error = error;
  return HRESULT_FROM_WIN32(error);
}

}  // namespace platform
