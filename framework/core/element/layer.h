#pragma once

// CLayer: the framework's grouping control, the "Layer" element of layouts. Its children are drawn and
// moved together; a layer without an explicit opacity draws nothing of its own (its children still show,
// since opacity is not inherited).

#include "framework/core/element/control.h"

namespace framework {

class CLayer : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CLayer");

  CLayer() = default;

  bool IsKindOf(TypeId type) const override;
  // E_INVALIDARG unless `resource` describes a layer; then the common initialisation, and opacity 0 when
  // the description gives none.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  platform::RefPtr<CControl> CreateInstance() const override;

 protected:
  ~CLayer() override = default;
};

}  // namespace framework
