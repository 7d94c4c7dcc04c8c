#pragma once

// A stream over a block of bytes held in memory.

#include <vector>

#include "platform/base/ref_ptr.h"
#include "platform/base/stream.h"

namespace platform {

// A stream that reads `bytes` from the first on; it owns them.
RefPtr<IStream> CreateMemoryStream(std::vector<BYTE> bytes);

}  // namespace platform
