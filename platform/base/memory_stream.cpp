/*
 * Serves a byte vector through IStream: the stream takes the vector over, and each read copies
 * from a position that only moves forward.
 */
#include "platform/base/memory_stream.h"

#include <algorithm>

#include "platform/base/com_object.h"

namespace platform {
namespace {

class MemoryStream final : public ComObject<IStream> {
 public:
  explicit MemoryStream(std::vector<BYTE> bytes) : bytes_(std::move(bytes)) {}

  HRESULT Read(std::span<BYTE> buffer, std::size_t* bytes_read) override {
    // position_ never passes the size, so the subtraction cannot wrap. With 10 bytes, 8 already
    // read and a buffer of 4, count is 2 and the result S_FALSE.
    const std::size_t count = std::min(buffer.size(), bytes_.size() - position_);
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
    std::copy(first, first + static_cast<std::ptrdiff_t>(count), buffer.begin());
    position_ += count;
    if (bytes_read) {
      *bytes_read = count;
    }
    return count == buffer.size() ? S_OK : S_FALSE;
  }

 private:
  std::vector<BYTE> bytes_;
  std::size_t position_ = 0;
};

}  // namespace

RefPtr<IStream> CreateMemoryStream(std::vector<BYTE> bytes) {
  return MakeRef<MemoryStream>(std::move(bytes));
}

}  // namespace platform
