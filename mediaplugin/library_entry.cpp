// The library's entry point and its exports: the player loads it by name, registers it once through
// DllRegisterServer, creates its plug-in through DllGetClassObject and asks DllCanUnloadNow before it
// unloads it. There is no DllUnregisterServer: whoever installs the library also removes its keys.

#include <new>

#include "mediaplugin/module_count.h"
#include "mediaplugin/plugin_factory.h"
#include "mediaplugin/registration.h"
#include "platform/base/ref_ptr.h"
#include "platform/modules/exports.h"
#include "platform/modules/module.h"

namespace {

bool LibraryEntry(platform::HMODULE module, platform::DWORD reason, void* /*reserved*/) {
  if (reason == platform::DLL_PROCESS_ATTACH) {
    static_cast<void>(platform::DisableThreadLibraryCalls(module));
    return mediaplugin::CreateModuleCount();
  }
  if (reason == platform::DLL_PROCESS_DETACH) {
    mediaplugin::FreeModuleCount();
  }
  return true;
}

}  // namespace

ATRIUM_MODULE_ENTRY(LibraryEntry)

// Any class id gets the factory of the library's one class.
ATRIUM_EXPORT platform::HRESULT DllGetClassObject(const platform::CLSID& /*clsid*/, const platform::IID& iid,
                                                  void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  auto* factory = new (std::nothrow) mediaplugin::CWmpPluginFactory;
  if (!factory) {
    return platform::E_OUTOFMEMORY;
  }
  const auto hold = platform::RefPtr<mediaplugin::CWmpPluginFactory>::Adopt(factory);
  return factory->QueryInterface(iid, object);
}

ATRIUM_EXPORT platform::HRESULT DllCanUnloadNow() {
  return mediaplugin::ModuleObjectCount() == 0 ? platform::S_OK : platform::S_FALSE;
}

ATRIUM_EXPORT platform::HRESULT DllRegisterServer() {
  return mediaplugin::RegisterServer();
}
