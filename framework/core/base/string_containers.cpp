#include "framework/core/base/string_containers.h"

#include <string>
#include <utility>

#include "platform/base/string_token.h"

namespace framework {
namespace {

template <typename Container>
void AppendTokens(std::u16string_view source, std::u16string_view separators, Container* target) {
  if (!target || source.empty()) {
    return;
  }
  // The tokeniser terminates tokens in place, so it works on a private copy.
  std::u16string text(source);
  char16_t* context = nullptr;
  for (char16_t* token = platform::TokenizeString(text.data(), separators, &context); token;
       token = platform::TokenizeString(nullptr, separators, &context)) {
    CInlineString item;
    if (item.Assign(token)) {
      target->PushBack(std::move(item));
    }
  }
}

}  // namespace

void SplitStringToVector(std::u16string_view source, std::u16string_view separators, CStringVector* target) {
  AppendTokens(source, separators, target);
}

void SplitStringToList(std::u16string_view source, std::u16string_view separators, CStringList* target) {
  AppendTokens(source, separators, target);
}

}  // namespace framework
