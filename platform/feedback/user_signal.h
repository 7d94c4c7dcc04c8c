#pragma once

// The user-notification service's short signal: the device flashes its light and vibrates once, for
// instance when a held key runs a list against its end. Any thread.

namespace platform {

void NotifyUserBriefly();

}  // namespace platform
