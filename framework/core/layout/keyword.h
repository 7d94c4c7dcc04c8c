#pragma once

// Keyword attributes of the layout format: a word chosen from a listed set, each with its value.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "framework/core/base/string_compare.h"
#include "framework/core/layout/resource_node.h"

namespace framework {

struct Keyword {
  std::u16string_view text;
  std::uint32_t value;
};

// The value of the first keyword that `word` equals under `rule`; none when it equals no keyword.
std::optional<std::uint32_t> MatchKeyword(std::u16string_view word, std::span<const Keyword> keywords, CaseRule rule);

// The value of the keyword attribute `name` of `node`, matched ignoring case; `fallback` when the attribute
// is absent or names no keyword.
std::uint32_t ReadKeywordAttribute(const IResourceNode& node, std::uint32_t name, std::span<const Keyword> keywords,
                                   std::uint32_t fallback);

// The values of the words of a space-separated list ORed into `bits`; unlisted words are skipped.
void AddKeywordBits(std::u16string_view words, std::span<const Keyword> keywords, std::uint32_t* bits);

}  // namespace framework
