// Geometry, visibility and opacity of a control: the element's rectangle and properties.

#include "framework/core/element/control.h"
#include "framework/core/element/property_value.h"

namespace framework {

bool CControl::GetRect(platform::RECT* rect) const {
  return element_ && platform::Succeeded(element_->GetRect(rect));
}

platform::HRESULT CControl::SetRect(const platform::RECT& rect) {
  return element_ ? element_->SetRect(rect) : platform::E_POINTER;
}

int CControl::GetX() const {
  platform::RECT rect{};
  return GetRect(&rect) ? rect.left : 0;
}

int CControl::GetY() const {
  platform::RECT rect{};
  return GetRect(&rect) ? rect.top : 0;
}

int CControl::GetWidth() const {
  platform::RECT rect{};
  return GetRect(&rect) ? rect.right - rect.left : 0;
}

int CControl::GetHeight() const {
  platform::RECT rect{};
  return GetRect(&rect) ? rect.bottom - rect.top : 0;
}

PointF CControl::GetPosition() const {
  platform::RECT rect{};
  if (!GetRect(&rect)) {
    return {};
  }
  return {static_cast<float>(rect.left), static_cast<float>(rect.top)};
}

SizeF CControl::GetSize() const {
  platform::RECT rect{};
  if (!GetRect(&rect)) {
    return {};
  }
  return {static_cast<float>(rect.right - rect.left), static_cast<float>(rect.bottom - rect.top)};
}

platform::HRESULT CControl::SetX(int x) {
  platform::RECT rect{};
  if (!element_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(element_->GetRect(&rect));
  rect.right += x - rect.left;
  rect.left = x;
  return SetRect(rect);
}

platform::HRESULT CControl::SetY(int y) {
  platform::RECT rect{};
  if (!element_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(element_->GetRect(&rect));
  rect.bottom += y - rect.top;
  rect.top = y;
  return SetRect(rect);
}

platform::HRESULT CControl::SetPosition(float x, float y) {
  platform::RECT rect{};
  if (!element_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(element_->GetRect(&rect));
  const int left = TruncateToInt(x);
  const int top = TruncateToInt(y);
  rect = {left, top, left + (rect.right - rect.left), top + (rect.bottom - rect.top)};
  return SetRect(rect);
}

platform::HRESULT CControl::SetPosition(int x, int y) {
  return SetPosition(static_cast<float>(x), static_cast<float>(y));
}

platform::HRESULT CControl::SetSize(float width, float height) {
  platform::RECT rect{};
  if (!element_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(element_->GetRect(&rect));
  rect.right = rect.left + TruncateToInt(width);
  rect.bottom = rect.top + TruncateToInt(height);
  return SetRect(rect);
}

platform::HRESULT CControl::SetSize(int width, int height) {
  return SetSize(static_cast<float>(width), static_cast<float>(height));
}

platform::HRESULT CControl::SetWidth(int width) {
  platform::RECT rect{};
  if (!element_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(element_->GetRect(&rect));
  const int old_width = rect.right - rect.left;
  rect.left = TruncateToInt(static_cast<float>(rect.left) + anchor_x_ * static_cast<float>(old_width - width));
  rect.right = rect.left + width;
  return SetRect(rect);
}

platform::HRESULT CControl::SetHeight(int height) {
  platform::RECT rect{};
  if (!element_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(element_->GetRect(&rect));
  const int old_height = rect.bottom - rect.top;
  rect.top = TruncateToInt(static_cast<float>(rect.top) + anchor_y_ * static_cast<float>(old_height - height));
  rect.bottom = rect.top + height;
  return SetRect(rect);
}

platform::HRESULT CControl::SetAnchor(float x, float y) {
  if (!element_) {
    return platform::E_POINTER;
  }
  // An axis of size 0 has no fraction to keep; its anchor is its edge.
  const SizeF size = GetSize();
  anchor_x_ = size.width != 0.0F ? x / size.width : 0.0F;
  anchor_y_ = size.height != 0.0F ? y / size.height : 0.0F;
  return platform::S_OK;
}

platform::HRESULT CControl::SetAnchor(int x, int y) {
  return SetAnchor(static_cast<float>(x), static_cast<float>(y));
}

float CControl::GetFloatProperty(platform::LatticePropertyCode code) const {
  platform::LatticeValue value = 0;
  if (!element_ || platform::Failed(element_->GetProperty(code, &value))) {
    return 0.0F;
  }
  return PropertyValueToFloat(value);
}

platform::HRESULT CControl::SetFloatProperty(platform::LatticePropertyCode code, float value) {
  return element_ ? element_->SetProperty(code, FloatToPropertyValue(code, value)) : platform::E_POINTER;
}

float CControl::GetVisibility() const {
  return GetFloatProperty(platform::kLatticeVisibility);
}

platform::HRESULT CControl::SetVisibility(float visibility) {
  return SetFloatProperty(platform::kLatticeVisibility, visibility);
}

float CControl::GetOpacity() const {
  return GetFloatProperty(platform::kLatticeOpacity);
}

platform::HRESULT CControl::SetOpacity(float opacity) {
  return SetFloatProperty(platform::kLatticeOpacity, opacity);
}

}  // namespace framework
