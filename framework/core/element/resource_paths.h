#pragma once

// Where layout files are read from, and the small path tests the framework shares.

#include <string_view>

#include "framework/core/base/inline_string.h"
#include "platform/base/hresult.h"

namespace framework {

// HKEY_LOCAL_MACHINE: the framework's settings.
constexpr std::u16string_view kFrameworkSettingsKey = u"Software\\Zerizozed\\PrismPlus";
// Non-zero: layouts come from the storage card.
constexpr std::u16string_view kDebugFolderValue = u"debug";
constexpr std::u16string_view kResourceFolder = u"\\windows\\";
constexpr std::u16string_view kDebugResourceFolder = u"\\Storage Card\\";

// The folder prefix of layout files, chosen by the "debug" value on the first call of the process and
// kept for its life (an unreadable value counts as 0). UI thread.
platform::HRESULT GetResourceBaseFolder(CInlineString* folder);

// The file-name part of `path`, cut before its first "."; E_OUTOFMEMORY when the copy fails.
platform::HRESULT GetFileNameWithoutExtension(std::u16string_view path, CInlineString* name);

// True for an empty path; false when it starts with "\" or "/" or its second character is ":".
bool IsRelativePath(std::u16string_view path);

}  // namespace framework
