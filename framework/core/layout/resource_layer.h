#pragma once

// The element kinds that read only the common and event attributes: Layer (and ActiveIcon, a layer with
// an animated icon), Pivot and Volume.

#include "framework/core/layout/resource_control.h"

namespace framework {

class CResourceLayer : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceLayer");

  CResourceLayer() : CResourceControl(ControlKind::kLayer) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }

 protected:
  explicit CResourceLayer(ControlKind kind) : CResourceControl(kind) {}
};

class CResourceActiveIcon final : public CResourceLayer {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceActiveIcon");

  CResourceActiveIcon() : CResourceLayer(ControlKind::kActiveIcon) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceLayer::IsKindOf(type); }
};

class CResourcePivot final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourcePivot");

  CResourcePivot() : CResourceControl(ControlKind::kPivot) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }
};

class CResourceVolume final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceVolume");

  CResourceVolume() : CResourceControl(ControlKind::kVolume) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }
};

}  // namespace framework
