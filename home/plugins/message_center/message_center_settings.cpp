#include "home/plugins/message_center/message_center_settings.h"

#include "framework/core/element/registry_utilities.h"
#include "platform/modules/resource.h"
#include "platform/registry/registry.h"

namespace home {

platform::HRESULT LoadMessageCenterString(platform::HMODULE module, MessageCenterString id, std::u16string* text) {
  *text = platform::GetModuleString(module, static_cast<platform::UINT>(id));
  return text->empty() ? platform::E_UNEXPECTED : platform::S_OK;
}

platform::HRESULT SetMessageCenterString(CPage& page, platform::HMODULE module, PropertyId property,
                                         MessageCenterString id) {
  std::u16string text;
  RETURN_IF_FAILED(LoadMessageCenterString(module, id, &text));
  return SetPageString(&page, text, property, kMessagePageTextChars);
}

bool MachineKeyExists(std::u16string_view key) {
  framework::ScopedRegistryKey opened;
  return platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, key, platform::KEY_READ, opened.Put()) ==
         platform::ERROR_SUCCESS;
}

}  // namespace home
