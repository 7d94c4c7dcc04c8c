#pragma once

// Copying a registry tree: every value and every sub key of one key into another.

#include "platform/base/hresult.h"
#include "platform/registry/registry.h"

namespace home {

// Copies every value of `source` (name, type, data) into `target` in enumeration order, then each sub
// key, recursively, created or opened in `target`. The first registry failure ends the copy with
// HRESULT_FROM_WIN32; what was copied stays.
platform::HRESULT CopyRegistryTree(platform::HKEY source, platform::HKEY target);

}  // namespace home
