#include "home/plugins/windows_live/live_state.h"

#include <array>
#include <optional>

#include "platform/files/special_folder.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

enum class Connection : platform::DWORD { kConnected = 1, kReconnecting = 3, kOnline = 4 };

constexpr platform::UINT kConnectedString = 4510;
constexpr platform::UINT kReconnectingString = 4511;
constexpr platform::UINT kDisconnectedString = 4512;

constexpr std::array<std::u16string_view, 8> kPresenceImages{
    u"\\Plaza_WindowsLive_presence_offline.png",     u"\\Plaza_WindowsLive_presence_online.png",
    u"\\Plaza_WindowsLive_presence_offline.png",     u"\\Plaza_WindowsLive_presence_busy.png",
    u"\\Plaza_WindowsLive_presence_berightback.png", u"\\Plaza_WindowsLive_presence_away.png",
    u"\\Plaza_WindowsLive_presence_onthephone.png",  u"\\Plaza_WindowsLive_presence_outtolunch.png"};
constexpr std::u16string_view kUnknownPresenceImage = u"\\Plaza_WindowsLive_presence_unknown.png";

bool IsConnected(platform::DWORD connection) {
  return connection == static_cast<platform::DWORD>(Connection::kConnected) ||
         connection == static_cast<platform::DWORD>(Connection::kOnline);
}

}  // namespace

platform::DWORD ReadLiveDword(std::u16string_view key, std::u16string_view value, platform::DWORD fallback) {
  platform::DWORD number = 0;
  return platform::Succeeded(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, key, value, &number)) ? number
                                                                                                            : fallback;
}

std::u16string ReadLiveString(std::u16string_view key, std::u16string_view value) {
  std::array<char16_t, kLiveStringChars> text{};
  if (platform::Failed(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, key, value, text))) {
    return {};
  }
  return text.data();
}

int ReadPresence() {
  platform::DWORD presence = 0;
  if (platform::Failed(
          platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kLiveProfileKey, u"Presence", &presence))) {
    return kPresenceUnknown;
  }
  return static_cast<int>(presence);
}

platform::HRESULT ReadLiveConfig(std::u16string_view value, std::u16string* text) {
  std::array<char16_t, kLiveStringChars> buffer{};
  RETURN_IF_FAILED(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kLiveConfigKey, value, buffer));
  *text = buffer.data();
  return platform::S_OK;
}

platform::HRESULT ReadLiveConfig(std::u16string_view value, platform::DWORD* number) {
  return platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kLiveConfigKey, value, number);
}

std::u16string_view PresenceImageName(int presence) {
  if (presence < 0 || static_cast<std::size_t>(presence) >= kPresenceImages.size()) {
    return kUnknownPresenceImage;
  }
  return kPresenceImages[static_cast<std::size_t>(presence)];
}

std::u16string_view ConnectionImageName(platform::DWORD connection) {
  if (IsConnected(connection)) {
    return u"\\Plaza_WindowsLive_connection_connected.png";
  }
  return connection == static_cast<platform::DWORD>(Connection::kReconnecting)
             ? u"\\Plaza_WindowsLive_connection_reconnecting.png"
             : u"\\Plaza_WindowsLive_connection_disconnected.png";
}

platform::UINT ConnectionTextId(platform::DWORD connection) {
  if (IsConnected(connection)) {
    return kConnectedString;
  }
  return connection == static_cast<platform::DWORD>(Connection::kReconnecting) ? kReconnectingString
                                                                               : kDisconnectedString;
}

platform::HRESULT WindowsFolderPath(std::u16string_view name, std::u16string* path) {
  const std::optional<std::u16string> folder = platform::SHGetSpecialFolderPath(platform::CSIDL_WINDOWS, false);
  if (!folder) {
    return platform::E_FAIL;
  }
  if (folder->size() + name.size() >= kLiveStringChars) {
    return platform::STRSAFE_E_INSUFFICIENT_BUFFER;
  }
  *path = *folder + std::u16string(name);
  return platform::S_OK;
}

}  // namespace home
