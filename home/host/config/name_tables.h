#pragma once

// The names a configuration may use: the page names of a custom plug-in and the image keys a static
// plug-in may replace; and the checks of the lists that name them.

#include <span>
#include <string_view>

#include "platform/base/hresult.h"

namespace home {

// A name of this many characters or more is in no table.
constexpr std::size_t kMaxTableNameChars = 60;
// A listed-names text of this many characters or more is refused.
constexpr std::size_t kMaxListedNamesChars = 2084;

std::span<const std::u16string_view> PageNames();
std::span<const std::u16string_view> ImageIds();

// E_FAIL for an empty name or one of kMaxTableNameChars or more; else `found` tells whether the table
// holds it exactly.
platform::HRESULT FindNameInTable(std::u16string_view name, std::span<const std::u16string_view> table, bool* found);

// Whether every ';'-separated name of `list` is in the table. E_FAIL for an empty or overlong list or
// an empty name; E_TOKEN_TOO_LONG for a name of 59 characters or more.
platform::HRESULT ValidateListedNames(std::u16string_view list, std::span<const std::u16string_view> table,
                                      bool* valid);

// S_OK when `value` is a valid image text, else E_IMPORT_BAD_VALUE.
platform::HRESULT ValidateImageValue(std::u16string_view value);
// Every ';'-separated item a valid image text: E_FAIL for an empty list or item, E_TOKEN_TOO_LONG for an
// item of 259 characters or more, E_IMPORT_BAD_VALUE for an invalid one.
platform::HRESULT ValidateImageList(std::u16string_view list);

}  // namespace home
