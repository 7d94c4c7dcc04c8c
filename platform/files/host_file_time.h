#pragma once

// The device's file times for host files.

#include <filesystem>

#include "platform/clock/wall_time.h"

namespace platform {

// The host's time of the last modification of `host`, as a FILETIME in universal time; zero when it
// cannot be read.
FILETIME HostModificationTime(const std::filesystem::path& host);

// Sets the host's time of the last modification of `host` to `time` (universal); false when it cannot.
bool SetHostModificationTime(const std::filesystem::path& host, const FILETIME& time);

}  // namespace platform
