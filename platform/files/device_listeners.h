#pragma once

// Sends a device's arrival or departure to the listeners of device_notifications.h. For the platform's
// services. Any thread.

#include <string_view>

#include "platform/base/guid.h"

namespace platform {

void AnnounceDevice(const GUID& device_class, std::u16string_view name, bool attached);

}  // namespace platform
