#include "home/host/util/text_format.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/base/format.h"
#include "platform/locale/locale.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr platform::DWORD kSecondsPerHour = 3600;
constexpr platform::DWORD kSecondsPerMinute = 60;
constexpr platform::DWORD kMillisecondsPerSecond = 1000;
// The locale's separator, at most this many characters.
constexpr std::size_t kTimeSeparatorChars = 5;
constexpr char16_t kDefaultTimeSeparator[] = u":";

constexpr char16_t kMediaPlayerKey[] = u"System\\State\\MediaPlayer";
constexpr char16_t kElapsedValue[] = u"Elapsed";

bool IsLineBreakOrTab(char16_t c) {
  return c == u'\t' || c == u'\n' || c == u'\r';
}

}  // namespace

char16_t* SanitizeText(std::span<char16_t> text) {
  if (!text.data() || text.empty()) {
    return nullptr;
  }
  const std::size_t limit = text.size() - 1;
  for (std::size_t i = 0; i < limit; ++i) {
    if (text[i] == u'\0') {
      return text.data();
    }
    if (IsLineBreakOrTab(text[i])) {
      text[i] = u' ';
    }
  }
  text[limit] = u'\0';
  return text.data();
}

platform::HRESULT FormatElapsedTime(platform::DWORD seconds, std::span<char16_t> buffer) {
  if (!buffer.data()) {
    return platform::E_INVALIDARG;
  }
  const platform::DWORD hours = seconds / kSecondsPerHour;
  const platform::DWORD minutes = (seconds % kSecondsPerHour) / kSecondsPerMinute;
  const platform::DWORD secs = seconds % kSecondsPerMinute;
  std::array<char16_t, kTimeSeparatorChars + 1> separator{};
  if (platform::GetLocaleInfo(platform::LOCALE_USER_DEFAULT, platform::LOCALE_STIME, separator) <= 1) {
    separator = {};
    std::copy_n(kDefaultTimeSeparator, std::size(kDefaultTimeSeparator), separator.begin());
  }
  const std::u16string_view sep(separator.data());
  if (hours > 0) {
    return platform::StringCchPrintf(buffer, u"%d%s%02d%s%02d", hours, sep, minutes, sep, secs);
  }
  return platform::StringCchPrintf(buffer, u"%d%s%02d", minutes, sep, secs);
}

platform::HRESULT GetPlayerElapsedText(std::span<char16_t> buffer) {
  platform::DWORD elapsed_ms = 0;
  const platform::HRESULT read =
      platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, kMediaPlayerKey, kElapsedValue, &elapsed_ms);
  if (platform::Failed(read)) {
    if (!buffer.empty()) {
      buffer[0] = u'\0';
    }
    return read;
  }
  return FormatElapsedTime(elapsed_ms / kMillisecondsPerSecond, buffer);
}

}  // namespace home
