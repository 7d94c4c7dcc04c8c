#pragma once

// The framework's objects count their references with the platform's atomic count.

#include "platform/base/reference_count.h"

namespace framework {

using platform::ReferenceCount;

}  // namespace framework
