#include "home/host/util/tokenizer.h"

#include <algorithm>

#include "include/home/errors.h"

namespace home {

Tokenizer MakeTokenizer(const char16_t* text, std::size_t buffer_length, char16_t separator) {
  return Tokenizer{.position = text, .start = text, .buffer_length = buffer_length, .separator = separator};
}

platform::HRESULT NextToken(Tokenizer* state, std::span<char16_t> out) {
  if (!state || !state->position || out.size() < state->buffer_length + 1) {
    return platform::E_INVALIDARG;
  }
  const char16_t* cursor = state->position;
  if (*cursor == u'\0') {
    return E_TOKENS_END;
  }
  std::size_t copied = 0;
  while (cursor[copied] != u'\0' && cursor[copied] != state->separator && copied < state->buffer_length) {
    out[copied] = cursor[copied];
    ++copied;
  }
  if (copied == state->buffer_length) {
    return E_TOKEN_TOO_LONG;
  }
  out[copied] = u'\0';
  cursor += copied;
  if (*cursor == state->separator) {
    ++cursor;
  }
  state->position = cursor;
  return platform::S_OK;
}

std::size_t SplitString(char16_t* text, char16_t separator, std::span<char16_t*> parts) {
  std::size_t found = 0;
  char16_t* cursor = text;
  while (cursor && *cursor != u'\0' && found < parts.size()) {
    parts[found++] = cursor;
    while (*cursor != u'\0' && *cursor != separator) {
      ++cursor;
    }
    if (*cursor == separator) {
      *cursor++ = u'\0';
    }
  }
  std::fill(parts.begin() + static_cast<std::ptrdiff_t>(found), parts.end(), nullptr);
  return found;
}

}  // namespace home
