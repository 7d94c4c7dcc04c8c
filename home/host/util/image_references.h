#pragma once

// Image texts of the configuration: a resource reference (a non-zero decimal id, alone or followed by '@'
// and a module file name) or the device path of an existing file; and the registry places where images
// are configured (a class's "Images" key, a plug-in's "ICONPATHS" list). Any thread.

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace home {

// An image text of this many characters or more is never valid.
constexpr std::size_t kMaxImageTextChars = 260;
// Icon lists: at most this many characters with the terminator, and this many items.
constexpr std::size_t kIconListChars = 782;
constexpr std::size_t kIconListItems = 3;
constexpr char16_t kListSeparator = u';';

// E_FAIL unless `text` is a non-zero decimal number followed by its end or by '@'. `id` and `module` (may
// be null) receive the number and the text after '@' (a view into `text`, empty when there is none).
platform::HRESULT ParseResourceReference(std::u16string_view text, platform::DWORD* id, std::u16string_view* module);

// A resource reference, or the path of an existing file that is not a folder; never empty and below
// kMaxImageTextChars characters.
bool IsValidImageText(std::u16string_view text);

// The value `value_name` of HKLM kSettingsKey\<class_name>\Images into `buffer`, terminated. E_OUTOFMEMORY
// for an empty class name, E_FAIL for an empty buffer, an empty value, a value that fills the buffer
// with its terminator or one that is not a valid image text; registry failures as HRESULT_FROM_WIN32.
platform::HRESULT GetClassImageName(std::u16string_view class_name, std::u16string_view value_name,
                                    std::span<char16_t> buffer);

// Item `index` (0 or 1) of the plug-in's "ICONPATHS" list into `buffer`. E_OUTOFMEMORY for an empty
// plug-in name, E_UNEXPECTED for another index, E_FAIL for an empty buffer, a list with too few items or
// an item that does not fit or is not a valid image text; registry failures as HRESULT_FROM_WIN32.
platform::HRESULT GetPluginIconPath(std::u16string_view plugin_name, int index, std::span<char16_t> buffer);

// The same for a list the caller holds (at most kIconListChars - 1 characters, else E_FAIL).
platform::HRESULT PickListImage(std::u16string_view list, int index, std::span<char16_t> buffer);

}  // namespace home
