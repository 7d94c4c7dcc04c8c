#pragma once

// The device's performance library, "CePerf.dll", through which outside measurement tools time what the
// framework and the home screen mark. It is loaded by name on first use and unloaded when its last
// session closes; when it cannot be loaded it is never looked for again, and every call answers
// HRESULT_FROM_WIN32(ERROR_DLL_NOT_FOUND). Callers ignore the answers: without the library the program
// runs unchanged. UI thread only.
//
// What the library offers: its export "CePerfInit" stores its function table through the pointer it is
// given and answers S_OK; "CePerfDeinit", when present, is called before the library is unloaded and
// clears that pointer. Both take a `const PerfFunctions**`.

#include <cstdint>

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace framework {

constexpr char16_t kPerfLibraryName[] = u"CePerf.dll";
constexpr char16_t kPerfInitExport[] = u"CePerfInit";
constexpr char16_t kPerfDeinitExport[] = u"CePerfDeinit";

constexpr platform::HRESULT kPerfLibraryUnavailable = platform::HRESULT_FROM_WIN32(platform::ERROR_DLL_NOT_FOUND);

// A session or item handle, given by the library.
using PerfHandle = std::uintptr_t;
constexpr PerfHandle kNoPerfHandle = static_cast<PerfHandle>(-1);

enum class PerfItemKind : platform::DWORD { kDuration = 0, kStatistic = 1 };

// One row of an item table; the library fills `item` when the table is registered.
struct PerfItem {
  PerfHandle item = kNoPerfHandle;
  PerfItemKind kind = PerfItemKind::kDuration;
  const char16_t* name = nullptr;
  platform::DWORD recording_flags = 0;
};

// Where a logged session writes.
struct PerfSessionSettings {
  platform::WORD version = 0;
  platform::DWORD storage_flags = 0;
  const char16_t* storage_path = nullptr;
};

struct PerfFunctions {
  platform::HRESULT (*open_session)(PerfHandle* session, const char16_t* name, platform::DWORD flags,
                                    const PerfSessionSettings* settings);
  platform::HRESULT (*close_session)(PerfHandle session);
  platform::HRESULT (*register_items)(PerfHandle session, PerfItem* items, platform::DWORD count,
                                      platform::DWORD flags);
  platform::HRESULT (*unregister_items)(PerfItem* items, platform::DWORD count);
  platform::HRESULT (*begin_duration)(PerfHandle item);
  platform::HRESULT (*end_duration)(PerfHandle item, const void* information);
};

using PerfInitRoutine = platform::HRESULT (*)(const PerfFunctions** table);
using PerfDeinitRoutine = void (*)(const PerfFunctions** table);

// The library's table, loading it when needed; null when it is unavailable.
const PerfFunctions* LoadPerfLibrary();

// Opens a session and counts it; `session` is written only when the open succeeds. The open that fails
// unloads the library again when no other session is open.
platform::HRESULT PerfOpenSession(PerfHandle* session, const char16_t* name, platform::DWORD flags,
                                  const PerfSessionSettings* settings);
// Opens a session logged to the device's performance log.
platform::HRESULT PerfOpenLoggedSession(PerfHandle* session, const char16_t* name);
// Closes a session that PerfOpenSession opened, once; the last one unloads the library.
platform::HRESULT PerfCloseSession(PerfHandle session);
platform::HRESULT PerfRegisterItems(PerfHandle session, PerfItem* items, platform::DWORD count, platform::DWORD flags);
platform::HRESULT PerfUnregisterItems(PerfItem* items, platform::DWORD count);
platform::HRESULT PerfBeginDuration(PerfHandle item);
platform::HRESULT PerfEndDuration(PerfHandle item, const void* information);

}  // namespace framework
