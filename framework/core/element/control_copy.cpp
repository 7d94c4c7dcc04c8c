// Cloning a control and copying one control into another.

#include "framework/core/element/control.h"

namespace framework {
namespace {

// The subscriptions a copy takes over, in the order they are copied.
constexpr ControlEvent& (CControl::* kCopiedEvents[])() = {
    &CControl::OnAction, &CControl::OnInitComplete, &CControl::OnBeginGesture,
    &CControl::OnSelect, &CControl::OnDoubleSelect, &CControl::OnHold,
    &CControl::OnPan,    &CControl::OnScroll,       &CControl::OnEndGesture,
};

}  // namespace

platform::HRESULT CControl::Clone(CControl* parent, platform::RefPtr<CControl>* clone) {
  return CloneNamed(parent, clone, NameRule::kSame);
}

platform::HRESULT CControl::CloneNamed(CControl* parent, platform::RefPtr<CControl>* clone, NameRule rule) {
  if (!parent || !clone) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<CControl> copy = CreateInstance();
  if (!copy) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(copy->CreateElement());
  RETURN_IF_FAILED(parent->AddChild(copy.Get(), ParentGeometry::kAsIs));
  RETURN_IF_FAILED(rule == NameRule::kUnique ? CopyToNamed(copy.Get(), NameRule::kUnique) : CopyTo(copy.Get()));
  const platform::HRESULT fired = copy->FireInitComplete();
  RETURN_IF_FAILED(fired);
  *clone = std::move(copy);
  return fired;
}

platform::HRESULT CControl::CopyTo(CControl* target) {
  return CopyToNamed(target, NameRule::kSame);
}

platform::HRESULT CControl::CopyToNamed(CControl* target, NameRule rule) {
  if (!target) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(rule == NameRule::kUnique ? target->SetUniqueName(GetName()) : target->SetName(GetName()));
  const SizeF size = GetSize();
  RETURN_IF_FAILED(target->SetSize(size.width, size.height));
  const PointF position = GetPosition();
  RETURN_IF_FAILED(target->SetPosition(position.x, position.y));
  RETURN_IF_FAILED(target->SetFlags(GetFlags()));
  // A colour that was never set stays unset: an element with a colour fills its rectangle.
  if (color_set_) {
    RETURN_IF_FAILED(target->SetColor(GetColor()));
  }
  RETURN_IF_FAILED(target->SetVisibility(GetVisibility()));
  RETURN_IF_FAILED(target->SetOpacity(GetOpacity()));
  RETURN_IF_FAILED(CopyEventsTo(target));
  return CopyChildrenTo(target);
}

platform::HRESULT CControl::CopyEventsTo(CControl* target) {
  for (ControlEvent& (CControl::*event)() : kCopiedEvents) {
    (target->*event)().CopyFrom((this->*event)());
  }
  // The copied subscriptions call the same handler objects, which must live as long as the copy.
  for (const platform::RefPtr<IEventHandler>& handler : kept_handlers_) {
    RETURN_IF_FAILED(target->KeepHandler(handler.Get()));
  }
  return platform::S_OK;
}

platform::HRESULT CControl::CopyChildrenTo(CControl* target) const {
  // From the last index down: attaching puts a child in front, so the clones keep the source's order.
  for (std::uint32_t index = GetChildCount(); index > 0; --index) {
    CControl* child = GetChildAt(index - 1);
    if (!child) {
      return platform::E_OUTOFMEMORY;
    }
    platform::RefPtr<CControl> clone;
    RETURN_IF_FAILED(child->Clone(target, &clone));
    target->OnChildAdded(clone.Get());
  }
  return platform::S_OK;
}

}  // namespace framework
