#pragma once

// The ids behind every kind of handle. A process takes them from one range: ids run through it in turn and
// start again at its beginning, passing over those still live, so that no two live handles of any kind
// share an id, a closed handle stays dead until the whole range has gone round, and a long-running
// process never leaves its range for another's.

#include <cstdint>
#include <mutex>
#include <unordered_set>

namespace platform {

// A process's handle ids have this many low bits; the bits above tell processes sharing windows apart.
inline constexpr unsigned kHandleIdBits = 24;

class HandleIdRange {
 public:
  // Ids first, first + 1, ... first + count - 1.
  HandleIdRange(std::uint32_t first, std::uint32_t count);

  // 0 when every id of the range is live.
  std::uint32_t Take();
  // Makes a taken id free again; other ids are ignored.
  void Give(std::uint32_t id);
  // Starts the ids anew at `first` for `count` ids. Ids already taken stay live until given back. False
  // (nothing changed) when the range already starts at or past `first`.
  bool MoveTo(std::uint32_t first, std::uint32_t count);

 private:
  std::mutex mutex_;
  std::uint32_t first_;
  std::uint32_t count_;
  std::uint32_t next_;
  std::unordered_set<std::uint32_t> live_;
};

// The process's own range; it starts at 1 with 2^kHandleIdBits - 1 ids.
HandleIdRange& TheHandleIds();

}  // namespace platform
