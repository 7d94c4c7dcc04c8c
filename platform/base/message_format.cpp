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

// The conversion that an insert without a spec gets from its own kind.
ConversionSpec DefaultSpec(const FormatArg& insert) {
  ConversionSpec spec;
  switch (insert.GetKind()) {
    case FormatArg::Kind::kSigned:
      spec.conversion = u'd';
      spec.size = ConversionSpec::Size::kLong64;
      break;
    case FormatArg::Kind::kUnsigned:
      spec.conversion = u'u';
      spec.size = ConversionSpec::Size::kLong64;
      break;
    case FormatArg::Kind::kFloat:
      spec.conversion = u'f';
      break;
    case FormatArg::Kind::kCharacter:
      spec.conversion = u'c';
      break;
    default:
      spec.conversion = u's';
      break;
  }
  return spec;
}

// Reads "!spec!" when it follows an insert number. Nothing when it is malformed.
std::optional<ConversionSpec> ReadInsertSpec(std::u16string_view& text, const FormatArg& insert) {
  if (!text.starts_with(u'!')) {
    return DefaultSpec(insert);
  }
  text.remove_prefix(1);
  const auto spec = ParseConversion(text);
  if (!spec || spec->conversion == u'%' || !text.starts_with(u'!')) {
    return std::nullopt;
  }
  text.remove_prefix(1);
  return spec;
}

// Writes the insert whose '%' was just read; false for a malformed or unsuitable insert.
bool WriteInsert(BoundedWriter& writer, std::u16string_view& message, std::span<const FormatArg> inserts) {
  const auto number = ReadInsertNumber(message);
  if (!number || *number > inserts.size()) {
    return false;
  }
  const FormatArg& insert = inserts[*number - 1];
  const auto spec = ReadInsertSpec(message, insert);
  return spec && WriteConversion(writer, *spec, insert);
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
