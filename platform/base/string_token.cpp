/*
 * Cuts the caller's text into tokens by overwriting separators, resuming from the position left in
 * the context.
 */
#include "platform/base/string_token.h"

namespace platform {
namespace {

bool IsSeparator(char16_t c, std::u16string_view separators) {
  // The terminator never counts as a separator, even if listed, so skipping separators cannot run
  // past the end.
  return c != u'\0' && separators.find(c) != std::u16string_view::npos;
}

}  // namespace

char16_t* TokenizeString(char16_t* text, std::u16string_view separators, char16_t** context) {
  if (!context) {
    return nullptr;
  }
  char16_t* position = text ? text : *context;
  if (!position) {
    return nullptr;
  }
  while (IsSeparator(*position, separators)) {
    ++position;
  }
  if (*position == u'\0') {
    *context = position;
    return nullptr;
  }
  char16_t* const token = position;
  while (*position != u'\0' && !IsSeparator(*position, separators)) {
    ++position;
  }
  // Step on only past an overwritten separator; at the terminator the context stays there, and the
  // next call returns null.
  if (*position != u'\0') {
    *position++ = u'\0';
  }
  *context = position;
  return token;
}

}  // namespace platform
