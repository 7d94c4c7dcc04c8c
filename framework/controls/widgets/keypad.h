#pragma once

// CKeypad: the "Keypad" element, text entry assembled from buttons. Its direct children are bound when
// they are added: a CButton named "KeypadCharButton..." enters its character when pressed, one named
// "KeypadClearButton..." deletes the last character, and the CText "KeypadText" (any case) shows the text,
// masked by black circles in password mode. The Backspace key deletes too, and a WM_CHAR reaches the
// button with that character. OnTextChanged follows every change. The keypad draws nothing of its own
// (opacity 0).
//
// Ownership: holds a reference to every bound button and the display, and unsubscribes from the buttons
// when it dies. A copy binds its own buttons and starts with no text. UI thread only.
//
// Failures: E_INVALIDARG for a wrong description or copy target; S_FALSE when a character is refused
// (the text is full or the button has none).

#include <cstdint>
#include <string_view>

#include "framework/controls/widgets/button.h"
#include "framework/core/base/inline_string.h"
#include "framework/core/base/vector.h"
#include "framework/core/element/control.h"
#include "framework/core/host/text.h"
#include "framework/core/layout/resource_input_controls.h"
#include "platform/base/ref_ptr.h"

namespace framework {

// What password mode shows for each character (BLACK CIRCLE).
constexpr char16_t kPasswordMask = u'\u25CF';

class CKeypad : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CKeypad");

  CKeypad();

  bool IsKindOf(TypeId type) const override;
  // Binds character buttons, clear buttons and the display by their names; other children stay apart.
  void OnChildAdded(CControl* child) override;
  // Requires a CResourceKeypad: the keypad becomes transparent, then takes the password mode and the
  // maximum length; answers the opacity's result.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  // "PasswordMode" and "EnteredText" (masked in password mode; a text of kUialTextChars or more fails
  // the save), then the control part and always the children.
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // Backspace deletes; every other message goes the control way.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;
  // Requires a CKeypad: the subscriptions of OnTextChanged, the maximum length and the password mode,
  // then the control part. The copy's buttons keep every subscription but this keypad's own.
  platform::HRESULT CopyTo(CControl* target) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  // Shows the text (or its mask) on the display; S_OK without one.
  virtual platform::HRESULT RefreshDisplay();

  ControlEvent& OnTextChanged() { return on_text_changed_; }
  // The text as entered, also in password mode, for the keypad's owner.
  std::u16string_view GetEnteredText() const { return entered_text_.View(); }
  bool GetPasswordMode() const { return password_mode_; }
  std::int32_t GetMaxTextLength() const { return max_text_length_; }

 protected:
  // Unsubscribes from every bound button, last bound first, and releases them.
  ~CKeypad() override;

 private:
  static platform::HRESULT OnCharacterButtonDown(CKeypad* keypad, CControl* sender, CEventArgs* args);
  static platform::HRESULT OnClearButtonDown(CKeypad* keypad, CControl* sender, CEventArgs* args);
  platform::HRESULT EnterCharacter(char16_t character);
  platform::HRESULT DeleteLastCharacter();
  // The text as the display and the snapshot show it.
  platform::HRESULT ShownText(CInlineString* text) const;
  // Takes this keypad's handlers off the buttons bound by `copy`.
  void UnsubscribeFrom(const CKeypad& copy);

  ControlEvent on_text_changed_;
  CInlineString entered_text_;
  platform::RefPtr<CText> display_;
  std::int32_t max_text_length_ = kDefaultMaxTextLength;
  CPtrVector<platform::RefPtr<CButton>> character_buttons_;
  // Every clear button bound; a layout has one, but each one found deletes.
  CPtrVector<platform::RefPtr<CButton>> clear_buttons_;
  bool password_mode_ = false;
};

}  // namespace framework
