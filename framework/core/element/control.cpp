#include "framework/core/element/control.h"

#include <cstddef>

#include "framework/core/layout/resource_control.h"

namespace framework {
namespace {

// The events every control offers to layouts, in the order of their names in kCommonEventNames.
constexpr ControlEvent& (CControl::* kNamedEvents[])() = {
    &CControl::OnInitComplete, &CControl::OnAction,       &CControl::OnBeginGesture,
    &CControl::OnSelect,       &CControl::OnDoubleSelect, &CControl::OnHold,
    &CControl::OnPan,          &CControl::OnScroll,       &CControl::OnEndGesture,
};
static_assert(std::size(kNamedEvents) == kCommonEventNames.size());

}  // namespace

CControl::CControl() {
  auto name = kCommonEventNames.begin();
  for (ControlEvent& (CControl::*event)() : kNamedEvents) {
    // A map that cannot be filled only means that layouts bind nothing.
    static_cast<void>(RegisterEvent(*name++, &(this->*event)()));
  }
}

CControl::~CControl() {
  if (element_) {
    for (std::uint32_t index = GetChildCount(); index > 0; --index) {
      if (CControl* child = GetChildAt(index - 1)) {
        child->Release();
      }
    }
    element_->SetParent(nullptr);
    element_->SetOwner(nullptr);
  }
}

bool CControl::IsKindOf(TypeId type) const {
  return type == kTypeId || CComponent::IsKindOf(type);
}

platform::RefPtr<CControl> CControl::CreateInstance() const {
  return platform::MakeRef<CControl>();
}

platform::HRESULT CControl::AttachElement(platform::ILatticeElement* element) {
  if (!element) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(element->SetOwner(this));
  if (element_ && element_.Get() != element) {
    element_->SetOwner(nullptr);
  }
  element_ = platform::RefPtr<platform::ILatticeElement>(element);
  return platform::S_OK;
}

platform::HRESULT CControl::CreateElement() {
  platform::RefPtr<platform::ILatticeElement> element;
  RETURN_IF_FAILED(platform::LatticeCreateElement(element.Put()));
  return AttachElement(element.Get());
}

platform::HRESULT CControl::GetElement(platform::ILatticeElement** element) const {
  if (!element) {
    return platform::E_INVALIDARG;
  }
  *element = element_.Get();
  return platform::S_OK;
}

platform::DWORD CControl::GetFlags() const {
  return element_ ? element_->GetFlags() : 0;
}

platform::HRESULT CControl::SetFlags(platform::DWORD flags) {
  return element_ ? element_->SetFlags(flags) : platform::E_POINTER;
}

platform::HRESULT CControl::ModifyFlags(platform::DWORD set, platform::DWORD clear) {
  if (!element_) {
    return platform::E_POINTER;
  }
  return element_->SetFlags((element_->GetFlags() & ~clear) | set);
}

platform::HRESULT CControl::SetCropContent(bool crop) {
  return crop ? ModifyFlags(platform::kLatticeCropContent, 0) : ModifyFlags(0, platform::kLatticeCropContent);
}

platform::HRESULT CControl::SetColor(platform::DWORD color) {
  if (!element_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(element_->SetColor(color));
  color_set_ = true;
  return platform::S_OK;
}

platform::DWORD CControl::GetColor() const {
  platform::DWORD color = 0;
  if (!element_ || platform::Failed(element_->GetColor(&color))) {
    return 0;
  }
  return color;
}

platform::HRESULT CControl::PassThroughA(platform::DWORD first, platform::DWORD second) {
  if (!element_) {
    return platform::E_UNEXPECTED;
  }
  element_->PassThroughA(first, second);
  return platform::S_OK;
}

platform::HRESULT CControl::PassThroughB(platform::DWORD first, platform::DWORD second) {
  return element_ ? element_->PassThroughB(first, second) : platform::E_POINTER;
}

platform::HRESULT CControl::PassThroughC() {
  constexpr platform::DWORD kFirst = 0;
  constexpr platform::DWORD kSecond = 1;
  return element_ ? element_->PassThroughC(kFirst, kSecond) : platform::E_POINTER;
}

platform::HRESULT CControl::PassThroughD(platform::DWORD value, platform::DWORD word) {
  return element_ ? element_->PassThroughD(value, word) : platform::E_POINTER;
}

bool CControl::IsMessageEnabled() const {
  return message_enabled_;
}

platform::HRESULT CControl::SetMessageEnabled(bool enabled, bool propagate) {
  message_enabled_ = enabled;
  if (!propagate) {
    return platform::S_OK;
  }
  CControl* parent = GetParent();
  if (!parent) {
    return platform::E_OUTOFMEMORY;
  }
  if (parent->IsMessageEnabled() != enabled) {
    return parent->SetMessageEnabled(enabled, true);
  }
  return platform::S_OK;
}

}  // namespace framework
