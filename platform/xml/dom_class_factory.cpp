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

HRESULT ServeDomDocument() noexcept {
  return RegisterClassFactory(kXmlDomDocumentClsid, MakeRef<DomDocumentFactory>());
}

// Served while the platform's static objects are made, before anything can ask for it: the product never
// registers the class, it expects to find it. The class registry is made on first use, so the order of
// static objects across files does not matter.
[[maybe_unused]] const HRESULT kServedAtLoad = ServeDomDocument();

}  // namespace

HRESULT RegisterXmlClasses() {
  return ServeDomDocument();
}

}  // namespace platform
