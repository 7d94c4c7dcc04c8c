#pragma once

// What a code library offers the module loader: its entry point and its exports by ordinal. A library
// exports by name any function declared ATRIUM_EXPORT; it names its entry point with ATRIUM_MODULE_ENTRY
// and lists its exports by ordinal with ATRIUM_ORDINAL_EXPORTS, once each, in one of its sources:
//
//   bool DllMain(platform::HMODULE module, platform::DWORD reason, void* reserved);
//   ATRIUM_MODULE_ENTRY(DllMain)
//   ATRIUM_ORDINAL_EXPORTS({240, platform::ExportOf(&InitializeTodayCustomItem)},
//                          {1, platform::ExportOf(&CreatePlazaWrapperDataSource)})

#include <cstddef>
#include <iterator>

#include "platform/base/handle.h"
#include "platform/base/types.h"

#define ATRIUM_EXPORT extern "C" __attribute__((visibility("default")))

namespace platform {

// An exported routine, cast back to its real type by the caller.
using FARPROC = void (*)();

// Why an entry point is called.
constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;

// A library's entry point: told of the attach (return false to refuse the load) and of the detach. Runs on
// the loading or freeing thread.
using ModuleEntry = bool (*)(HMODULE module, DWORD reason, void* reserved);

struct OrdinalExport {
  WORD ordinal = 0;
  FARPROC routine = nullptr;
};

using OrdinalExportList = const OrdinalExport* (*)(std::size_t* count);

// The names by which the loader finds the two.
constexpr char kModuleEntryName[] = "AtriumModuleEntry";
constexpr char kOrdinalExportsName[] = "AtriumOrdinalExports";

template <typename Routine>
FARPROC ExportOf(Routine* routine) {
  return reinterpret_cast<FARPROC>(routine);
}

}  // namespace platform

#define ATRIUM_MODULE_ENTRY(function)                                                                          \
  ATRIUM_EXPORT bool AtriumModuleEntry(::platform::HMODULE module, ::platform::DWORD reason, void* reserved) { \
    return function(module, reason, reserved);                                                                 \
  }

#define ATRIUM_ORDINAL_EXPORTS(...)                                                         \
  ATRIUM_EXPORT const ::platform::OrdinalExport* AtriumOrdinalExports(std::size_t* count) { \
    static const ::platform::OrdinalExport kExports[] = {__VA_ARGS__};                      \
    *count = std::size(kExports);                                                           \
    return kExports;                                                                        \
  }
