#pragma once

// Cutting the ';'-separated lists of the configuration (plug-in names, page names, icon lists).
//
// NextToken copies one token at a time out of a text into the caller's buffer; SplitString cuts a text in
// place. Both are plain functions over the caller's memory and may run on any thread.

#include <cstddef>
#include <span>

#include "platform/base/hresult.h"

namespace home {

// Plug-in names: at most 38 characters in a 40-character buffer (one spare).
constexpr std::size_t kPluginNameTokenLength = 39;
// Configuration lists: at most 58 characters in a 60-character buffer.
constexpr std::size_t kConfigTokenLength = 59;

// The position of a NextToken walk over a terminated text.
struct Tokenizer {
  const char16_t* position = nullptr;
  const char16_t* start = nullptr;
  // The characters a token may fill in the caller's buffer; a token this long or longer is refused.
  std::size_t buffer_length = 0;
  char16_t separator = u';';
};

// A tokenizer at the start of `text`.
Tokenizer MakeTokenizer(const char16_t* text, std::size_t buffer_length, char16_t separator);

// Copies the next token into `out` (which holds buffer_length + 1 characters) and terminates it, then moves
// past the token and one separator. A token may be empty (two separators in a row); a separator at the
// very end yields no further token. E_TOKENS_END at the terminator, nothing written; E_TOKEN_TOO_LONG for
// a token of buffer_length characters or more, the position unmoved; E_INVALIDARG when `out` is smaller
// than buffer_length + 1.
platform::HRESULT NextToken(Tokenizer* state, std::span<char16_t> out);

// Cuts `text` in place into at most parts.size() parts: each part's start goes into `parts`, and the
// separator that ends it becomes a terminator. Slots past the parts found are set to null. Returns the
// number of parts found.
std::size_t SplitString(char16_t* text, char16_t separator, std::span<char16_t*> parts);

}  // namespace home
