#include "framework/core/base/format_string.h"

#include "platform/base/format.h"

namespace framework {

void FormatStringArgs(CInlineString* target, std::u16string_view format,
                      std::span<const platform::FormatArg> arguments) {
  if (!target) {
    return;
  }
  std::array<char16_t, kFormatStringCapacity> buffer{};
  if (platform::Failed(platform::StringCchVPrintf(buffer, format, arguments))) {
    return;
  }
  target->Assign(buffer.data());
}

}  // namespace framework
