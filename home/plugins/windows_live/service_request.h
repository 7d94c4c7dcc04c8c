#pragma once

// Control requests to the Windows Live client's service. UI thread; it blocks while the sign-in program
// runs, when the service had to be started first.

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace home {

// Sends request `function` (a 32-bit zero as input) to the configured service ("ServiceName"). When the
// service does not run, the configured sign-in program ("SigninLaunch", "SigninParam") is started and
// waited for, and the service asked for again. E_FAIL when it still does not run or refuses the request;
// a failed start gives the platform's error; a missing configuration value gives the registry's.
platform::HRESULT SendServiceIoctl(platform::DWORD function);

}  // namespace home
