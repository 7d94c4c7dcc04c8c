#pragma once

// CMultiStateButton: the "MultiStateButton" element, a button whose children are its states, of which
// exactly one is visible. State i is the child at position (child count - 1 - i): the first child in
// the layout is the last state. A press on it (and its character key) raises OnButtonDown, the next
// release OnButtonUp, always with the shared empty arguments; the state changes only through SetState,
// which the handlers call. It draws nothing of its own (opacity 0).
//
// Ownership: holds a reference to every state control. UI thread only.
//
// Failures: E_INVALIDARG for a wrong description or copy target and for a state index out of range;
// E_UNEXPECTED when it is loaded on no canvas window.

#include <cstdint>

#include "framework/core/base/vector.h"
#include "framework/core/element/control.h"
#include "platform/base/ref_ptr.h"

namespace framework {

// No state yet.
constexpr int kNoButtonState = -1;

class CMultiStateButton : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CMultiStateButton");

  CMultiStateButton();

  bool IsKindOf(TypeId type) const override;
  // Raises OnInitComplete, then takes the children as states and shows the initial one (an initial state
  // outside the children becomes 0). Runs after the children exist, when loaded and when cloned.
  platform::HRESULT FireInitComplete() override;
  // Requires a CResourceMultiStateButton: character and initial state; the button becomes transparent.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  // "Type" and "CurrentState", then the control part.
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // A button at visibility 0 answers 0 to everything.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;
  // Requires a CMultiStateButton: the subscriptions of both events, the character and the initial,
  // previous and current states, then the control part. The copy takes its own children as states.
  platform::HRESULT CopyTo(CControl* target) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  virtual int GetPreviousState() const { return previous_state_; }
  virtual int GetCurrentState() const { return current_state_; }
  // Shows state `index` and hides every other; the current state again changes nothing.
  virtual platform::HRESULT SetState(int index);
  virtual platform::HRESULT ResetState();
  virtual int GetStateCount() const { return static_cast<int>(states_.Size()); }
  virtual platform::HRESULT HideState(CControl* state);
  virtual platform::HRESULT ShowState(CControl* state);

  ControlEvent& OnButtonDown() { return on_button_down_; }
  ControlEvent& OnButtonUp() { return on_button_up_; }

 protected:
  ~CMultiStateButton() override = default;

 private:
  CControl* StateAt(int index) const;

  ControlEvent on_button_down_;
  ControlEvent on_button_up_;
  bool pressed_ = false;
  char16_t character_ = 0;
  int initial_state_ = kNoButtonState;
  int previous_state_ = kNoButtonState;
  int current_state_ = kNoButtonState;
  CPtrVector<platform::RefPtr<CControl>> states_;
};

}  // namespace framework
