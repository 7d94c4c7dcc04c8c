/*
 * Counts COM initialisations per thread and creates objects through a process-wide table of class
 * factories. CoCreateInstance needs a non-zero count on its thread, then asks GetClassFactory,
 * which tries the table first and the installed lookup second. One mutex guards both, but the
 * lookup and the factory's CreateInstance run after it is released, so they may call back into the
 * registry.
 */
#include "platform/base/com.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/base/class_registry.h"
#include "platform/base/last_error.h"

namespace platform {
namespace {

// The model means something only while the count is above zero; the next first initialisation
// overwrites it.
struct ThreadComState {
  DWORD initialisations = 0;
  DWORD model = COINIT_MULTITHREADED;
};

thread_local ThreadComState thread_com;

struct ClassRegistry {
  std::mutex mutex;
  std::unordered_map<CLSID, RefPtr<IClassFactory>, GuidHash> factories;
  std::shared_ptr<const ClassFactoryLookup> lookup;
};

// Never destroyed: factories may live in modules whose code is gone by the time static objects die.
ClassRegistry& TheRegistry() {
  static auto* registry = new ClassRegistry;
  return *registry;
}

}  // namespace

HRESULT CoInitializeEx(void* reserved, DWORD model) {
  if (reserved) {
    return E_INVALIDARG;
  }
  // Only the apartment bit is compared, so a difference in other bits of the model is not a change
  // of mode.
  const DWORD threading = model & COINIT_APARTMENTTHREADED;
  if (thread_com.initialisations > 0) {
    if (thread_com.model != threading) {
      return RPC_E_CHANGED_MODE;
    }
    ++thread_com.initialisations;
    return S_FALSE;
  }
  thread_com = {.initialisations = 1, .model = threading};
  return S_OK;
}

void CoUninitialize() {
  if (thread_com.initialisations > 0) {
    --thread_com.initialisations;
  }
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, const IID& iid, void** object) {
  if (!object) {
    return E_POINTER;
  }
  *object = nullptr;
  if (thread_com.initialisations == 0) {
    return CO_E_NOTINITIALIZED;
  }
  // A mixed context passes if it includes the in-process bit, as CLSCTX_ALL does;
  // CLSCTX_LOCAL_SERVER alone (4 & 1 = 0) is refused.
  if ((context & CLSCTX_INPROC_SERVER) == 0) {
    return REGDB_E_CLASSNOTREG;
  }
  RefPtr<IClassFactory> factory;
  RETURN_IF_FAILED(GetClassFactory(clsid, &factory));
  const HRESULT hr = factory->CreateInstance(outer, iid, object);
  if (Failed(hr)) {
    // A factory that fails must not hand anything out; make sure the caller sees nothing.
    *object = nullptr;
  }
  return hr;
}

int StringFromGUID2(const GUID& guid, std::span<char16_t> buffer) {
  const std::u16string text = FormatGuid(guid);
  // The braced text has 38 characters, so the buffer needs 39, which is also the result.
  if (buffer.size() < text.size() + 1) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::copy(text.begin(), text.end(), buffer.begin());
  buffer[text.size()] = u'\0';
  return static_cast<int>(text.size() + 1);
}

HRESULT RegisterClassFactory(const CLSID& clsid, const RefPtr<IClassFactory>& factory) {
  if (!factory) {
    return E_INVALIDARG;
  }
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // try_emplace leaves an existing entry alone, so a second registration fails and the first
  // factory stays.
  return registry.factories.try_emplace(clsid, factory).second ? S_OK : E_FAIL;
}

HRESULT RevokeClassFactory(const CLSID& clsid) {
  RefPtr<IClassFactory> revoked;
  auto& registry = TheRegistry();
  {
    std::lock_guard lock(registry.mutex);
    const auto found = registry.factories.find(clsid);
    if (found == registry.factories.end()) {
      return E_INVALIDARG;
    }
    // Moving the reference out first keeps the erase from releasing the factory under the lock.
    revoked = std::move(found->second);
    registry.factories.erase(found);
  }
  // The last reference may go here, outside the lock, in case the factory's teardown registers or revokes.
  return S_OK;
}

void SetClassFactoryLookup(ClassFactoryLookup lookup) {
  // An empty function is stored as a null pointer, which GetClassFactory takes as no lookup.
  auto installed = lookup ? std::make_shared<const ClassFactoryLookup>(std::move(lookup)) : nullptr;
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.lookup = std::move(installed);
}

HRESULT GetClassFactory(const CLSID& clsid, RefPtr<IClassFactory>* factory) {
  if (!factory) {
    return E_POINTER;
  }
  factory->Reset();
  std::shared_ptr<const ClassFactoryLookup> lookup;
  auto& registry = TheRegistry();
  {
    std::lock_guard lock(registry.mutex);
    const auto found = registry.factories.find(clsid);
    if (found != registry.factories.end()) {
      *factory = found->second;
      return S_OK;
    }
    // This copy keeps the function alive during the call below, even if another thread replaces
    // the lookup meanwhile.
    lookup = registry.lookup;
  }
  if (!lookup) {
    return REGDB_E_CLASSNOTREG;
  }
  const HRESULT hr = (*lookup)(clsid, factory);
  // Success without a factory counts as an unknown class, since CoCreateInstance calls through the
  // pointer after any success.
  if (Succeeded(hr) && !*factory) {
    return REGDB_E_CLASSNOTREG;
  }
  return hr;
}

}  // namespace platform
