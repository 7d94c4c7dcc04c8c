/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Each public function loops over
 * its input: a decoder reads one code point and moves the position it shares with the loop, then
 * an appender writes that code point in the other encoding. A decoder consumes at least one unit
 * per call, so the loops end on malformed input too. Decoders return only values up to U+10FFFF
 * that are not surrogates, and the appenders rely on this, since they check nothing themselves.
 */
#include "platform/base/utf.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = kReplacementCharacter;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kSupplementaryFirst = 0x10000;
constexpr char32_t kTenBits = 0x3FF;
constexpr unsigned kSurrogateShift = 10;
constexpr unsigned kContinuationShift = 6;
constexpr std::uint8_t kContinuationMask = 0xC0;
constexpr std::uint8_t kContinuationTag = 0x80;
constexpr std::uint8_t kContinuationBits = 0x3F;

bool IsSurrogate(char32_t c) {
  return c >= kSurrogateFirst && c <= kSurrogateLast;
}

bool IsContinuation(std::uint8_t byte) {
  return (byte & kContinuationMask) == kContinuationTag;
}

struct LeadByte {
  std::size_t length;  // bytes of the whole sequence; 0 when the byte cannot start one
  char32_t bits;       // the payload bits that the lead byte carries
  char32_t minimum;    // the smallest value the length may encode, to refuse overlong forms
};

// Tells the sequence length from the high bits. 0xE2, for example, gives length 3, payload 2 and
// minimum 0x800. Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up match no pattern and get
// length 0.
LeadByte ReadLeadByte(std::uint8_t byte) {
  if (byte < 0x80) {
    return {1, byte, 0};
  }
  if ((byte & 0xE0) == 0xC0) {
    return {2, static_cast<char32_t>(byte & 0x1F), 0x80};
  }
  if ((byte & 0xF0) == 0xE0) {
    return {3, static_cast<char32_t>(byte & 0x0F), 0x800};
  }
  if ((byte & 0xF8) == 0xF0) {
    return {4, static_cast<char32_t>(byte & 0x07), kSupplementaryFirst};
  }
  return {0, 0, 0};
}

// Decodes one code point at `position` and moves past it. A sequence that breaks off early gives the
// replacement character, and the byte that broke it starts the next sequence; a whole sequence whose value
// is not allowed (overlong, a surrogate, beyond U+10FFFF) gives one replacement character.
char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
  // Needs `position` below the size of the text; the caller's loop condition sees to that.
  const auto lead = ReadLeadByte(static_cast<std::uint8_t>(text[position]));
  ++position;
  if (lead.length == 0) {
    return kReplacement;
  }
  char32_t value = lead.bits;
  for (std::size_t i = 1; i < lead.length; ++i) {
    // The position stays on the byte that broke the sequence, so 0xE2 0x41 gives U+FFFD and then
    // "A".
    if (position >= text.size() || !IsContinuation(static_cast<std::uint8_t>(text[position]))) {
      return kReplacement;
    }
    // Each continuation byte adds six bits: 0xE2 0x82 0xAC goes from 2 to 0x82 to 0x20AC.
    value = (value << kContinuationShift) | (static_cast<std::uint8_t>(text[position]) & kContinuationBits);
    ++position;
  }
  // Checked only once the sequence is whole: 0xC0 0x80 yields 0, below the minimum 0x80, and 0xF5
  // 0x80 0x80 0x80 yields 0x140000, above the maximum.
  if (value < lead.minimum || value > kMaxCodePoint || IsSurrogate(value)) {
    return kReplacement;
  }
  return value;
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < kSupplementaryFirst) {
    out.push_back(static_cast<char16_t>(c));
    return;
  }
  // The 20-bit offset is split in two halves: U+1F600 has offset 0xF600, which gives 0xD83D and
  // 0xDE00.
  const char32_t offset = c - kSupplementaryFirst;
  out.push_back(static_cast<char16_t>(kSurrogateFirst + (offset >> kSurrogateShift)));
  out.push_back(static_cast<char16_t>(kLowSurrogateFirst + (offset & kTenBits)));
}

char32_t DecodeUtf16(std::u16string_view text, std::size_t& position) {
  const char32_t unit = text[position++];
  if (!IsSurrogate(unit)) {
    return unit;
  }
  // A low surrogate cannot come first, and a high one at the end of the text has no partner.
  if (unit >= kLowSurrogateFirst || position >= text.size()) {
    return kReplacement;
  }
  const char32_t low = text[position];
  // The unit is left unread, since it may be a valid character of its own.
  if (low < kLowSurrogateFirst || low > kSurrogateLast) {
    return kReplacement;
  }
  ++position;
  return kSupplementaryFirst + ((unit - kSurrogateFirst) << kSurrogateShift) + (low - kLowSurrogateFirst);
}

void AppendUtf8(std::string& out, char32_t c) {
  const auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
  const auto continuation = [](char32_t bits) { return kContinuationTag | (bits & kContinuationBits); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> kContinuationShift));
    put(continuation(c));
  } else if (c < kSupplementaryFirst) {
    put(0xE0 | (c >> (2 * kContinuationShift)));
    put(continuation(c >> kContinuationShift));
    put(continuation(c));
  } else {
    put(0xF0 | (c >> (3 * kContinuationShift)));
    put(continuation(c >> (2 * kContinuationShift)));
    put(continuation(c >> kContinuationShift));
    put(continuation(c));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for the whole result: one to three bytes give one unit at most, and four bytes give at
  // most a pair unless they are malformed, when each byte yields one unit at most.
  out.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    AppendUtf16(out, DecodeUtf8(text, position));
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  // Only a starting size: one unit can become three bytes, as U+20AC does, and the string then
  // grows.
  out.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    AppendUtf8(out, DecodeUtf16(text, position));
  }
  return out;
}

}  // namespace platform
