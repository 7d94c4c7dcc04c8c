#pragma once

// The one way the home screen starts another application: every page action, soft key and plug-in
// command goes through LaunchCommand. Any thread.

#include "platform/base/hresult.h"

namespace home {

// Starts `target` (a program file name or a shell name beginning with ':') with `arguments` (may be
// null), showing the user's launch feedback. A null target or one of blanks only is not launched: S_FALSE.
// A failed start: HRESULT_FROM_WIN32 of the platform's last error.
platform::HRESULT LaunchCommand(const char16_t* target, const char16_t* arguments);

// The clock's notification handler: ":MSCLOCK" with "AppRunToHandleNotification".
platform::HRESULT RunClockNotificationHandler();

}  // namespace home
