#include "platform/files/file_stream.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/com_object.h"
#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/file.h"
#include "platform/files/open_file.h"

namespace platform {
namespace {

class FileStream final : public ComObject<IStream> {
 public:
  FileStream(HANDLE file, DWORD buffer_size) : file_(file), buffer_(buffer_size) {}
  ~FileStream() override { CloseHandle(file_); }

  HRESULT Read(std::span<BYTE> buffer, std::size_t* bytes_read) override {
    if (bytes_read) {
      *bytes_read = 0;
    }
    std::size_t copied = 0;
    while (copied < buffer.size()) {
      if (next_ == filled_) {
        RETURN_IF_FAILED(Refill());
        if (filled_ == 0) {
          break;
        }
      }
      const std::size_t count = std::min(buffer.size() - copied, filled_ - next_);
      std::memcpy(buffer.data() + copied, buffer_.data() + next_, count);
      next_ += count;
      copied += count;
    }
    if (bytes_read) {
      *bytes_read = copied;
    }
    return copied == buffer.size() ? S_OK : S_FALSE;
  }

 private:
  HRESULT Refill() {
    DWORD count = 0;
    next_ = 0;
    filled_ = 0;
    if (!ReadFile(file_, buffer_, &count)) {
      return HRESULT_FROM_WIN32(GetLastError());
    }
    filled_ = count;
    return S_OK;
  }

  HANDLE file_;
  std::vector<BYTE> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace

HRESULT CreateFileStream(HANDLE file, DWORD buffer_size, RefPtr<IStream>* stream) {
  if (!stream || buffer_size == 0) {
    return E_INVALIDARG;
  }
  const auto open_file = FindKernelObjectOf<OpenFile>(file);
  if (!open_file) {
    return FailWith(ERROR_INVALID_HANDLE);
  }
  if (!open_file->CanRead()) {
    return FailWith(ERROR_ACCESS_DENIED);
  }
  *stream = RefPtr<IStream>::Adopt(new FileStream(file, buffer_size));
  return S_OK;
}

}  // namespace platform
