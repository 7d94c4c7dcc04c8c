#include "home/plugins/notifications/notification_settings.h"

#include <vector>

#include "platform/registry/registry_helpers.h"

namespace home {

std::optional<platform::DWORD> ReadSettingDword(platform::HKEY root, std::u16string_view key,
                                                std::u16string_view value) {
  platform::DWORD data = 0;
  if (platform::Failed(platform::RegistryGetDWORD(root, key, value, &data))) {
    return std::nullopt;
  }
  return data;
}

std::optional<std::u16string> ReadSettingString(platform::HKEY root, std::u16string_view key, std::u16string_view value,
                                                std::size_t max_chars) {
  std::vector<char16_t> buffer(max_chars);
  if (platform::Failed(platform::RegistryGetString(root, key, value, buffer))) {
    return std::nullopt;
  }
  return std::u16string(buffer.data());
}

}  // namespace home
