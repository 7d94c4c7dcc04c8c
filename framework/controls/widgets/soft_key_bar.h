#pragma once

// CSoftKeyBar: the on-screen face of the two soft keys, the "SoftKeyBar" element of layouts. Its children
// "SoftKey 1" and "SoftKey 2" are the key faces, each with an "Enabled" and an optional "Disabled"
// layer that cross-fade to show whether the key is enabled; its child "Push Sequence" plays over the face
// of a pressed key. A soft-key command that reaches the bar through the form's message walk plays the
// sequence there and raises the bar's OnSK1 or OnSK2 when the sequence reaches its last frame, so that a
// handler of the bar runs after the press animation (the form's own events of the same names run at
// once).
//
// Ownership: the bar keeps a reference to its push sequence, which is also its child; the handlers that
// the layout binds live as long as the bar. UI thread only; the events are raised from the sequence's
// frame callback on that thread.
//
// Failures: E_INVALIDARG for a wrong description, and from the start when a key face or its "Enabled"
// layer is missing (the load then drops the bar).

#include <string_view>

#include "framework/controls/widgets/control_sequence.h"
#include "framework/core/element/control.h"
#include "platform/base/ref_ptr.h"

namespace framework {

constexpr std::u16string_view kSoftKey1Face = u"SoftKey 1";
constexpr std::u16string_view kSoftKey2Face = u"SoftKey 2";
constexpr std::u16string_view kPushSequenceName = u"Push Sequence";

class CSoftKeyBar : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CSoftKeyBar");

  CSoftKeyBar() = default;

  bool IsKindOf(TypeId type) const override;
  // A CControlSequence named "Push Sequence" (any case) becomes the push sequence; the last one wins.
  void OnChildAdded(CControl* child) override;
  // The common bindings, then the OnSK1 and OnSK2 handlers of the description. E_INVALIDARG for a
  // description without soft-key handlers, E_FAIL when a resolved handler cannot be kept.
  platform::HRESULT BindEvents(const CResourceControl* resource) override;
  // OnInitComplete, then both keys fade into their enabled states.
  platform::HRESULT FireInitComplete() override;
  // Requires a CResourceSoftKeyBar; the bar itself is transparent, only its children are seen.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // A soft-key command of an enabled key plays the press; every message then goes on to the children.
  // A hidden or message-disabled bar answers 0 and passes nothing on.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;

  // Cross-fades the face `name` over one second from the fixed start of the state (not from what it
  // shows) and records the state. E_INVALIDARG, the state unchanged, without the face or its "Enabled".
  platform::HRESULT SetKeyEnabled(std::u16string_view name, bool enabled);
  // Plays the push sequence over the face `name` and raises the key's event when it reaches its last
  // frame, or at once for a sequence that never steps onto it. Nothing without the sequence or face.
  void PushKey(std::u16string_view name);

  ControlEvent& OnSK1() { return on_sk1_; }
  ControlEvent& OnSK2() { return on_sk2_; }

 protected:
  // Drops the sequence's callback, which points at the bar.
  ~CSoftKeyBar() override;

 private:
  ControlEvent& KeyEvent(std::u16string_view name);
  void RaiseKeyEvent(ControlEvent* event);

  ControlEvent on_sk1_;
  ControlEvent on_sk2_;
  platform::RefPtr<CControlSequence> push_sequence_;
  bool sk1_enabled_ = true;
  bool sk2_enabled_ = true;
};

}  // namespace framework
