#pragma once

// The picture the user chose for the home screen's background: its name is the device path of the
// original, which the settings panel keeps in HKCU kHomeSettingsKey kBackgroundImageValue. Any thread.

#include <cstddef>
#include <span>

#include "platform/base/hresult.h"

namespace home {

constexpr char16_t kHomeSettingsKey[] = u"ControlPanel\\Home";
constexpr char16_t kBackgroundImageValue[] = u"CurBgImageName";
// The longest name read, in characters with the terminator.
constexpr std::size_t kBackgroundImageChars = 260;

// The chosen picture's name, terminated in `name` (empty when none is chosen). E_INVALIDARG for an empty
// buffer; the registry's failure, with `name` emptied, when the value is absent, not a string or longer
// than the buffer.
platform::HRESULT GetBackgroundImageName(std::span<char16_t> name);

}  // namespace home
