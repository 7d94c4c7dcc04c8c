/*
 * Measures, copies and appends UTF-16 text within fixed buffers. A copy checks the destination,
 * then feeds a BoundedWriter, whose Finish adds the terminator and turns a cut into a failure. An
 * append is a copy into the part of the buffer that starts at the old terminator.
 */
#include "platform/base/bounded_string.h"

#include <algorithm>

#include "platform/base/bounded_writer.h"
#include "platform/base/last_error.h"

namespace platform {
namespace {

// A view ends at its first zero, as a terminated text would.
std::u16string_view UpToTerminator(std::u16string_view text) {
  return text.substr(0, std::min(text.find(u'\0'), text.size()));
}

}  // namespace

HRESULT BoundedWriter::Finish() {
  // Put keeps written_ below the size, so this index is in range for any destination that is not
  // empty; CheckDestination has to refuse an empty one first.
  destination_[written_] = u'\0';
  return truncated_ ? FailWith(ERROR_INSUFFICIENT_BUFFER) : S_OK;
}

HRESULT CheckDestination(std::span<char16_t> destination) {
  if (destination.empty()) {
    return FailWith(ERROR_INSUFFICIENT_BUFFER);
  }
  if (destination.size() > kMaxStringCch) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  return S_OK;
}

HRESULT StringCchLength(const char16_t* text, std::size_t max_cch, std::size_t* length) {
  if (!text || max_cch > kMaxStringCch) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  const char16_t* end = std::find(text, text + max_cch, u'\0');
  // The terminator must lie within max_cch: with max_cch 3, "ab" gives 2 but "abc" fails.
  if (end == text + max_cch) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  if (length) {
    *length = static_cast<std::size_t>(end - text);
  }
  return S_OK;
}

HRESULT StringCchCopy(std::span<char16_t> destination, std::u16string_view source) {
  RETURN_IF_FAILED(CheckDestination(destination));
  BoundedWriter writer(destination);
  writer.Put(UpToTerminator(source));
  return writer.Finish();
}

HRESULT StringCchCat(std::span<char16_t> destination, std::u16string_view source) {
  RETURN_IF_FAILED(CheckDestination(destination));
  const auto end = std::find(destination.begin(), destination.end(), u'\0');
  if (end == destination.end()) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  // The tail includes the old terminator, so it is never empty: 8 characters holding "abc" leave a
  // tail of 5, room for 4 more.
  return StringCchCopy(destination.subspan(static_cast<std::size_t>(end - destination.begin())), source);
}

}  // namespace platform
