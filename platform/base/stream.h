#pragma once

// A source of bytes read from the front, such as a file or a block of memory.

#include <cstddef>
#include <span>

#include "platform/base/types.h"
#include "platform/base/unknown.h"

namespace platform {

class IStream : public IUnknown {
 public:
  static constexpr IID kIid{0xf0c781c4, 0x2ac8, 0x4f40, {0x99, 0x3c, 0xae, 0x22, 0x08, 0x28, 0x46, 0x7e}};

  // Copies up to `buffer.size()` bytes into `buffer` and moves past them; `bytes_read` (which may be null)
  // receives how many were copied. S_OK when the buffer was filled, S_FALSE when the end came first; a read
  // at the end copies nothing. A failure reads nothing, sets the last error and leaves `bytes_read` at 0.
  // One thread at a time.
  virtual HRESULT Read(std::span<BYTE> buffer, std::size_t* bytes_read) = 0;

 protected:
  ~IStream() = default;
};

}  // namespace platform
