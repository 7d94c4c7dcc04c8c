#pragma once

// The home screen library's own module handle, kept when the library is attached; window classes and
// resources of the library are registered with it. Null in a program that links the home screen directly.

#include "platform/base/handle.h"

namespace home {

platform::HMODULE HostModule();
void SetHostModule(platform::HMODULE module);

}  // namespace home
