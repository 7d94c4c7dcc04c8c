#pragma once

// Questions about the phone's state that the plug-ins ask, answered from the system state values in the
// registry. Any thread.

#include <span>

#include "platform/base/hresult.h"

namespace home {

// HKLM "System\State\ActiveSync" "Synchronizing" reads and is non-zero.
bool IsActiveSyncSynchronizing();
// HKLM "System\State\Phone" "Active Call Count" reads and is non-zero.
bool IsCallActive();
// HKCU "System\State" "Profile", terminated in `buffer`; registry failures as HRESULT_FROM_WIN32, a
// profile name that does not fit with its terminator included.
platform::HRESULT GetProfileName(std::span<char16_t> buffer);

}  // namespace home
