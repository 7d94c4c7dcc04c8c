#include "platform/base/class_registry.h"
#include "platform/base/com_object.h"
#include "platform/xml/control.h"
#include "platform/xml/xml_dom.h"

namespace platform {
namespace {

class DomDocumentFactory final : public ComObject<IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (object) {
      *object = nullptr;
    }
    if (outer) {
      return CLASS_E_NOAGGREGATION;
    }
    return CreateXmlDomDocument(iid, object);
  }

  // The class lives in the platform library, which is never unloaded.
  HRESULT LockServer(bool /*lock*/) override { return S_OK; }
};

}  // namespace

HRESULT RegisterXmlClasses() {
  return RegisterClassFactory(kXmlDomDocumentClsid, MakeRef<DomDocumentFactory>());
}

}  // namespace platform
