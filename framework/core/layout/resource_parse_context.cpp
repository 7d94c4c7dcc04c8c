#include "framework/core/layout/resource_parse_context.h"

#include <utility>

namespace framework {

platform::HRESULT CResourceParseContext::OnNode(const IResourceNode& node) {
  if (handlers_.IsEmpty()) {
    return platform::E_FAIL;
  }
  // Held here: the handler may be the last holder of itself once its parent failed.
  const platform::RefPtr<CResourceControl> handler = handlers_.Back();
  RETURN_IF_FAILED(handler->OnChildElement(this, &node));
  return platform::S_OK;
}

platform::HRESULT CResourceParseContext::OnEndElement() {
  if (handlers_.IsEmpty()) {
    return platform::E_FAIL;
  }
  const platform::RefPtr<CResourceControl> handler = handlers_.Back();
  const platform::HRESULT hr = handler->OnChildElement(this, nullptr);
  if (hr == platform::S_OK) {
    handlers_.PopBack();
  }
  RETURN_IF_FAILED(hr);
  return platform::S_OK;
}

platform::HRESULT CResourceParseContext::PushElementHandler(platform::RefPtr<CResourceControl> handler) {
  if (!handler) {
    return platform::E_INVALIDARG;
  }
  return handlers_.PushBack(std::move(handler)) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

}  // namespace framework
