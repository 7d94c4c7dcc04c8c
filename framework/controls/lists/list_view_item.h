#pragma once

// CListViewItem: one item of a list: the id its owner gave it and, while the item is realised, the
// control that shows it. Owned by its list (std::unique_ptr); views may derive their own records.
// UI thread only.

#include <cstdint>
#include <string_view>

#include "framework/core/element/control.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/registry/registry.h"

namespace framework {

class CListViewItem {
 public:
  explicit CListViewItem(std::int32_t id = 0) : id_(id) {}
  virtual ~CListViewItem() = default;
  CListViewItem(const CListViewItem&) = delete;
  CListViewItem& operator=(const CListViewItem&) = delete;

  // UIAL: prefix + "Glowing" 0, prefix + "Type" "CListViewItem", then the control's own snapshot with its
  // children. The caller realises the item first; without a control only the two values are written.
  virtual platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix);

  // Lent; null while the item is not realised.
  CControl* GetControl() const { return control_.Get(); }
  // Takes the list's reference on `control` (null releases it).
  void SetControl(platform::RefPtr<CControl> control) { control_ = std::move(control); }
  std::int32_t GetId() const { return id_; }

 private:
  platform::RefPtr<CControl> control_;
  std::int32_t id_;
};

}  // namespace framework
