#pragma once

// UTF-16 text as Pango takes it: UTF-8, with the byte at which each UTF-16 unit begins. Unpaired
// surrogates become U+FFFD.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Utf8Text {
  std::string bytes;
  // offsets[i] is where unit i begins in `bytes`; offsets[size] is the end. The second unit of a pair
  // shares the first one's offset.
  std::vector<std::size_t> offsets;
};

Utf8Text ToUtf8(std::u16string_view text);

// The units of `text` that begin a character: false for the second unit of a surrogate pair.
bool StartsCharacter(std::u16string_view text, std::size_t index);

}  // namespace platform
