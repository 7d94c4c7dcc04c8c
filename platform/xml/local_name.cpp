/*
 * Drops a name's prefix up to its first colon: "a:b:c" gives "b:c".
 */
#include "platform/xml/local_name.h"

namespace platform::xml_detail {

std::u16string_view LocalNameOf(std::u16string_view name) {
  const std::size_t colon = name.find(u':');
  return colon == std::u16string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace platform::xml_detail
