#pragma once

// CActiveIcon: the "ActiveIcon" element, a layer whose one state, shown or hidden, is its visibility.
// Data binding sets it from a row's text. UI thread only.

#include <string_view>

#include "framework/core/element/layer.h"

namespace framework {

// The texts that name the states.
constexpr std::u16string_view kActiveIconVisible = u"Visible";
constexpr std::u16string_view kActiveIconInvisible = u"Invisible";

class CActiveIcon : public CLayer {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CActiveIcon");

  CActiveIcon() = default;

  bool IsKindOf(TypeId type) const override;
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  // Visibility 1 when shown, 0 when hidden; the visibility call's result.
  virtual platform::HRESULT SetState(bool visible);
  // kActiveIconVisible or kActiveIconInvisible, exactly as written; E_INVALIDARG and no change otherwise.
  virtual platform::HRESULT SetStateByName(std::u16string_view name);

 protected:
  ~CActiveIcon() override = default;
};

}  // namespace framework
