/*
 * Builds a text from button presses and shows it on a bound text control. Adding a child
 * subscribes the keypad to it; a press then reaches a static handler, which changes the stored
 * text, refreshes the display and raises the change event, in that order. The Backspace key joins
 * the same delete path. The display and the registry snapshot draw on one routine for the visible
 * form, so they agree on masking. Subscriptions point back at the keypad, so they must come off
 * when it dies and after it is cloned.
 */
#include "framework/controls/widgets/keypad.h"

#include <algorithm>

#include "framework/core/base/string_compare.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/virtual_keys.h"

namespace framework {
namespace {

// What follows the prefix is free, so many buttons can bind under different names, such as
// "KeypadCharButton1" and "KeypadCharButton2".
constexpr std::u16string_view kCharacterButtonPrefix = u"KeypadCharButton";
constexpr std::u16string_view kClearButtonPrefix = u"KeypadClearButton";
constexpr std::u16string_view kDisplayName = u"KeypadText";

// Takes `handler` off every button in `buttons`, last first, and lets the buttons go.
void UnbindButtons(CPtrVector<platform::RefPtr<CButton>>* buttons, const CDelegate<CControl*, CEventArgs*>& handler) {
  // The index stays one above the element it touches, so the unsigned counter stops at 0 without
  // wrapping: three buttons give 3, 2, 1 and reach elements 2, 1, 0.
  for (std::size_t index = buttons->Size(); index > 0; --index) {
    (*buttons)[index - 1]->OnButtonDown().Remove(handler);
  }
  buttons->Clear();
}

}  // namespace

CKeypad::CKeypad() {
  static_cast<void>(RegisterEvent(u"OnTextChanged", &on_text_changed_));
}

CKeypad::~CKeypad() {
  // Removal uses a newly made delegate, so it must name the same object and method as the Add in
  // OnChildAdded. A button that outlives the keypad would otherwise call into a destroyed object.
  UnbindButtons(&character_buttons_, MakeDelegate(this, &CKeypad::OnCharacterButtonDown));
  UnbindButtons(&clear_buttons_, MakeDelegate(this, &CKeypad::OnClearButtonDown));
  display_.Reset();
}

bool CKeypad::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CKeypad::CreateInstance() const {
  return platform::MakeRef<CKeypad>();
}

platform::HRESULT CKeypad::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceKeypad::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(CControl::InitFromResource(parent, resource));
  // Kept because it is also the final answer: a success code other than S_OK still reaches the
  // caller.
  const platform::HRESULT transparent = SetOpacity(0.0F);
  RETURN_IF_FAILED(transparent);
  const auto& keypad = static_cast<const CResourceKeypad&>(*resource);
  password_mode_ = keypad.GetPasswordMode();
  max_text_length_ = keypad.GetMaxTextLength();
  return transparent;
}

void CKeypad::OnChildAdded(CControl* child) {
  if (!child) {
    return;
  }
  const std::u16string_view name = child->GetName();
  if (child->IsKindOf(CButton::kTypeId)) {
    auto* button = static_cast<CButton*>(child);
    // The prefixes are matched with case, unlike the display's name: "keypadcharbutton1" is not
    // bound.
    if (name.starts_with(kCharacterButtonPrefix)) {
      // Subscribes only once the button is stored, because the destructor and UnsubscribeFrom find
      // the buttons through these lists.
      if (character_buttons_.PushBack(platform::RefPtr<CButton>(button))) {
        button->OnButtonDown().Add(MakeDelegate(this, &CKeypad::OnCharacterButtonDown));
      }
    } else if (name.starts_with(kClearButtonPrefix)) {
      if (clear_buttons_.PushBack(platform::RefPtr<CButton>(button))) {
        button->OnButtonDown().Add(MakeDelegate(this, &CKeypad::OnClearButtonDown));
      }
    }
    return;
  }
  if (child->IsKindOf(CText::kTypeId) && TextEquals(name, kDisplayName, CaseRule::kIgnore)) {
    // A later match replaces an earlier one. The new display gets the text at the next refresh,
    // not here.
    display_ = platform::RefPtr<CText>(static_cast<CText*>(child));
  }
}

platform::HRESULT CKeypad::OnCharacterButtonDown(CKeypad* keypad, CControl* sender, CEventArgs* /*args*/) {
  if (!sender) {
    return platform::E_INVALIDARG;
  }
  if (!sender->IsKindOf(CButton::kTypeId)) {
    return platform::S_OK;
  }
  return keypad->EnterCharacter(static_cast<CButton*>(sender)->GetChar());
}

platform::HRESULT CKeypad::OnClearButtonDown(CKeypad* keypad, CControl* /*sender*/, CEventArgs* /*args*/) {
  return keypad->DeleteLastCharacter();
}

platform::HRESULT CKeypad::EnterCharacter(char16_t character) {
  // The limit is signed, so it is raised to at least 0 before the cast; -1 would otherwise become
  // 4294967295 and admit nearly everything. With a limit of 4, lengths 0 to 3 accept a character
  // and length 4 refuses it.
  if (character == 0 || entered_text_.Length() >= static_cast<std::uint32_t>(std::max(max_text_length_, 0))) {
    return platform::S_FALSE;
  }
  if (!entered_text_.Append(std::u16string_view(&character, 1))) {
    return platform::E_OUTOFMEMORY;
  }
  // Refreshed before the event, so handlers find the display already matching the text.
  const platform::HRESULT shown = RefreshDisplay();
  RETURN_IF_FAILED(shown);
  on_text_changed_.Fire(this, GetEmptyEventArgs());
  return shown;
}

platform::HRESULT CKeypad::DeleteLastCharacter() {
  // Keeps Length() - 1 from going below zero. With nothing to delete there is no refresh and no
  // event.
  if (entered_text_.IsEmpty()) {
    return platform::S_OK;
  }
  entered_text_.Erase(entered_text_.Length() - 1, 1);
  const platform::HRESULT shown = RefreshDisplay();
  RETURN_IF_FAILED(shown);
  on_text_changed_.Fire(this, GetEmptyEventArgs());
  return shown;
}

platform::HRESULT CKeypad::ShownText(CInlineString* text) const {
  if (!password_mode_) {
    return text->Assign(entered_text_.View()) ? platform::S_OK : platform::E_OUTOFMEMORY;
  }
  // The caller's string is emptied first, so the result holds one mask per stored char16_t and
  // nothing else: "1234" becomes four circles.
  text->Assign(u"");
  for (std::uint32_t index = 0; index < entered_text_.Length(); ++index) {
    if (!text->Append(std::u16string_view(&kPasswordMask, 1))) {
      return platform::E_OUTOFMEMORY;
    }
  }
  return platform::S_OK;
}

platform::HRESULT CKeypad::RefreshDisplay() {
  // A keypad without a display still succeeds, so its callers go on to raise the change event.
  if (!display_) {
    return platform::S_OK;
  }
  CInlineString shown;
  RETURN_IF_FAILED(ShownText(&shown));
  return display_->SetText(shown.View());
}

platform::LRESULT CKeypad::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F) {
    return 0;
  }
  if (message == platform::WM_KEYDOWN && wparam == platform::VK_BACK) {
    // The key counts as handled whatever the deletion answers, even on an empty text, and does not
    // go on to CControl::OnMessage.
    static_cast<void>(DeleteLastCharacter());
    return 1;
  }
  return CControl::OnMessage(message, wparam, lparam);
}

platform::HRESULT CKeypad::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"PasswordMode", password_mode_ ? 1 : 0));
  CInlineString shown;
  RETURN_IF_FAILED(ShownText(&shown));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"EnteredText", shown.View()));
  return CControl::SaveToRegistry(key, prefix, true);
}

platform::HRESULT CKeypad::CopyTo(CControl* target) {
  if (!target || !target->IsKindOf(kTypeId)) {
    return platform::E_INVALIDARG;
  }
  auto* copy = static_cast<CKeypad*>(target);
  copy->on_text_changed_.CopyFrom(on_text_changed_);
  copy->max_text_length_ = max_text_length_;
  copy->password_mode_ = password_mode_;
  // The result is held back so that UnsubscribeFrom runs even after a failed copy, when some
  // buttons may already be bound.
  const platform::HRESULT copied = CControl::CopyTo(target);
  // The cloned buttons took over this keypad's subscriptions with the rest: left there, the copy would
  // type into this keypad, and into freed memory once it is gone.
  UnsubscribeFrom(*copy);
  return copied;
}

// Must run after the control part is copied, since it walks the lists that the copy's OnChildAdded
// fills.
void CKeypad::UnsubscribeFrom(const CKeypad& copy) {
  const auto enter = MakeDelegate(this, &CKeypad::OnCharacterButtonDown);
  const auto clear = MakeDelegate(this, &CKeypad::OnClearButtonDown);
  // Both handlers are taken off both lists, whichever one a button carries. The copy's own
  // handlers name `copy` as their target, not this keypad, so they stay.
  for (const CPtrVector<platform::RefPtr<CButton>>* buttons : {&copy.character_buttons_, &copy.clear_buttons_}) {
    for (const platform::RefPtr<CButton>& button : *buttons) {
      button->OnButtonDown().Remove(enter);
      button->OnButtonDown().Remove(clear);
    }
  }
}

}  // namespace framework
