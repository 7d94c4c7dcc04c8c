/*
 * Reads the style name from the registry and looks it up in a small table. The first recognised
 * style stays in cached_style, which later calls return without touching the registry until
 * ClearDisplayStyleCache resets it. The cache has no lock, so the calls must stay on one thread.
 */
#include "home/host/util/display_style.h"

#include <array>
#include <string_view>

#include "home/host/util/settings_keys.h"
#include "platform/base/bounded_string.h"
#include "platform/base/case_compare.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

struct StyleName {
  std::u16string_view name;
  DisplayStyle style;
};

constexpr std::array kStyleNames{
    StyleName{u"Quartz", DisplayStyle::kQuartz},
    StyleName{u"Slate", DisplayStyle::kSlate},
    StyleName{u"Lumen", DisplayStyle::kLumen},
};

// kUnknown doubles as the mark for an empty cache, so an unrecognised name is read again at the
// next call.
DisplayStyle cached_style = DisplayStyle::kUnknown;

}  // namespace

platform::HRESULT GetDisplayStyleName(std::span<char16_t> buffer) {
  if (platform::Succeeded(
          platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, kDisplayStyleValue, buffer))) {
    return platform::S_OK;
  }
  return platform::StringCchCopy(buffer, kDefaultDisplayStyle);
}

DisplayStyle GetDisplayStyle() {
  if (cached_style != DisplayStyle::kUnknown) {
    return cached_style;
  }
  std::array<char16_t, kDisplayStyleReadChars> name{};
  if (platform::Failed(GetDisplayStyleName(name))) {
    return DisplayStyle::kUnknown;
  }
  // Built from the pointer, so the text ends at the terminator and not at the array's full length.
  const std::u16string_view text(name.data());
  for (const StyleName& entry : kStyleNames) {
    if (platform::CompareNoCase(text, entry.name) == 0) {
      cached_style = entry.style;
      return entry.style;
    }
  }
  return DisplayStyle::kUnknown;
}

void ClearDisplayStyleCache() {
  cached_style = DisplayStyle::kUnknown;
}

}  // namespace home
