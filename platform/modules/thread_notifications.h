#pragma once

// For the threads service: tells the loaded code libraries of a thread that starts or ends, as their
// entry points expect. Not for the product.

#include "platform/base/types.h"

namespace platform {

// Calls each code library's entry point that has not turned such calls off with `reason`
// (DLL_THREAD_ATTACH on the new thread before it runs its routine, DLL_THREAD_DETACH on it after).
void NotifyModulesOfThread(DWORD reason);

}  // namespace platform
