// The control tree (read through the element tree), lookups by name, unique names and attached objects.

#include <random>

#include "framework/core/base/format_string.h"
#include "framework/core/base/hash_string.h"
#include "framework/core/element/control.h"
#include "framework/core/element/name_path.h"

namespace framework {
namespace {

CControl* OwnerOf(platform::ILatticeElement* element) {
  return element ? static_cast<CControl*>(element->GetOwner()) : nullptr;
}

// The digits appended to a name taken by a sibling: as the C runtime's generator gives them.
constexpr std::uint32_t kUniqueSuffixLimit = 32767;

std::uint32_t NextUniqueSuffix() {
  static std::minstd_rand generator;
  return std::uniform_int_distribution<std::uint32_t>(0, kUniqueSuffixLimit)(generator);
}

}  // namespace

CControl* CControl::GetParent() const {
  if (!element_) {
    return nullptr;
  }
  platform::RefPtr<platform::ILatticeElement> parent;
  if (platform::Failed(element_->GetParent(parent.Put()))) {
    return nullptr;
  }
  return OwnerOf(parent.Get());
}

platform::HRESULT CControl::SetParent(CControl* parent, ParentGeometry geometry) {
  if (!element_) {
    return platform::E_POINTER;
  }
  const bool restore = parent && geometry == ParentGeometry::kKeep;
  const PointF position = GetPosition();
  const SizeF size = GetSize();
  CControl* const old_parent = GetParent();
  platform::ILatticeElement* parent_element = nullptr;
  if (parent) {
    RETURN_IF_FAILED(parent->GetElement(&parent_element));
    if (!parent_element) {
      return platform::E_POINTER;
    }
  }
  RETURN_IF_FAILED(element_->SetParent(parent_element));
  if (parent) {
    AddRef();
  }
  if (restore) {
    SetPosition(position.x, position.y);
    SetSize(size.width, size.height);
  }
  // Last: a detach may drop the final reference.
  if (old_parent) {
    Release();
  }
  return platform::S_OK;
}

platform::HRESULT CControl::AddChild(CControl* child, ParentGeometry geometry) {
  return child ? child->SetParent(this, geometry) : platform::E_INVALIDARG;
}

platform::HRESULT CControl::RemoveChild(CControl* child) {
  return child ? child->SetParent(nullptr, ParentGeometry::kKeep) : platform::E_INVALIDARG;
}

void CControl::OnChildAdded(CControl* /*child*/) {}

std::uint32_t CControl::GetChildCount() const {
  return element_ ? element_->GetChildCount() : 0;
}

CControl* CControl::GetChildAt(std::uint32_t index) const {
  if (!element_) {
    return nullptr;
  }
  platform::RefPtr<platform::ILatticeElement> child;
  if (platform::Failed(element_->GetChild(index, child.Put()))) {
    return nullptr;
  }
  return OwnerOf(child.Get());
}

CControl* CControl::GetChild(std::uint32_t index) const {
  return index < GetChildCount() ? GetChildAt(index) : nullptr;
}

CPtrVector<platform::RefPtr<CControl>> CControl::ReferencedChildren() const {
  CPtrVector<platform::RefPtr<CControl>> children;
  const std::uint32_t count = GetChildCount();
  for (std::uint32_t index = 0; index < count; ++index) {
    // A child that cannot be kept is left out of the walk.
    static_cast<void>(children.PushBack(platform::RefPtr<CControl>(GetChildAt(index))));
  }
  return children;
}

CControl* CControl::FindDescendantByHashPath(const NamePath& path, int start) const {
  if (path.IsEmpty() || start < 0 || static_cast<std::size_t>(start) >= path.Size()) {
    return nullptr;
  }
  const auto level = static_cast<std::size_t>(start);
  const bool last = level + 1 == path.Size();
  const std::uint32_t count = GetChildCount();
  for (std::uint32_t index = 0; index < count; ++index) {
    CControl* child = GetChildAt(index);
    if (!child || child->GetNameHash() != path[level]) {
      continue;
    }
    if (last) {
      return child;
    }
    if (CControl* found = child->FindDescendantByHashPath(path, start + 1)) {
      return found;
    }
  }
  return nullptr;
}

CControl* CControl::FindDescendant(std::u16string_view path) const {
  NamePath hashes;
  if (platform::Failed(SplitPathToHashVector(path, kNamePathSeparators, &hashes))) {
    return nullptr;
  }
  return FindDescendantByHashPath(hashes, 0);
}

CControl* CControl::FindChild(std::u16string_view path, std::u16string_view class_name) const {
  CControl* found = FindDescendant(path);
  return found && found->IsKindOf(HashString(class_name)) ? found : nullptr;
}

platform::HRESULT CControl::SetUniqueName(std::u16string_view name) {
  const CControl* parent = GetParent();
  if (!parent) {
    return SetName(name);
  }
  CInlineString candidate;
  if (!candidate.Assign(name)) {
    return platform::E_OUTOFMEMORY;
  }
  while (parent->FindDescendant(candidate.View())) {
    CInlineString suffix;
    FormatString(&suffix, u"%u", NextUniqueSuffix());
    if (suffix.IsEmpty() || !candidate.Assign(name) || !candidate.Append(suffix.View())) {
      return platform::E_OUTOFMEMORY;
    }
  }
  return SetName(candidate.View());
}

platform::HRESULT CControl::SetAttachedObject(const AttachedProperty* property, AttachedValue value) {
  return attached_objects_.Set(property, std::move(value));
}

platform::HRESULT CControl::RemoveAttachedObject(const AttachedProperty* property) {
  return attached_objects_.Remove(property);
}

}  // namespace framework
