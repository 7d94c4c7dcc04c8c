/*
 * Makes each string as one heap block and hands out a pointer past its length word. SysAllocString
 * and Bstr::Copy both end in SysAllocStringLen, while freeing and measuring step back from the
 * character pointer to the length. They therefore work only on pointers that SysAllocStringLen
 * returned.
 */
#include "platform/base/bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/last_error.h"

namespace platform {
namespace {

// The block holds the length in bytes, then the characters and a terminator. The length word is as wide
// as the characters' alignment needs, so the characters start aligned.
using LengthWord = std::uint32_t;
constexpr std::size_t kHeaderBytes = sizeof(LengthWord);

LengthWord* HeaderOf(BSTR text) {
  return reinterpret_cast<LengthWord*>(reinterpret_cast<unsigned char*>(text) - kHeaderBytes);
}

}  // namespace

BSTR SysAllocStringLen(const char16_t* text, UINT length) {
  if (length > kMaxBstrLength) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The limit keeps this within the 32-bit length word: 0x3FFFFFFF characters are 0x7FFFFFFE
  // bytes.
  const std::size_t characters_bytes = std::size_t{length} * sizeof(char16_t);
  // The terminator gets room but is not counted in the stored length: "abc" stores 6 and takes 4 +
  // 6 + 2 = 12 bytes.
  void* block = std::malloc(kHeaderBytes + characters_bytes + sizeof(char16_t));
  if (!block) {
    SetLastError(ERROR_OUTOFMEMORY);
    return nullptr;
  }
  *static_cast<LengthWord*>(block) = static_cast<LengthWord>(characters_bytes);
  auto* characters = reinterpret_cast<char16_t*>(static_cast<unsigned char*>(block) + kHeaderBytes);
  if (text) {
    std::memcpy(characters, text, characters_bytes);
  } else {
    std::memset(characters, 0, characters_bytes);
  }
  characters[length] = u'\0';
  return characters;
}

BSTR SysAllocString(const char16_t* text) {
  if (!text) {
    return nullptr;
  }
  const std::size_t length = std::char_traits<char16_t>::length(text);
  if (length > kMaxBstrLength) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return SysAllocStringLen(text, static_cast<UINT>(length));
}

void SysFreeString(BSTR text) {
  if (text) {
    // The heap knows the block by its header's address, not by the address of the characters.
    std::free(HeaderOf(text));
  }
}

UINT SysStringLen(BSTR text) {
  return text ? static_cast<UINT>(*HeaderOf(text) / sizeof(char16_t)) : 0;
}

Bstr Bstr::Copy(std::u16string_view text) {
  if (text.size() > kMaxBstrLength) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return Bstr();
  }
  // An empty view, even one with null data, still gives an allocated string of length 0 rather
  // than null.
  return Bstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

}  // namespace platform
