#include "platform/base/message_format.h"

#include <optional>

#include "platform/base/bounded_writer.h"
#include "platform/base/format_conversion.h"
#include "platform/base/last_error.h"

namespace platform {
namespace {

constexpr std::size_t kMaxInsertDigits = 2;
constexpr std::size_t kDecimal = 10;

// The insert number after a '%', at most two digits; nothing when no digit or a zero follows.
std::optional<std::size_t> ReadInsertNumber(std::u16string_view& text) {
  std::size_t number = 0;
  std::size_t digits = 0;
  while (digits < kMaxInsertDigits && !text.empty() && text.front() >= u'0' && text.front() <= u'9') {
    number = number * kDecimal + static_cast<std::size_t>(text.front() - u'0');
    text.remove_prefix(1);
    ++digits;
  }
  if (digits == 0 || number == 0) {
    return std::nullopt;
  }
  return number;
}

// The conversion that an insert without its own format gets from its own kind.
Conversion DefaultConversion(const FormatArg& insert) {
  Conversion conversion;
  switch (insert.GetKind()) {
    case FormatArg::Kind::kSigned:
      conversion.letter = u'd';
      conversion.size = Conversion::Size::kLong64;
      break;
    case FormatArg::Kind::kUnsigned:
      conversion.letter = u'u';
      conversion.size = Conversion::Size::kLong64;
      break;
    case FormatArg::Kind::kFloat:
      conversion.letter = u'f';
      break;
    case FormatArg::Kind::kCharacter:
      conversion.letter = u'c';
      break;
    default:
      conversion.letter = u's';
      break;
  }
  return conversion;
}

// Reads "!conversion!" when it follows an insert number. Nothing when it is malformed.
std::optional<Conversion> ReadInsertConversion(std::u16string_view& text, const FormatArg& insert) {
  if (!text.starts_with(u'!')) {
    return DefaultConversion(insert);
  }
  text.remove_prefix(1);
  const auto conversion = ParseConversion(text);
  if (!conversion || conversion->letter == u'%' || !text.starts_with(u'!')) {
    return std::nullopt;
  }
  text.remove_prefix(1);
  return conversion;
}

// Writes the insert whose '%' was just read; false for a malformed or unsuitable insert.
bool WriteInsert(BoundedWriter& writer, std::u16string_view& message, std::span<const FormatArg> inserts) {
  const auto number = ReadInsertNumber(message);
  if (!number || *number > inserts.size()) {
    return false;
  }
  const FormatArg& insert = inserts[*number - 1];
  const auto conversion = ReadInsertConversion(message, insert);
  return conversion && WriteConversion(writer, *conversion, insert);
}

}  // namespace

HRESULT FormatMessageInsertsV(std::span<char16_t> destination, std::u16string_view message,
                              std::span<const FormatArg> inserts, std::size_t* length) {
  if (length) {
    *length = 0;
  }
  RETURN_IF_FAILED(CheckDestination(destination));
  BoundedWriter writer(destination);
  while (!message.empty()) {
    const char16_t c = message.front();
    message.remove_prefix(1);
    if (c != u'%') {
      writer.Put(c);
    } else if (message.starts_with(u'%')) {
      message.remove_prefix(1);
      writer.Put(u'%');
    } else if (!WriteInsert(writer, message, inserts)) {
      destination[0] = u'\0';
      return FailWith(ERROR_INVALID_PARAMETER);
    }
  }
  if (length) {
    *length = writer.Written();
  }
  return writer.Finish();
}

}  // namespace platform
