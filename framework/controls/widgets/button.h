#pragma once

// CButton: the "Button" element, a push button. A press on its rectangle raises OnButtonDown and the
// release on it OnButtonUp, with a CButtonEventArgs; its character key (WM_CHAR with "Char") raises both
// at once, with the shared empty arguments. It draws nothing of its own (opacity 0): its look is its
// children's. Two optional children give the press its look: the control sequence "ButtonDownSequence"
// (a child, or else a sibling, which the first press moves into the button) plays on every press, and the
// layer "ButtonUpLayer" is hidden while it plays.
//
// Ownership: the button holds a reference to the sequence and the layer it found. UI thread only.
//
// Failures: E_INVALIDARG for a wrong description or copy target. Without the element's canvas rectangle
// a press or release is handled but raises nothing.

#include "framework/controls/widgets/control_sequence.h"
#include "framework/core/element/control.h"
#include "platform/base/ref_ptr.h"

namespace framework {

class CButton : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CButton");

  CButton();

  bool IsKindOf(TypeId type) const override;
  // Raises OnInitComplete, then finds the sequence and the layer; answers the firing's result. Runs
  // after the children exist, when loaded and when cloned.
  platform::HRESULT FireInitComplete() override;
  // Requires a CResourceButton; takes its character and makes the button itself transparent.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  // A button at visibility 0 answers 0 to everything.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;
  // Requires a CButton: the subscriptions of both events and the character, then the control part. The
  // copy finds its own sequence and layer.
  platform::HRESULT CopyTo(CControl* target) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  ControlEvent& OnButtonDown() { return on_button_down_; }
  ControlEvent& OnButtonUp() { return on_button_up_; }
  char16_t GetChar() const { return character_; }
  bool IsPressed() const { return pressed_; }

 protected:
  ~CButton() override = default;

 private:
  platform::LRESULT OnPress(platform::LPARAM lparam);
  platform::LRESULT OnRelease(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam);
  // Raises `event` with the point of the mouse message; 1 in every case.
  platform::LRESULT RaiseAtPoint(ControlEvent& event, platform::LPARAM lparam);
  void PlayPressVisual();

  ControlEvent on_button_down_;
  ControlEvent on_button_up_;
  platform::RefPtr<CControlSequence> down_sequence_;
  platform::RefPtr<CControl> up_layer_;
  bool pressed_ = false;
  char16_t character_ = 0;
};

}  // namespace framework
