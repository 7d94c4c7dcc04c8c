#include "platform/base/format.h"

#include "platform/base/bounded_writer.h"
#include "platform/base/format_conversion.h"
#include "platform/base/last_error.h"

namespace platform {
namespace {

// Leaves the destination empty and reports the refused format or argument.
HRESULT RefuseFormat(std::span<char16_t> destination) {
  destination[0] = u'\0';
  return FailWith(ERROR_INVALID_PARAMETER);
}

}  // namespace

HRESULT StringCchVPrintf(std::span<char16_t> destination, std::u16string_view format,
                         std::span<const FormatArg> arguments) {
  RETURN_IF_FAILED(CheckDestination(destination));
  BoundedWriter writer(destination);
  std::size_t next_argument = 0;
  while (!format.empty()) {
    const char16_t c = format.front();
    format.remove_prefix(1);
    if (c != u'%') {
      writer.Put(c);
      continue;
    }
    const auto conversion = ParseConversion(format);
    if (!conversion) {
      return RefuseFormat(destination);
    }
    if (conversion->letter == u'%') {
      writer.Put(u'%');
      continue;
    }
    if (next_argument >= arguments.size() || !WriteConversion(writer, *conversion, arguments[next_argument])) {
      return RefuseFormat(destination);
    }
    ++next_argument;
  }
  return writer.Finish();
}

}  // namespace platform
