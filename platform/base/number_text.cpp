#include "platform/base/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform {
namespace {

constexpr std::uint64_t kUnsignedLimit = std::numeric_limits<DWORD>::max();
constexpr std::uint64_t kPositiveLimit = std::numeric_limits<LONG>::max();
constexpr std::uint64_t kNegativeLimit = kPositiveLimit + 1;
constexpr int kDigitLimit = 10;  // letters start at this digit value

bool IsSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}

int DigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') {
    return c - u'0';
  }
  if (c >= u'a' && c <= u'z') {
    return c - u'a' + kDigitLimit;
  }
  if (c >= u'A' && c <= u'Z') {
    return c - u'A' + kDigitLimit;
  }
  return std::numeric_limits<int>::max();
}

struct Scanned {
  bool negative = false;
  // The magnitude, already held at `limit` when it went beyond it.
  std::uint64_t magnitude = 0;
  std::size_t parsed = 0;
};

// Reads white space, sign, prefix and digits; the magnitude saturates at `limit`.
Scanned ScanInteger(std::u16string_view text, Radix radix, std::uint64_t limit) {
  const auto base = static_cast<int>(radix);
  std::size_t position = 0;
  while (position < text.size() && IsSpace(text[position])) {
    ++position;
  }
  Scanned result;
  if (position < text.size() && (text[position] == u'+' || text[position] == u'-')) {
    result.negative = text[position] == u'-';
    ++position;
  }
  // "0x" counts as a prefix only when a hexadecimal digit follows; otherwise the "0" alone is the number.
  if (radix == Radix::kHexadecimal && position + 2 < text.size() && text[position] == u'0' &&
      (text[position + 1] == u'x' || text[position + 1] == u'X') && DigitValue(text[position + 2]) < base) {
    position += 2;
  }
  const std::size_t first_digit = position;
  while (position < text.size() && DigitValue(text[position]) < base) {
    const auto digit = static_cast<std::uint64_t>(DigitValue(text[position]));
    result.magnitude = std::min(result.magnitude * static_cast<std::uint64_t>(base) + digit, limit + 1);
    ++position;
  }
  result.magnitude = std::min(result.magnitude, limit + 1);
  result.parsed = position == first_digit ? 0 : position;
  if (result.parsed == 0) {
    result.negative = false;
    result.magnitude = 0;
  }
  return result;
}

void Report(std::size_t* parsed, std::size_t value) {
  if (parsed) {
    *parsed = value;
  }
}

// Digits, letters (for exponents and the words "inf" and "nan"), the point and the signs.
bool IsNumberCharacter(char16_t c) {
  return DigitValue(c) < std::numeric_limits<int>::max() || c == u'.' || c == u'+' || c == u'-';
}

// Narrows the characters that a floating-point number may use; anything else ends the copy.
std::string NarrowNumberCharacters(std::u16string_view text) {
  std::string narrow;
  for (const char16_t c : text) {
    if (!IsNumberCharacter(c)) {
      break;
    }
    narrow.push_back(static_cast<char>(c));
  }
  return narrow;
}

}  // namespace

LONG StringToLong(std::u16string_view text, Radix radix, std::size_t* parsed) {
  // Scanning one past the larger limit lets either sign detect overflow.
  const Scanned scanned = ScanInteger(text, radix, kNegativeLimit);
  Report(parsed, scanned.parsed);
  if (scanned.negative) {
    return scanned.magnitude >= kNegativeLimit ? std::numeric_limits<LONG>::min()
                                               : -static_cast<LONG>(scanned.magnitude);
  }
  return scanned.magnitude > kPositiveLimit ? std::numeric_limits<LONG>::max() : static_cast<LONG>(scanned.magnitude);
}

DWORD StringToUnsignedLong(std::u16string_view text, Radix radix, std::size_t* parsed) {
  const Scanned scanned = ScanInteger(text, radix, kUnsignedLimit);
  Report(parsed, scanned.parsed);
  if (scanned.magnitude > kUnsignedLimit) {
    return std::numeric_limits<DWORD>::max();
  }
  const auto value = static_cast<DWORD>(scanned.magnitude);
  return scanned.negative ? static_cast<DWORD>(0u - value) : value;
}

double StringToDouble(std::u16string_view text, std::size_t* parsed) {
  std::size_t position = 0;
  while (position < text.size() && IsSpace(text[position])) {
    ++position;
  }
  std::string narrow = NarrowNumberCharacters(text.substr(position));
  // from_chars takes no '+'; a '-' it reads itself.
  std::size_t sign_length = 0;
  bool negative = false;
  if (!narrow.empty() && (narrow.front() == '+' || narrow.front() == '-')) {
    negative = narrow.front() == '-';
    sign_length = 1;
  }
  double value = 0.0;
  const char* first = narrow.data() + sign_length;
  const char* last = narrow.data() + narrow.size();
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ptr == first) {
    Report(parsed, 0);
    return 0.0;
  }
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone; decide by the exponent's sign whether it was too large or too small.
    const std::string_view digits(first, static_cast<std::size_t>(result.ptr - first));
    const auto exponent = digits.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < digits.size() && digits[exponent + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  Report(parsed, position + sign_length + static_cast<std::size_t>(result.ptr - first));
  return negative ? -value : value;
}

}  // namespace platform
