#pragma once

// One printf conversion ("%-08.3lx" and the like): reading its description and writing one argument by
// it. The printf formatter and the message formatter's typed inserts share it.

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/base/bounded_writer.h"
#include "platform/base/format_arg.h"

namespace platform {

struct Conversion {
  bool left_align = false;
  bool plus_sign = false;
  bool space_sign = false;
  bool alternate = false;
  bool zero_pad = false;
  std::size_t width = 0;
  std::optional<std::size_t> precision;
  enum class Size { kShort, kInt, kLong64 } size = Size::kInt;
  char16_t letter = u'\0';
};

// Reads a conversion that starts after its '%' and moves `text` past it. Nothing for a malformed or
// unknown conversion. "%%" reads as the conversion '%'.
std::optional<Conversion> ParseConversion(std::u16string_view& text);

// Writes `argument` by `conversion`; false when the argument's kind does not suit the conversion.
bool WriteConversion(BoundedWriter& writer, const Conversion& conversion, const FormatArg& argument);

}  // namespace platform
