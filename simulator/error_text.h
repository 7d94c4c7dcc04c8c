#pragma once

// What a platform error code means, in words, for the simulator's messages.

#include <string>

#include "platform/base/types.h"

namespace simulator {

std::string ErrorText(platform::DWORD error);

}  // namespace simulator
