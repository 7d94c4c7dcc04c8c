#pragma once

// The state of one layout load: the sink that the XML reader feeds, with a stack of element handlers.
// Every node goes to the handler on top, and an element's end goes there as a null node; a handler that
// answers S_OK to its end is popped. Each description pushes itself while it is loaded, so the content of
// an element reaches the description of that element. Lives for one load, on the UI thread.

#include <string_view>

#include "framework/core/base/list.h"
#include "framework/core/layout/resource_control.h"
#include "framework/core/layout/resource_node.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace framework {

class CResourceTypeRegistry;

class CResourceParseContext final : public IResourceNodeSink {
 public:
  // `local` (may be null) and `base_folder` must outlive the context.
  CResourceParseContext(const CResourceTypeRegistry* local, std::u16string_view base_folder)
      : local_(local), base_folder_(base_folder) {}

  // E_FAIL when no handler is left to take the node; else the handler's failure, or S_OK.
  platform::HRESULT OnNode(const IResourceNode& node) override;
  platform::HRESULT OnEndElement() override;

  // Routes the following nodes to `handler`'s OnChildElement until its element ends. E_INVALIDARG for
  // null, E_OUTOFMEMORY when the stack cannot grow.
  platform::HRESULT PushElementHandler(platform::RefPtr<CResourceControl> handler);

  const CResourceTypeRegistry* GetLocalRegistry() const { return local_; }
  std::u16string_view GetBaseFolder() const { return base_folder_; }

 private:
  const CResourceTypeRegistry* local_;
  std::u16string_view base_folder_;
  CList<platform::RefPtr<CResourceControl>> handlers_;
};

}  // namespace framework
