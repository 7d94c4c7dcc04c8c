// The home screen library's edge: its entry point and its exports, by ordinal for the Today screen and
// by name for the import routine. Nothing else is exported, and no exception crosses it.

#include "home/host/config/config_import.h"
#include "home/host/events/event_manager.h"
#include "home/host/today_item.h"
#include "home/host/util/host_module.h"
#include "home/host/wrapper/wrapper_exports.h"
#include "platform/modules/exports.h"
#include "platform/modules/module.h"

namespace home {
namespace {

// Callers that import by ordinal are bound to these numbers, so changing one breaks them without
// any error at build time.
constexpr platform::WORD kCreateWrapperDataSourceOrdinal = 1;
constexpr platform::WORD kOnInputToPageDataOrdinal = 250;
constexpr platform::WORD kClearMessagePageDataOrdinal = 251;
constexpr platform::WORD kInitializeFromRegKeyOrdinal = 252;

bool DllMain(platform::HMODULE module, platform::DWORD reason, void* /*reserved*/) {
  if (reason == platform::DLL_PROCESS_ATTACH) {
    // The thread notifications are not needed, as only process attach and detach are handled
    // below.
    platform::DisableThreadLibraryCalls(module);
    SetHostModule(module);
  } else if (reason == platform::DLL_PROCESS_DETACH) {
    // The system does not drop a library's window classes when it is unloaded, and their
    // procedures lie in code that is about to go. A class left behind would point to unmapped
    // memory.
    UnregisterHostWindowClasses();
    CEventManager::UnregisterWindowClass();
  }
  return true;
}

platform::HWND InitializeTodayItemExport(platform::TODAYLISTITEM* item, platform::HWND parent) noexcept {
  try {
    // The function is noexcept, so an exception that got past the catch would end the process. The
    // caller gets an empty window handle instead.
    return InitializeTodayCustomItem(item, parent);
  } catch (...) {
    return {};
  }
}

}  // namespace
}  // namespace home

ATRIUM_EXPORT platform::HRESULT InitializeFromRegKey(platform::HKEY source, const char16_t* value_name,
                                                     platform::HKEY defaults, platform::HKEY target) noexcept {
  try {
    // A null value_name is replaced, so the callee is never handed a null pointer for it.
    return home::InitializeFromRegKey(source, value_name ? value_name : u"", defaults, target);
  } catch (...) {
    // Whatever the exception was, it is reported as E_OUTOFMEMORY; failures that the callee
    // returns itself pass through unchanged. The exports below follow the same rule.
    return platform::E_OUTOFMEMORY;
  }
}

ATRIUM_EXPORT platform::HRESULT CreatePlazaWrapperDataSource(framework::CDataSource** source) noexcept {
  try {
    return home::CreateWrapperDataSource(source);
  } catch (...) {
    return platform::E_OUTOFMEMORY;
  }
}

ATRIUM_EXPORT platform::HRESULT OnInputToPageData(framework::CDataSet* set, int index, std::int32_t action) noexcept {
  try {
    return home::RunPageAction(set, index, action);
  } catch (...) {
    return platform::E_OUTOFMEMORY;
  }
}

// The last parameter is ignored, but has to stay because callers pass it.
ATRIUM_EXPORT platform::HRESULT ClearMessagePageData(framework::CDataSet* set, std::uint32_t item_type,
                                                     std::uint32_t /*reserved*/) noexcept {
  try {
    return home::ClearMessagePages(set, item_type);
  } catch (...) {
    return platform::E_OUTOFMEMORY;
  }
}

// Each ordinal is paired with its function here. InitializeTodayItemExport sits in an unnamed
// namespace, so this table is its only way out of the library.
ATRIUM_MODULE_ENTRY(home::DllMain)
ATRIUM_ORDINAL_EXPORTS({platform::kInitializeTodayItemOrdinal, platform::ExportOf(&home::InitializeTodayItemExport)},
                       {home::kCreateWrapperDataSourceOrdinal, platform::ExportOf(&CreatePlazaWrapperDataSource)},
                       {home::kOnInputToPageDataOrdinal, platform::ExportOf(&OnInputToPageData)},
                       {home::kClearMessagePageDataOrdinal, platform::ExportOf(&ClearMessagePageData)},
                       {home::kInitializeFromRegKeyOrdinal, platform::ExportOf(&InitializeFromRegKey)})
