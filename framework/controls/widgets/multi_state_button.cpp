/*
 * Presents the children of a control as numbered states and reports presses on it as events.
 * FireInitComplete fills the state list; until then the count is 0 and SetState refuses every
 * index. Mouse and character messages only raise the two events, and a handler that wants another
 * look calls SetState, which swaps visibilities and remembers the state it left. The index fields
 * and the visibilities are separate data, so SetState is the path that moves both together.
 */
#include "framework/controls/widgets/multi_state_button.h"

#include "framework/controls/widgets/mouse_point.h"
#include "framework/core/element/uial_snapshot.h"
#include "framework/core/host/canvas.h"
#include "framework/core/layout/resource_input_controls.h"
#include "platform/feedback/press_feedback.h"
#include "platform/windowing/message_ids.h"

namespace framework {

CMultiStateButton::CMultiStateButton() {
  static_cast<void>(RegisterEvent(u"OnButtonDown", &on_button_down_));
  static_cast<void>(RegisterEvent(u"OnButtonUp", &on_button_up_));
}

bool CMultiStateButton::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CMultiStateButton::CreateInstance() const {
  return platform::MakeRef<CMultiStateButton>();
}

platform::HRESULT CMultiStateButton::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceMultiStateButton::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& button = static_cast<const CResourceMultiStateButton&>(*resource);
  const platform::HRESULT initialised = CControl::InitFromResource(parent, resource);
  RETURN_IF_FAILED(initialised);
  character_ = button.GetChar();
  const platform::RefPtr<CCanvas> canvas = FindCanvas(this);
  if (!canvas || !canvas->GetHostedWindow()) {
    return platform::E_UNEXPECTED;
  }
  // Taken unchecked, because the range depends on the number of children; FireInitComplete checks
  // it.
  initial_state_ = button.GetInitialState();
  RETURN_IF_FAILED(SetOpacity(0.0F));
  return initialised;
}

platform::HRESULT CMultiStateButton::FireInitComplete() {
  // The base raises its event before the list is filled, so on the first run a handler that calls
  // SetState gets E_INVALIDARG.
  const platform::HRESULT fired = CControl::FireInitComplete();
  RETURN_IF_FAILED(fired);
  const int count = static_cast<int>(GetChildCount());
  // With three children an initial state of 5 or -1 becomes 0. With no children it becomes 0 as
  // well, while the list stays empty.
  if (initial_state_ < 0 || initial_state_ >= count) {
    initial_state_ = 0;
  }
  current_state_ = initial_state_;
  // Emptied first, so that a second run does not add the same children again.
  states_.Clear();
  for (int state = 0; state < count; ++state) {
    // Counts from the last child back: with three children, states 0, 1 and 2 are children 2, 1
    // and 0.
    CControl* child = GetChildAt(static_cast<std::uint32_t>(count - 1 - state));
    if (!child) {
      return platform::E_FAIL;
    }
    // A state that cannot be recorded is left out.
    if (!states_.PushBack(platform::RefPtr<CControl>(child))) {
      continue;
    }
    static_cast<void>(state == initial_state_ ? ShowState(child) : HideState(child));
  }
  return fired;
}

// The pointer is lent; the list keeps the reference. Any index outside the list, kNoButtonState
// included, gives null.
CControl* CMultiStateButton::StateAt(int index) const {
  if (index < 0 || index >= GetStateCount()) {
    return nullptr;
  }
  return states_[static_cast<std::size_t>(index)].Get();
}

platform::HRESULT CMultiStateButton::SetState(int index) {
  if (index < 0 || index >= GetStateCount()) {
    return platform::E_INVALIDARG;
  }
  // Returning here also leaves the previous state as it was.
  if (index == current_state_) {
    return platform::S_OK;
  }
  if (CControl* current = StateAt(current_state_)) {
    static_cast<void>(HideState(current));
  }
  // Must come before the next assignment, which overwrites the old index. Going from state 0 to 2
  // leaves previous 0 and current 2.
  previous_state_ = current_state_;
  current_state_ = index;
  static_cast<void>(ShowState(StateAt(index)));
  // Goes over all the others, not just the old state, because ShowState is public and may have
  // made another one visible.
  for (int other = 0; other < GetStateCount(); ++other) {
    if (other != index) {
      static_cast<void>(HideState(StateAt(other)));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CMultiStateButton::ResetState() {
  // Counts as an ordinary change, so the state being left becomes the previous one. Before any
  // states exist it answers E_INVALIDARG.
  return SetState(initial_state_);
}

platform::HRESULT CMultiStateButton::HideState(CControl* state) {
  // Touches only the visibility, as ShowState does; the current and previous indices stay as they
  // are.
  return state ? state->SetVisibility(0.0F) : platform::E_INVALIDARG;
}

platform::HRESULT CMultiStateButton::ShowState(CControl* state) {
  return state ? state->SetVisibility(1.0F) : platform::E_INVALIDARG;
}

platform::HRESULT CMultiStateButton::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) {
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CMultiStateButton"));
  // As an unsigned value, kNoButtonState (-1) is written as 4294967295.
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"CurrentState", static_cast<platform::DWORD>(current_state_)));
  return CControl::SaveToRegistry(key, prefix, recurse);
}

platform::HRESULT CMultiStateButton::CopyTo(CControl* target) {
  if (!target || !target->IsKindOf(kTypeId)) {
    return platform::E_INVALIDARG;
  }
  // The state list is not copied, since it refers to this button's children. The pressed flag is
  // left out too, so a press in progress here does not carry over.
  auto* copy = static_cast<CMultiStateButton*>(target);
  copy->on_button_down_.CopyFrom(on_button_down_);
  copy->on_button_up_.CopyFrom(on_button_up_);
  copy->character_ = character_;
  copy->initial_state_ = initial_state_;
  copy->previous_state_ = previous_state_;
  copy->current_state_ = current_state_;
  return CControl::CopyTo(target);
}

platform::LRESULT CMultiStateButton::OnMessage(platform::UINT message, platform::WPARAM wparam,
                                               platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F) {
    return 0;
  }
  // A character has no release of its own here, so both events are raised at once. The pressed
  // flag is not touched, and the message still goes on to the control part, unlike a mouse press
  // that hits.
  if (message == platform::WM_CHAR && wparam == static_cast<platform::WPARAM>(character_)) {
    on_button_down_.Fire(this, GetEmptyEventArgs());
    on_button_up_.Fire(this, GetEmptyEventArgs());
    return CControl::OnMessage(message, wparam, lparam);
  }
  if (message == platform::WM_LBUTTONDOWN) {
    const platform::POINT point = MousePoint(lparam);
    if (!HitTest(point.x, point.y)) {
      return CControl::OnMessage(message, wparam, lparam);
    }
    platform::PlayPressFeedback(platform::PressFeedback::kControlPress);
    // Set before the event, so that a release arriving while a handler runs is still matched to
    // this press.
    pressed_ = true;
    on_button_down_.Fire(this, GetEmptyEventArgs());
    return 1;
  }
  // The release counts wherever it lies.
  if (message == platform::WM_LBUTTONUP && pressed_) {
    // Cleared before the event, so that a second release arriving inside a handler does not raise
    // it again.
    pressed_ = false;
    on_button_up_.Fire(this, GetEmptyEventArgs());
    return 1;
  }
  return CControl::OnMessage(message, wparam, lparam);
}

}  // namespace framework
