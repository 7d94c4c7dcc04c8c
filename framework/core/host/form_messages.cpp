// What a form does with the window messages of its canvas, and its part of the UIAL snapshot.

#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "framework/core/host/form.h"
#include "platform/windowing/messages.h"

namespace framework {
namespace {

// The 16-bit soft-key values are stored sign-extended.
constexpr platform::DWORD SignExtended(std::int16_t value) {
  return static_cast<platform::DWORD>(static_cast<std::int32_t>(value));
}

}  // namespace

platform::LRESULT CForm::OnWindowMessage(platform::HWND /*window*/, platform::UINT message, platform::WPARAM wparam,
                                         platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F || !IsMessageEnabled() || !Element()) {
    return 0;
  }
  if (message == WM_UIAL_SNAPSHOT) {
    WriteSnapshot();
    return 0;
  }
  if (message == WM_UIAL_RESTORE) {
    LoadChildrenFromRegistry();
    return 0;
  }
  const platform::LRESULT result = OnMessage(message, wparam, lparam);
  if (message != platform::WM_COMMAND) {
    return result;
  }
  ControlEvent* event = CommandEvent(platform::LoWord(static_cast<platform::DWORD>(wparam)));
  if (!event) {
    return result;
  }
  event->Fire(this, GetEmptyEventArgs());
  return 1;
}

ControlEvent* CForm::CommandEvent(platform::WORD id) {
  if (id >= kFirstMenuItemCommand && id < kFirstMenuItemCommand + kSoftKeyMenuItems) {
    return &menu_items_[id - kFirstMenuItemCommand];
  }
  if (id == kSoftKey1Command) {
    return &on_sk1_;
  }
  if (id == kSoftKey2Command) {
    return &on_sk2_;
  }
  return nullptr;
}

void CForm::WriteSnapshot() {
  const std::u16string_view path = GetRegistryKeyPath().IsEmpty() ? kUialRootKey : GetRegistryKeyPath().View();
  ScopedRegistryKey key;
  if (platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, path, platform::REG_OPTION_NON_VOLATILE,
                               platform::KEY_ALL_ACCESS, key.Put(), nullptr) != platform::ERROR_SUCCESS) {
    return;
  }
  SaveToRegistry(key.Get(), u"", true);
}

platform::HRESULT CForm::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  RETURN_IF_FAILED(SaveWindowProperties(key, prefix));
  return CControl::SaveToRegistry(key, prefix, true);
}

platform::HRESULT CForm::SaveWindowProperties(platform::HKEY key, std::u16string_view prefix) const {
  const FormWindowProperties& window = properties_;
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Hinst", window.instance));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"IdrMenu", window.menu_id));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"WindowName", window.window_name.View()));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ExStyle", window.ex_style));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Style", window.style));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Owner", window.owner));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"SetForeground", window.set_foreground ? 1 : 0));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"CloseOnActivationLoss", window.close_on_activation_loss ? 1 : 0));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"NoCommandBar", window.no_command_bar ? 1 : 0));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"SKButtons", SignExtended(window.sk_buttons)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"IdSK1", SignExtended(window.id_sk1)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"IdSK2", SignExtended(window.id_sk2)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"IdSKDefault", SignExtended(window.id_sk_default)));
  return WriteUialDword(key, prefix, u"WindowTimeout", static_cast<platform::DWORD>(window.window_timeout));
}

}  // namespace framework
