#pragma once

// What the Windows Live client publishes in the registry, and the home screen's configuration of it, read
// afresh at every use; never written here. Any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace home {

constexpr char16_t kLiveServiceKey[] = u"Services\\Windows Live";
constexpr char16_t kLiveProfileKey[] = u"Software\\Zerizozed\\Windows Live\\Profile";
constexpr char16_t kLiveCallsKey[] = u"Services\\Windows Live\\Plugins\\Messaging\\IMCall";
constexpr char16_t kLiveContactsKey[] = u"Services\\Windows Live\\Plugins\\Contacts";
// The home screen's configuration of the client.
constexpr char16_t kLiveConfigKey[] = u"Security\\Plaza\\CWindowsLive";

constexpr std::uint32_t kSyncFinished = 100;
constexpr int kPresenceUnknown = -1;
constexpr std::size_t kLiveStringChars = 260;

// A DWORD of HKLM `key`; `fallback` when it cannot be read.
platform::DWORD ReadLiveDword(std::u16string_view key, std::u16string_view value, platform::DWORD fallback);
// A string of HKLM `key` (at most kLiveStringChars with its terminator); empty when it cannot be read.
std::u16string ReadLiveString(std::u16string_view key, std::u16string_view value);
// The presence state; kPresenceUnknown when it cannot be read.
int ReadPresence();

// A string or DWORD of the configuration; the registry's failure as an HRESULT.
platform::HRESULT ReadLiveConfig(std::u16string_view value, std::u16string* text);
platform::HRESULT ReadLiveConfig(std::u16string_view value, platform::DWORD* number);

// The small pictures of a presence and a connection state, names in the Windows folder.
std::u16string_view PresenceImageName(int presence);
std::u16string_view ConnectionImageName(platform::DWORD connection);
// The resource string that names a connection state.
platform::UINT ConnectionTextId(platform::DWORD connection);

// The Windows folder joined with `name` (which begins with '\'). E_FAIL when the folder is unknown.
platform::HRESULT WindowsFolderPath(std::u16string_view name, std::u16string* path);

}  // namespace home
