#include "framework/controls/widgets/button.h"

#include <memory>
#include <new>

#include "framework/controls/widgets/button_event_args.h"
#include "framework/controls/widgets/mouse_point.h"
#include "framework/core/layout/resource_input_controls.h"
#include "platform/feedback/press_feedback.h"
#include "platform/windowing/message_ids.h"

namespace framework {
namespace {

constexpr std::u16string_view kDownSequenceName = u"ButtonDownSequence";
constexpr std::u16string_view kUpLayerName = u"ButtonUpLayer";

}  // namespace

CButton::CButton() {
  static_cast<void>(RegisterEvent(u"OnButtonDown", &on_button_down_));
  static_cast<void>(RegisterEvent(u"OnButtonUp", &on_button_up_));
}

bool CButton::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CButton::CreateInstance() const {
  return platform::MakeRef<CButton>();
}

platform::HRESULT CButton::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceButton::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(CControl::InitFromResource(parent, resource));
  character_ = static_cast<const CResourceButton&>(*resource).GetChar();
  return SetOpacity(0.0F);
}

platform::HRESULT CButton::FireInitComplete() {
  const platform::HRESULT fired = CControl::FireInitComplete();
  RETURN_IF_FAILED(fired);
  CControl* sequence = FindChild(kDownSequenceName, u"CControlSequence");
  if (!sequence && GetParent()) {
    sequence = GetParent()->FindChild(kDownSequenceName, u"CControlSequence");
  }
  down_sequence_ = platform::RefPtr<CControlSequence>(static_cast<CControlSequence*>(sequence));
  up_layer_ = platform::RefPtr<CControl>(FindChild(kUpLayerName, u"CControl"));
  return fired;
}

platform::HRESULT CButton::CopyTo(CControl* target) {
  if (!target || !target->IsKindOf(kTypeId)) {
    return platform::E_INVALIDARG;
  }
  auto* copy = static_cast<CButton*>(target);
  copy->on_button_down_.CopyFrom(on_button_down_);
  copy->on_button_up_.CopyFrom(on_button_up_);
  copy->character_ = character_;
  return CControl::CopyTo(target);
}

platform::LRESULT CButton::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F) {
    return 0;
  }
  switch (message) {
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONDBLCLK: {
      const platform::POINT point = MousePoint(lparam);
      return HitTest(point.x, point.y) ? OnPress(lparam) : CControl::OnMessage(message, wparam, lparam);
    }
    case platform::WM_LBUTTONUP:
      return OnRelease(message, wparam, lparam);
    case platform::WM_CHAR:
      if (wparam == static_cast<platform::WPARAM>(character_)) {
        PlayPressVisual();
        on_button_down_.Fire(this, GetEmptyEventArgs());
        on_button_up_.Fire(this, GetEmptyEventArgs());
      }
      return CControl::OnMessage(message, wparam, lparam);
    default:
      return CControl::OnMessage(message, wparam, lparam);
  }
}

platform::LRESULT CButton::OnPress(platform::LPARAM lparam) {
  platform::PlayPressFeedback(platform::PressFeedback::kControlPress);
  pressed_ = true;
  PlayPressVisual();
  return RaiseAtPoint(on_button_down_, lparam);
}

platform::LRESULT CButton::OnRelease(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  const platform::POINT point = MousePoint(lparam);
  // A release outside leaves the button pressed: the next release on it still raises OnButtonUp.
  if (!pressed_ || !HitTest(point.x, point.y)) {
    return CControl::OnMessage(message, wparam, lparam);
  }
  pressed_ = false;
  return RaiseAtPoint(on_button_up_, lparam);
}

platform::LRESULT CButton::RaiseAtPoint(ControlEvent& event, platform::LPARAM lparam) {
  platform::RECT rect{};
  if (!Element() || platform::Failed(Element()->GetCanvasRect(&rect))) {
    return 1;
  }
  const platform::POINT point = MousePoint(lparam);
  // Without memory for the arguments the handlers get null ones.
  const std::unique_ptr<CButtonEventArgs> args(
      new (std::nothrow) CButtonEventArgs(point.x, point.y, point.x - rect.left, point.y - rect.top));
  event.Fire(this, args.get());
  return 1;
}

void CButton::PlayPressVisual() {
  if (!down_sequence_) {
    return;
  }
  static_cast<void>(down_sequence_->Stop());
  // A sequence found beside the button moves into it, keeping its size, and plays there from now on.
  if (down_sequence_->GetParent() != this) {
    const SizeF size = down_sequence_->GetSize();
    static_cast<void>(down_sequence_->SetParent(this, ParentGeometry::kAsIs));
    static_cast<void>(down_sequence_->SetSize(size.width, size.height));
  }
  static_cast<void>(down_sequence_->Play(0.0F));
  if (!up_layer_) {
    return;
  }
  // The layer comes back when the run ends; a callback still pending from an earlier press runs when
  // this one replaces it, so a quick second press shows the layer before hiding it again.
  const platform::RefPtr<CControl> layer = up_layer_;
  const auto show_layer = [layer] { static_cast<void>(layer->SetVisibility(1.0F)); };
  const int end_of_run = static_cast<int>(down_sequence_->GetTotalFrames());
  if (platform::Succeeded(down_sequence_->SetActionCallback(end_of_run, show_layer, true))) {
    static_cast<void>(up_layer_->SetVisibility(0.0F));
  }
}

}  // namespace framework
