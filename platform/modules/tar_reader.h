#pragma once

// Walks the members of a ustar archive held in memory, checking every header and bound.

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "platform/base/types.h"

namespace platform {

struct TarMember {
  std::string name;        // with the header's prefix joined on and any leading "./" removed
  std::size_t offset = 0;  // of the member's bytes within the archive
  std::size_t size = 0;
};

// Calls `visit` for each regular file of `archive`, in order; other kinds of member are passed over.
// Returns false when the archive is malformed (a bad checksum, a size out of bounds, no end) or when
// `visit` returns false.
bool ForEachTarMember(std::span<const BYTE> archive, const std::function<bool(const TarMember&)>& visit);

}  // namespace platform
