#pragma once

// The part of an XML name after its namespace prefix.

#include <string>
#include <string_view>

namespace platform::xml_detail {

// "x:Left" and "Left" both give "Left".
std::u16string_view LocalNameOf(std::u16string_view name);

}  // namespace platform::xml_detail
