/*
 * Converts UTF-16 to UTF-8 in one pass and records the byte offset of every input unit, so that
 * positions can be mapped between the two encodings. ToUtf8 and StartsCharacter use the same
 * IsHigh and IsLow tests and so agree on what a pair is: a high surrogate directly followed by a
 * low one.
 */
#include "platform/graphics/utf16_text.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char16_t kHighFirst = 0xD800;
constexpr char16_t kLowFirst = 0xDC00;
constexpr char16_t kLowLast = 0xDFFF;
constexpr char32_t kSupplementaryBase = 0x10000;
constexpr int kSurrogateShift = 10;

bool IsHigh(char16_t unit) {
  return unit >= kHighFirst && unit < kLowFirst;
}
bool IsLow(char16_t unit) {
  return unit >= kLowFirst && unit <= kLowLast;
}

void AppendUtf8(std::string& out, char32_t code) {
  // U+20AC takes the three-byte branch: 0xE0 | 0x02, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

Utf8Text ToUtf8(std::u16string_view text) {
  Utf8Text result;
  result.offsets.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    result.offsets.push_back(result.bytes.size());
    const char16_t unit = text[i];
    if (IsHigh(unit) && i + 1 < text.size() && IsLow(text[i + 1])) {
      // For D83D DE00 this is 0x10000 + ((0x3D << 10) | 0x200) = U+1F600.
      const char32_t code = kSupplementaryBase + ((static_cast<char32_t>(unit - kHighFirst) << kSurrogateShift) |
                                                  static_cast<char32_t>(text[i + 1] - kLowFirst));
      // The extra entry keeps one offset per unit: "a" followed by a pair gives 0, 1, 1 and the
      // end, 5.
      result.offsets.push_back(result.bytes.size());
      AppendUtf8(result.bytes, code);
      ++i;
      continue;
    }
    AppendUtf8(result.bytes, IsHigh(unit) || IsLow(unit) ? kReplacement : unit);
  }
  result.offsets.push_back(result.bytes.size());
  return result;
}

bool StartsCharacter(std::u16string_view text, std::size_t index) {
  // Any index but 0 must be below text.size(). An unpaired low surrogate counts as a start,
  // matching the replacement character ToUtf8 gives it.
  return index == 0 || !IsLow(text[index]) || !IsHigh(text[index - 1]);
}

}  // namespace platform
