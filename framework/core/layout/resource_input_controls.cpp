#include "framework/core/layout/resource_input_controls.h"

#include <array>

namespace framework {

namespace {

constexpr std::u16string_view kDefaultSliderOrientation = u"Left";
constexpr std::array<std::u16string_view, 2> kButtonEventNames{u"OnButtonDown", u"OnButtonUp"};
constexpr std::array<std::u16string_view, 4> kSliderEventNames{u"OnSlideRightFinal", u"OnSlideLeftFinal", u"OnPress",
                                                               u"OnMoving"};

// The first character of Char; absent or empty leaves `key`.
void ParseKeyCharacter(const IResourceNode& node, char16_t* key) {
  CInlineString text;
  if (platform::Succeeded(node.GetStringAttribute(AttributeName(u"Char"), &text)) && !text.IsEmpty()) {
    *key = text.View().front();
  }
}

}  // namespace

CResourceKeypad::CResourceKeypad() : CResourceControl(ControlKind::kKeypad) {
  RegisterEvent(u"OnTextChanged");
}

platform::HRESULT CResourceKeypad::ParseAttributes(const IResourceNode& node, std::u16string_view /*base_folder*/) {
  RETURN_IF_FAILED(ParseRequiredSize(node));
  node.GetIntAttribute(AttributeName(u"MaxTextLength"), &max_text_length_);
  node.GetBoolAttribute(AttributeName(u"PasswordMode"), &password_mode_);
  return ParseCommonAttributes(node);
}

CResourceSlider::CResourceSlider() : CResourceControl(ControlKind::kSlider) {
  for (const std::u16string_view name : kSliderEventNames) {
    RegisterEvent(name);
  }
}

platform::HRESULT CResourceSlider::ParseAttributes(const IResourceNode& node, std::u16string_view /*base_folder*/) {
  RETURN_IF_FAILED(ParseRequiredSize(node));
  if (platform::Failed(node.GetStringAttribute(AttributeName(u"Orientation"), &orientation_)) &&
      !orientation_.Assign(kDefaultSliderOrientation)) {
    return platform::E_OUTOFMEMORY;
  }
  return ParseCommonAttributes(node);
}

CResourceButton::CResourceButton() : CResourceControl(ControlKind::kButton) {
  for (const std::u16string_view name : kButtonEventNames) {
    RegisterEvent(name);
  }
}

platform::HRESULT CResourceButton::ParseAttributes(const IResourceNode& node, std::u16string_view /*base_folder*/) {
  RETURN_IF_FAILED(ParseRequiredSize(node));
  ParseKeyCharacter(node, &char_);
  return ParseCommonAttributes(node);
}

CResourceMultiStateButton::CResourceMultiStateButton() : CResourceControl(ControlKind::kMultiStateButton) {
  for (const std::u16string_view name : kButtonEventNames) {
    RegisterEvent(name);
  }
}

platform::HRESULT CResourceMultiStateButton::ParseAttributes(const IResourceNode& node,
                                                             std::u16string_view /*base_folder*/) {
  RETURN_IF_FAILED(ParseRequiredSize(node));
  ParseKeyCharacter(node, &char_);
  node.GetIntAttribute(AttributeName(u"InitialState"), &initial_state_);
  return ParseCommonAttributes(node);
}

}  // namespace framework
