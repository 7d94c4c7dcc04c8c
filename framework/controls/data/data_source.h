#pragma once

// CDataSource: hands out data sets by name. UI thread only; reference counted as every CComponent.

#include "framework/controls/data/data_set.h"
#include "framework/core/base/component.h"
#include "framework/core/base/inline_string.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace framework {

class CDataSource : public CComponent {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CDataSource");

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CComponent::IsKindOf(type); }

  // The data set called `name`, with a reference for the caller; E_NOTIMPL for a name not served.
  // `reserved` is 0.
  virtual platform::HRESULT GetDataSet(const CInlineString& name, int reserved,
                                       platform::RefPtr<CDataSet>* data_set) = 0;

 protected:
  CDataSource() = default;
  ~CDataSource() override = default;
};

}  // namespace framework
