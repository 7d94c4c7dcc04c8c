#include "framework/controls/widgets/soft_key_bar.h"

#include "framework/core/base/string_compare.h"
#include "framework/core/element/uial_snapshot.h"
#include "framework/core/host/form.h"
#include "framework/core/layout/resource_grid_view.h"
#include "platform/base/types.h"

namespace framework {
namespace {

constexpr float kKeyFadeDuration = 1.0F;
// The push sequence plays a step on every frame.
constexpr float kPushDuration = 0.001F;

bool IsFirstKey(std::u16string_view name) {
  return TextEquals(name, kSoftKey1Face, CaseRule::kIgnore);
}

}  // namespace

CSoftKeyBar::~CSoftKeyBar() {
  if (push_sequence_) {
    push_sequence_->SetActionCallbackSimple(kNoActionFrame, nullptr);
  }
}

bool CSoftKeyBar::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

void CSoftKeyBar::OnChildAdded(CControl* child) {
  if (child && TextEquals(child->GetName(), kPushSequenceName, CaseRule::kIgnore) &&
      child->IsKindOf(CControlSequence::kTypeId)) {
    push_sequence_ = platform::RefPtr<CControlSequence>(static_cast<CControlSequence*>(child));
  }
}

platform::HRESULT CSoftKeyBar::BindEvents(const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceWithEvents::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& events = static_cast<const CResourceWithEvents&>(*resource);
  RETURN_IF_FAILED(CControl::BindEvents(resource));
  CInlineString handler;
  RETURN_IF_FAILED(events.GetSK1Handler(&handler));
  if (platform::Failed(BindEventHandler(handler.View(), &on_sk1_))) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(events.GetSK2Handler(&handler));
  return platform::Failed(BindEventHandler(handler.View(), &on_sk2_)) ? platform::E_FAIL : platform::S_OK;
}

platform::HRESULT CSoftKeyBar::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceSoftKeyBar::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& bar = static_cast<const CResourceSoftKeyBar&>(*resource);
  const platform::HRESULT result = CControl::InitFromResource(parent, resource);
  RETURN_IF_FAILED(result);
  static_cast<void>(SetOpacity(0.0F));
  sk1_enabled_ = bar.GetSK1Enabled();
  sk2_enabled_ = bar.GetSK2Enabled();
  return result;
}

platform::HRESULT CSoftKeyBar::FireInitComplete() {
  RETURN_IF_FAILED(CControl::FireInitComplete());
  RETURN_IF_FAILED(SetKeyEnabled(kSoftKey1Face, sk1_enabled_));
  return SetKeyEnabled(kSoftKey2Face, sk2_enabled_);
}

platform::HRESULT CSoftKeyBar::SetKeyEnabled(std::u16string_view name, bool enabled) {
  CControl* face = FindDescendant(name);
  if (!face) {
    return platform::E_INVALIDARG;
  }
  CControl* on = face->FindDescendant(u"Enabled");
  if (!on) {
    return platform::E_INVALIDARG;
  }
  CControl* off = face->FindDescendant(u"Disabled");
  const float from = enabled ? 0.0F : 1.0F;
  const float to = enabled ? 1.0F : 0.0F;
  on->AnimateVisibility(from, to, kKeyFadeDuration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  if (off) {
    off->AnimateVisibility(to, from, kKeyFadeDuration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  }
  if (IsFirstKey(name)) {
    sk1_enabled_ = enabled;
  } else if (TextEquals(name, kSoftKey2Face, CaseRule::kIgnore)) {
    sk2_enabled_ = enabled;
  }
  return platform::S_OK;
}

ControlEvent& CSoftKeyBar::KeyEvent(std::u16string_view name) {
  return IsFirstKey(name) ? on_sk1_ : on_sk2_;
}

void CSoftKeyBar::PushKey(std::u16string_view name) {
  if (!push_sequence_) {
    return;
  }
  const CControl* face = FindDescendant(name);
  if (!face) {
    return;
  }
  // The faces and the sequence are siblings, so the face's position is the sequence's place.
  const PointF position = face->GetPosition();
  push_sequence_->SetPosition(position.x, position.y);
  push_sequence_->Stop();
  ControlEvent* event = &KeyEvent(name);
  // A second press replaces the callback, so the first press raises nothing.
  if (push_sequence_->StepsOntoLastFrame()) {
    push_sequence_->SetActionCallbackSimple(static_cast<int>(push_sequence_->GetTotalFrames() - 1),
                                            [this, event] { RaiseKeyEvent(event); });
    push_sequence_->Play(kPushDuration);
    return;
  }
  // The last frame would never come: the press is answered at once.
  push_sequence_->SetActionCallbackSimple(kNoActionFrame, nullptr);
  push_sequence_->Play(kPushDuration);
  RaiseKeyEvent(event);
}

void CSoftKeyBar::RaiseKeyEvent(ControlEvent* event) {
  // A handler may release the bar's last outside reference.
  const platform::RefPtr<CSoftKeyBar> self(this);
  event->Fire(this, GetEmptyEventArgs());
}

platform::LRESULT CSoftKeyBar::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F || !IsMessageEnabled()) {
    return 0;
  }
  if (message == platform::WM_COMMAND) {
    const platform::WORD command = platform::LoWord(static_cast<platform::DWORD>(wparam));
    if (command == kSoftKey1Command && sk1_enabled_) {
      PushKey(kSoftKey1Face);
    } else if (command == kSoftKey2Command && sk2_enabled_) {
      PushKey(kSoftKey2Face);
    }
  }
  return CControl::OnMessage(message, wparam, lparam);
}

platform::HRESULT CSoftKeyBar::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) {
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CSoftKeyBar"));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"SK1Enabled", sk1_enabled_ ? 1 : 0));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"SK2Enabled", sk2_enabled_ ? 1 : 0));
  return CControl::SaveToRegistry(key, prefix, recurse);
}

}  // namespace framework
