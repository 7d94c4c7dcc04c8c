#pragma once

// Entry ids name a store object by their bytes alone (platform/messaging/mapi_types.h), so comparing the
// bytes is comparing the objects; two empty ids count as equal.

#include <span>

#include "platform/base/types.h"
#include "platform/messaging/mapi_types.h"

namespace home {

inline bool SameEntryId(std::span<const platform::BYTE> first, std::span<const platform::BYTE> second) {
  return platform::MAPI_CompareEntryIDs(first, second);
}

}  // namespace home
