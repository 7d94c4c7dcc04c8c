#pragma once

// CWmpPluginFactory: the class factory of the library's one class, the plug-in object. Each factory and
// each server lock counts as a live module object. Any thread.

#include "mediaplugin/xme_memory.h"
#include "platform/base/com.h"
#include "platform/base/com_object.h"

namespace mediaplugin {

class CWmpPluginFactory final : public platform::ComObject<platform::IClassFactory>, public XmeAllocated {
 public:
  CWmpPluginFactory();

  // A new plug-in object, asked for `iid`. CLASS_E_NOAGGREGATION with an outer object; the command
  // window's failure or the object's refusal of `iid` destroys the object and is returned.
  platform::HRESULT CreateInstance(platform::IUnknown* outer, const platform::IID& iid, void** object) override;
  platform::HRESULT LockServer(bool lock) override;

 private:
  ~CWmpPluginFactory() override;
};

}  // namespace mediaplugin
