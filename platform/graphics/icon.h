#pragma once

// Icons: pictures of 32-bit pixels with straight alpha, handed out by the platform's libraries that load
// icon files and shown by the element library. Any thread. The holder of an icon handle frees it.

#include "platform/base/handle.h"

namespace platform {

// Frees the icon; whoever copied its picture keeps the copy. False (last error set) for a dead handle.
bool DestroyIcon(HICON icon);

}  // namespace platform
