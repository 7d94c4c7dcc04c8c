#include "platform/base/format_conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/base/bounded_string.h"

namespace platform {
namespace {

constexpr std::size_t kDefaultFloatPrecision = 6;
// Enough for any double's digits; "%f" with more decimals than this is refused rather than guessed at.
constexpr std::size_t kMaxFloatPrecision = 64;
constexpr std::size_t kFloatDigitsCapacity = 400;
constexpr std::size_t kIntegerDigitsCapacity = 24;
constexpr unsigned kDecimal = 10;
constexpr unsigned kHexadecimal = 16;
constexpr std::uint64_t kShortMask = 0xFFFF;
constexpr std::uint64_t kIntMask = 0xFFFFFFFF;
constexpr std::u16string_view kFlags = u"-+ #0";
constexpr std::u16string_view kConversions = u"diuxXcsf";

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// A decimal field of the conversion, saturating at the longest string.
std::size_t ReadNumber(std::u16string_view& text) {
  std::size_t value = 0;
  while (!text.empty() && IsDigit(text.front())) {
    value = std::min(value * kDecimal + static_cast<std::size_t>(text.front() - u'0'), kMaxStringCch);
    text.remove_prefix(1);
  }
  return value;
}

void ReadFlags(std::u16string_view& text, Conversion& conversion) {
  while (!text.empty() && kFlags.find(text.front()) != std::u16string_view::npos) {
    switch (text.front()) {
      case u'-':
        conversion.left_align = true;
        break;
      case u'+':
        conversion.plus_sign = true;
        break;
      case u' ':
        conversion.space_sign = true;
        break;
      case u'#':
        conversion.alternate = true;
        break;
      default:
        conversion.zero_pad = true;
        break;
    }
    text.remove_prefix(1);
  }
}

void ReadSize(std::u16string_view& text, Conversion& conversion) {
  if (text.starts_with(u"ll") || text.starts_with(u"I64")) {
    conversion.size = Conversion::Size::kLong64;
    text.remove_prefix(text.front() == u'l' ? 2 : 3);
  } else if (text.starts_with(u'l')) {
    text.remove_prefix(1);
  } else if (text.starts_with(u'h')) {
    conversion.size = Conversion::Size::kShort;
    text.remove_prefix(1);
  }
}

// The parts of a formatted number, laid out by width and flags in one place.
struct NumberParts {
  std::u16string_view sign;
  std::u16string_view prefix;
  std::size_t leading_zeros = 0;
  std::u16string_view digits;
  bool zero_pad_allowed = true;
};

void WritePadded(BoundedWriter& writer, const Conversion& conversion, const NumberParts& parts) {
  const std::size_t length = parts.sign.size() + parts.prefix.size() + parts.leading_zeros + parts.digits.size();
  const std::size_t padding = conversion.width > length ? conversion.width - length : 0;
  const bool zero_fill = conversion.zero_pad && !conversion.left_align && parts.zero_pad_allowed;
  if (!conversion.left_align && !zero_fill) {
    writer.Repeat(u' ', padding);
  }
  writer.Put(parts.sign);
  writer.Put(parts.prefix);
  writer.Repeat(u'0', parts.leading_zeros + (zero_fill ? padding : 0));
  writer.Put(parts.digits);
  if (conversion.left_align) {
    writer.Repeat(u' ', padding);
  }
}

std::u16string_view SignOf(const Conversion& conversion, bool negative) {
  if (negative) {
    return u"-";
  }
  if (conversion.plus_sign) {
    return u"+";
  }
  return conversion.space_sign ? u" " : u"";
}

std::uint64_t SizeMask(Conversion::Size size) {
  switch (size) {
    case Conversion::Size::kShort:
      return kShortMask;
    case Conversion::Size::kInt:
      return kIntMask;
    default:
      return ~std::uint64_t{0};
  }
}

// The bits as the conversion's size sees them, sign-extended from that size when `is_signed`.
std::int64_t SignedValue(std::uint64_t bits, Conversion::Size size) {
  switch (size) {
    case Conversion::Size::kShort:
      return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & kShortMask));
    case Conversion::Size::kInt:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & kIntMask));
    default:
      return static_cast<std::int64_t>(bits);
  }
}

bool WriteInteger(BoundedWriter& writer, const Conversion& conversion, const FormatArg& argument) {
  if (!argument.IsInteger()) {
    return false;
  }
  const bool is_signed = conversion.letter == u'd' || conversion.letter == u'i';
  std::uint64_t magnitude = argument.IntegerBits() & SizeMask(conversion.size);
  bool negative = false;
  if (is_signed) {
    const std::int64_t value = SignedValue(argument.IntegerBits(), conversion.size);
    negative = value < 0;
    magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  }
  const bool hex = conversion.letter == u'x' || conversion.letter == u'X';
  const std::u16string_view digit_set = conversion.letter == u'X' ? u"0123456789ABCDEF" : u"0123456789abcdef";
  std::array<char16_t, kIntegerDigitsCapacity> digits{};
  std::size_t count = 0;
  const unsigned base = hex ? kHexadecimal : kDecimal;
  for (std::uint64_t rest = magnitude; rest != 0; rest /= base) {
    digits[count++] = digit_set[rest % base];
  }
  std::reverse(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(count));
  const std::size_t minimum_digits = conversion.precision.value_or(1);
  NumberParts parts;
  parts.sign = is_signed ? SignOf(conversion, negative) : u"";
  parts.prefix = hex && conversion.alternate && magnitude != 0 ? (conversion.letter == u'X' ? u"0X" : u"0x") : u"";
  parts.leading_zeros = minimum_digits > count ? minimum_digits - count : 0;
  parts.digits = std::u16string_view(digits.data(), count);
  // As in C, a precision asks for exact digits, so the '0' flag no longer pads.
  parts.zero_pad_allowed = !conversion.precision;
  WritePadded(writer, conversion, parts);
  return true;
}

bool WriteFloat(BoundedWriter& writer, const Conversion& conversion, const FormatArg& argument) {
  const std::size_t precision = conversion.precision.value_or(kDefaultFloatPrecision);
  if (argument.GetKind() != FormatArg::Kind::kFloat || precision > kMaxFloatPrecision) {
    return false;
  }
  const double value = argument.Float();
  std::array<char, kFloatDigitsCapacity> narrow{};
  std::size_t length = 0;
  NumberParts parts;
  parts.sign = SignOf(conversion, std::signbit(value));
  if (std::isnan(value) || std::isinf(value)) {
    const std::string_view word = std::isnan(value) ? "nan" : "inf";
    length = word.copy(narrow.data(), word.size());
    parts.zero_pad_allowed = false;
  } else {
    // to_chars never consults the process locale, which is the point of using it.
    const auto result = std::to_chars(narrow.data(), narrow.data() + narrow.size() - 1, std::fabs(value),
                                      std::chars_format::fixed, static_cast<int>(precision));
    if (result.ec != std::errc()) {
      return false;
    }
    length = static_cast<std::size_t>(result.ptr - narrow.data());
    if (conversion.alternate && precision == 0) {
      narrow[length++] = '.';
    }
  }
  std::array<char16_t, kFloatDigitsCapacity> wide{};
  std::copy(narrow.begin(), narrow.begin() + static_cast<std::ptrdiff_t>(length), wide.begin());
  parts.digits = std::u16string_view(wide.data(), length);
  WritePadded(writer, conversion, parts);
  return true;
}

bool WriteText(BoundedWriter& writer, const Conversion& conversion, std::u16string_view text) {
  if (conversion.precision) {
    text = text.substr(0, std::min(*conversion.precision, text.size()));
  }
  NumberParts parts;
  parts.digits = text;
  parts.zero_pad_allowed = false;
  WritePadded(writer, conversion, parts);
  return true;
}

}  // namespace

std::optional<Conversion> ParseConversion(std::u16string_view& text) {
  Conversion conversion;
  if (text.starts_with(u'%')) {
    text.remove_prefix(1);
    conversion.letter = u'%';
    return conversion;
  }
  ReadFlags(text, conversion);
  conversion.width = ReadNumber(text);
  if (text.starts_with(u'.')) {
    text.remove_prefix(1);
    conversion.precision = ReadNumber(text);
  }
  ReadSize(text, conversion);
  if (text.empty() || kConversions.find(text.front()) == std::u16string_view::npos) {
    return std::nullopt;
  }
  conversion.letter = text.front();
  text.remove_prefix(1);
  return conversion;
}

bool WriteConversion(BoundedWriter& writer, const Conversion& conversion, const FormatArg& argument) {
  switch (conversion.letter) {
    case u'%':
      writer.Put(u'%');
      return true;
    case u's':
      return argument.GetKind() == FormatArg::Kind::kString && WriteText(writer, conversion, argument.String());
    case u'c': {
      if (!argument.IsInteger()) {
        return false;
      }
      const auto c = static_cast<char16_t>(argument.IntegerBits() & kShortMask);
      Conversion whole = conversion;
      whole.precision.reset();
      return WriteText(writer, whole, std::u16string_view(&c, 1));
    }
    case u'f':
      return WriteFloat(writer, conversion, argument);
    default:
      return WriteInteger(writer, conversion, argument);
  }
}

}  // namespace platform
