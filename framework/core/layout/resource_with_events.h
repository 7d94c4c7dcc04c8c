#pragma once

// CResourceWithEvents: the base of the element kinds that carry soft-key handlers (forms, canvases and
// the lists and grids): the handler texts of soft key 1, soft key 2 and the entries of soft key 2's menu,
// read from OnSK1, OnSK2 and OnSK2Item1 to OnSK2Item16 before the common attributes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/core/base/inline_string.h"
#include "framework/core/layout/resource_control.h"

namespace framework {

// Entries of the soft key 2 menu.
constexpr std::size_t kSoftKeyMenuItems = 16;

class CResourceWithEvents : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceWithEvents");

  bool IsKindOf(TypeId type) const override;

  // Copies the handler text (empty when none); E_OUTOFMEMORY when the copy fails.
  platform::HRESULT GetSK1Handler(CInlineString* handler) const;
  platform::HRESULT GetSK2Handler(CInlineString* handler) const;
  // The handler of menu entry `index` (0 to kSoftKeyMenuItems - 1); E_INVALIDARG outside.
  platform::HRESULT GetSK2ItemHandler(std::size_t index, CInlineString* handler) const;

 protected:
  explicit CResourceWithEvents(ControlKind kind);

  // OnSK1, OnSK2, then the menu entries; an empty entry counts as absent.
  platform::HRESULT ParseSoftKeyAttributes(const IResourceNode& node);

 private:
  CInlineString sk1_;
  CInlineString sk2_;
  std::array<CInlineString, kSoftKeyMenuItems> items_;
};

}  // namespace framework
