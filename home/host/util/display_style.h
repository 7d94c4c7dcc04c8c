#pragma once

// The configured display style: HKLM kSettingsKey "DisplayStyle", "Slate" when absent. The style number
// is cached for the process once it has been recognised; ClearDisplayStyleCache makes the next
// GetDisplayStyle read the registry again (the shell instance does so whenever it selects a style, so
// that the host and the views never go on with different styles). UI thread.

#include <span>

#include "platform/base/hresult.h"

namespace home {

enum class DisplayStyle : int {
  kUnknown = 0,
  kLumen = 1,
  kSlate = 2,
  kQuartz = 3,
};

// Buffers for a style name, in characters with the terminator.
constexpr std::size_t kDisplayStyleNameChars = 40;
constexpr std::size_t kDisplayStyleReadChars = 260;

// The "DisplayStyle" value, terminated; when it cannot be read, "Slate" is copied instead and the
// copy's result returned.
platform::HRESULT GetDisplayStyleName(std::span<char16_t> buffer);

// The style the name gives, compared ignoring case: kUnknown for a name that is none of the three (not
// cached) or a name that cannot be read.
DisplayStyle GetDisplayStyle();
void ClearDisplayStyleCache();

}  // namespace home
