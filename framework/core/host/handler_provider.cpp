/*
 * Turns a layout's handler text into a bound event handler. The text is split at colons, its first
 * part picks a provider from the list, that provider makes the handler, and the second part is
 * bound to it as the method.
 */
#include "framework/core/host/handler_provider.h"

#include <iterator>

#include "framework/core/base/string_compare.h"
#include "framework/core/base/string_containers.h"

namespace framework {

platform::HRESULT CHandlerProviderList::Add(IHandlerProvider* provider) {
  if (!provider) {
    return platform::E_INVALIDARG;
  }
  return providers_.PushBack(platform::RefPtr<IHandlerProvider>(provider)) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CHandlerProviderList::CreateHandler(std::u16string_view name,
                                                      platform::RefPtr<IEventHandler>* handler) const {
  handler->Reset();
  // Registration order decides between equal names: the first match ends the search, even when it
  // makes no handler.
  for (const platform::RefPtr<IHandlerProvider>& provider : providers_) {
    if (TextEquals(provider->GetName(), name, CaseRule::kIgnore)) {
      *handler = provider->CreateHandler();
      return *handler ? platform::S_OK : platform::E_OUTOFMEMORY;
    }
  }
  return platform::E_FAIL;
}

platform::HRESULT ResolveEventHandler(const CHandlerProviderList& providers, std::u16string_view text,
                                      platform::RefPtr<IEventHandler>* handler) {
  if (!handler) {
    return platform::E_INVALIDARG;
  }
  handler->Reset();
  CStringList tokens;
  SplitStringToList(text, u":", &tokens);
  // A text of separators only names no provider.
  if (tokens.IsEmpty()) {
    return platform::E_FAIL;
  }
  // A view into `tokens`, so the list has to outlive the bind below.
  const std::u16string_view method = tokens.Size() > 1 ? std::next(tokens.begin())->View() : std::u16string_view();
  platform::RefPtr<IEventHandler> created;
  RETURN_IF_FAILED(providers.CreateHandler(tokens.Front().View(), &created));
  // Bound while `created` still owns it: a failed bind releases the handler and leaves the
  // caller's pointer null.
  RETURN_IF_FAILED(created->BindMethod(method));
  *handler = std::move(created);
  return platform::S_OK;
}

}  // namespace framework
