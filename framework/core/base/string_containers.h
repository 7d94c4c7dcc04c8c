#pragma once

// Containers of strings, and splitting a text into them.

#include <cstddef>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/base/list.h"
#include "framework/core/base/vector.h"

namespace framework {

// The most strings a vector holds: as many as a 32-bit address space could.
constexpr std::size_t kMaxStringElements = 89'478'485;

using CStringVector = CVector<CInlineString, kMaxStringElements>;
using CStringList = CList<CInlineString>;

// Appends each token of `source` to `target` in order. Any character of `separators` separates; runs of
// separators and separators at either end give no empty tokens, so an empty or all-separator source adds
// nothing. A token that cannot be stored is skipped. The source is not changed.
void SplitStringToVector(std::u16string_view source, std::u16string_view separators, CStringVector* target);
void SplitStringToList(std::u16string_view source, std::u16string_view separators, CStringList* target);

}  // namespace framework
