#include "home/plugins/system/store_names.h"

#include <optional>

#include "home/plugins/system/messaging_routines.h"
#include "platform/base/ref_ptr.h"
#include "platform/phone/mail_application.h"

namespace home {

platform::HRESULT GetStoreNames(platform::IMAPISession& session, std::span<const platform::BYTE> store_id,
                                std::u16string* display_name, std::u16string* friendly_name) {
  friendly_name->clear();
  platform::MapiObjectType type{};
  platform::RefPtr<platform::IUnknown> object;
  RETURN_IF_FAILED(session.OpenEntry(store_id, &type, object.Put()));
  platform::RefPtr<platform::IMsgStore> store;
  if (type != platform::MapiObjectType::kStore || platform::Failed(object.As(&store))) {
    return platform::E_UNEXPECTED;
  }
  platform::PropValue name;
  RETURN_IF_FAILED(platform::HrGetOneProp(store.Get(), platform::PR_DISPLAY_NAME, &name));
  const auto* text = std::get_if<std::u16string>(&name.value);
  if (!text) {
    return platform::E_UNEXPECTED;
  }
  if (display_name) {
    *display_name = *text;
  }
  std::optional<std::u16string> friendly;
  if (platform::Succeeded(ReadRegistryStringAlloc(*text, platform::kFriendlyNameValue, &friendly)) && friendly) {
    *friendly_name = std::move(*friendly);
  }
  return platform::S_OK;
}

}  // namespace home
