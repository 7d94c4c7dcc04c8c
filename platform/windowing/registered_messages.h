#pragma once

// Messages registered by name: one number per name in the process, the same for every caller, from
// kFirstRegisteredMessage up. Names are matched without regard to case. Any thread.

#include <string_view>

#include "platform/base/types.h"

namespace platform {

// 0 (last error set) for an empty name or when the range is used up.
UINT RegisterWindowMessage(std::u16string_view name);

}  // namespace platform
