#pragma once

// Conversion between UTF-8, as the host's files, names and libraries speak it, and the UTF-16 text of the
// platform. This is the one place in the tree that converts; every service calls it.
//
// Malformed input is never refused and never passed through: each ill-formed sequence (a stray
// continuation byte, a truncated or overlong sequence, an encoded surrogate, a value above U+10FFFF, a
// lone surrogate in UTF-16) becomes one U+FFFD, and conversion goes on after it.

#include <string>
#include <string_view>

namespace platform {

constexpr char16_t kReplacementCharacter = u'\uFFFD';

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace platform
