#pragma once

// The operator's name as the plug-ins show it. UI thread.

#include <span>

#include "platform/base/hresult.h"

namespace home {

// The shell's operator name in `buffer`, with every control character made a blank; the shell's failure
// as it comes.
platform::HRESULT GetOperatorName(std::span<char16_t> buffer);

}  // namespace home
