#pragma once

// Walking the change records of a file or key-change notification as CeGetFileNotificationInfo writes
// them: {next-record offset, action, name length in bytes, UTF-16 name}, chained through the offsets
// until one of 0. Any thread.

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "platform/base/types.h"

namespace home {

// Calls `visit` with each record's action and name, in order, while it returns true. A record whose head
// or name lies beyond `bytes`, or whose offset points back into it or beyond `bytes`, ends the walk: false.
// A name of `max_name_bytes` or more is skipped and the walk goes on. True when the chain ended or `visit`
// stopped it.
bool WalkChangeRecords(std::span<const platform::BYTE> bytes, std::size_t max_name_bytes,
                       const std::function<bool(platform::DWORD action, std::u16string_view name)>& visit);

}  // namespace home
