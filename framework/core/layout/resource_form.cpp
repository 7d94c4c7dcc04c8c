#include "framework/core/layout/resource_form.h"

#include "platform/windowing/window_types.h"

namespace framework {

CResourceForm::CResourceForm() : CResourceWithEvents(ControlKind::kForm) {}

bool CResourceForm::IsKindOf(TypeId type) const {
  return type == kTypeId || CResourceWithEvents::IsKindOf(type);
}

platform::HRESULT CResourceForm::ParseAttributes(const IResourceNode& node, std::u16string_view /*base_folder*/) {
  if (platform::Succeeded(node.GetStringAttribute(AttributeName(u"WindowName"), &window_name_))) {
    MarkPresent(Property::kWindowName);
  }
  if (platform::Succeeded(node.GetIntAttribute(AttributeName(u"WindowTimeout"), &window_timeout_))) {
    MarkPresent(Property::kWindowTimeout);
  }
  ParseFlag(node, AttributeName(u"SetForeground"), Property::kSetForeground, &set_foreground_);
  ParseFlag(node, AttributeName(u"CloseOnActivationLoss"), Property::kCloseOnActivationLoss,
            &close_on_activation_loss_);
  ParseFlag(node, AttributeName(u"NoCommandBar"), Property::kNoCommandBar, &no_command_bar_);
  RETURN_IF_FAILED(ParseSoftKey(node, AttributeName(u"idSK1"), Property::kIdSK1, &id_sk1_));
  RETURN_IF_FAILED(ParseSoftKey(node, AttributeName(u"idSK2"), Property::kIdSK2, &id_sk2_));
  RETURN_IF_FAILED(ParseSoftKey(node, AttributeName(u"idSKDefault"), Property::kIdSKDefault, &id_sk_default_));
  RETURN_IF_FAILED(ParseSoftKey(node, AttributeName(u"SKButtons"), Property::kSKButtons, &sk_buttons_));
  ParseStyleBit(node, AttributeName(u"WsVisible"), Property::kStyle, platform::WS_VISIBLE, &style_);
  ParseStyleBit(node, AttributeName(u"WsExAboveStartup"), Property::kExStyle, WS_EX_ABOVESTARTUP, &ex_style_);
  RETURN_IF_FAILED(ParseSoftKeyAttributes(node));
  return ParseCommonAttributes(node);
}

platform::HRESULT CResourceForm::SetNameIfEmpty(std::u16string_view name) {
  if (!GetName().empty()) {
    return platform::S_FALSE;
  }
  return SetName(name);
}

void CResourceForm::ParseFlag(const IResourceNode& node, std::uint32_t name, Property property, bool* value) {
  if (platform::Succeeded(node.GetBoolAttribute(name, value))) {
    MarkPresent(property);
  }
}

platform::HRESULT CResourceForm::ParseSoftKey(const IResourceNode& node, std::uint32_t name, Property property,
                                              std::int16_t* value) {
  std::int16_t read = 0;
  if (platform::Failed(node.GetShortAttribute(name, &read))) {
    return platform::S_OK;  // absent, or outside the short range, which counts as absent
  }
  if (read < 0) {
    return platform::E_FAIL;
  }
  *value = read;
  MarkPresent(property);
  return platform::S_OK;
}

void CResourceForm::ParseStyleBit(const IResourceNode& node, std::uint32_t name, Property property, platform::DWORD bit,
                                  platform::DWORD* word) {
  bool set = false;
  if (platform::Failed(node.GetBoolAttribute(name, &set))) {
    return;
  }
  *word = set ? (*word | bit) : (*word & ~bit);
  MarkPresent(property);
}

}  // namespace framework
