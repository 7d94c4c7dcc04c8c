#pragma once

// The device files that were asked for and not there, kept for the control face (control.h). Any thread.

#include <string_view>

namespace platform {

void NoteMissingFile(std::u16string_view device_path);

}  // namespace platform
