/*
 * Translates words of layout attributes into numbers through keyword lists that the caller
 * supplies. MatchKeyword does the lookup for both readers: the single-word one replaces a miss by
 * the caller's fallback, the list one by 0, which adds no bits.
 */
#include "framework/core/layout/keyword.h"

#include "framework/core/base/string_containers.h"

namespace framework {

namespace {

constexpr std::u16string_view kWordSeparators = u" ";

}  // namespace

std::optional<std::uint32_t> MatchKeyword(std::u16string_view word, std::span<const Keyword> keywords, CaseRule rule) {
  for (const Keyword& keyword : keywords) {
    if (TextEquals(word, keyword.text, rule)) {
      return keyword.value;
    }
  }
  return std::nullopt;
}

std::uint32_t ReadKeywordAttribute(const IResourceNode& node, std::uint32_t name, std::span<const Keyword> keywords,
                                   std::uint32_t fallback) {
  CInlineString word;
  if (platform::Failed(node.GetStringAttribute(name, &word))) {
    return fallback;
  }
  return MatchKeyword(word.View(), keywords, CaseRule::kIgnore).value_or(fallback);
}

// `bits` is not cleared first, so the caller chooses the starting value: starting at 1, a word
// worth 4 leaves 5.
void AddKeywordBits(std::u16string_view words, std::span<const Keyword> keywords, std::uint32_t* bits) {
  CStringVector list;
  SplitStringToVector(words, kWordSeparators, &list);
  for (const CInlineString& word : list) {
    *bits |= MatchKeyword(word.View(), keywords, CaseRule::kIgnore).value_or(0);
  }
}

}  // namespace framework
