/*
 * Loads the performance library on demand and forwards calls through the function table that its
 * init export supplies. One static PerfLibrary holds the phase, the module, the table and the
 * count of open sessions. Opening raises the count and closing lowers it; at zero the module is
 * unloaded and the phase returns to kNotLoaded, so a later call can load it afresh. The item and
 * duration calls may load the library too, but take no part in the count.
 */
#include "framework/core/host/perf_library.h"

#include <atomic>

#include "platform/base/handle.h"
#include "platform/modules/module.h"

namespace framework {
namespace {

// Open flags and settings of a logged session.
constexpr platform::DWORD kLoggedSessionOpenFlags = 6;
constexpr platform::WORD kSessionSettingsVersion = 1;
constexpr platform::DWORD kLoggedStorageFlags = 0x22002;
constexpr char16_t kPerfLogPath[] = u"\\qrtceperf.log";
constexpr PerfSessionSettings kLoggedSettings{kSessionSettingsVersion, kLoggedStorageFlags, kPerfLogPath};

// kUnavailable is final, since nothing leaves it; kLoaded and kNotLoaded may alternate as sessions
// come and go.
enum class LibraryPhase { kNotLoaded, kLoaded, kUnavailable };

struct PerfLibrary {
  LibraryPhase phase = LibraryPhase::kNotLoaded;
  platform::HMODULE module;
  const PerfFunctions* table = nullptr;
  std::atomic<int> open_sessions{0};
};

PerfLibrary& Library() {
  static PerfLibrary library;
  return library;
}

// Takes a null module when the load itself failed, or a loaded one whose init export was missing
// or gave no table.
const PerfFunctions* GiveUp(PerfLibrary& library, platform::HMODULE module) {
  if (module) {
    platform::FreeLibrary(module);
  }
  library.phase = LibraryPhase::kUnavailable;
  library.table = nullptr;
  return nullptr;
}

void UnloadPerfLibrary() {
  PerfLibrary& library = Library();
  if (library.phase != LibraryPhase::kLoaded) {
    return;
  }
  // Both the lookup and the call need the module still mapped, so they come before FreeLibrary.
  if (const auto deinit =
          reinterpret_cast<PerfDeinitRoutine>(platform::GetProcAddress(library.module, kPerfDeinitExport))) {
    deinit(&library.table);
  }
  platform::FreeLibrary(library.module);
  library.module = platform::HMODULE();
  library.table = nullptr;
  library.phase = LibraryPhase::kNotLoaded;
}

// Counts a session off; the last one unloads the library.
void DropSession() {
  // fetch_sub returns the value before the subtraction, so 1 means that the count has just reached
  // 0.
  if (Library().open_sessions.fetch_sub(1) == 1) {
    UnloadPerfLibrary();
  }
}

}  // namespace

const PerfFunctions* LoadPerfLibrary() {
  PerfLibrary& library = Library();
  if (library.phase == LibraryPhase::kUnavailable) {
    return nullptr;
  }
  if (library.phase == LibraryPhase::kLoaded) {
    return library.table;
  }
  const platform::HMODULE module = platform::LoadLibrary(kPerfLibraryName);
  if (!module) {
    return GiveUp(library, module);
  }
  const auto init = reinterpret_cast<PerfInitRoutine>(platform::GetProcAddress(module, kPerfInitExport));
  const PerfFunctions* table = nullptr;
  if (!init || init(&table) != platform::S_OK || !table) {
    return GiveUp(library, module);
  }
  // The shared state is filled in only after init has delivered a table, so kLoaded implies a
  // table that can be called.
  library.module = module;
  library.table = table;
  library.open_sessions = 0;
  library.phase = LibraryPhase::kLoaded;
  return table;
}

platform::HRESULT PerfOpenSession(PerfHandle* session, const char16_t* name, platform::DWORD flags,
                                  const PerfSessionSettings* settings) {
  const PerfFunctions* table = LoadPerfLibrary();
  if (!table) {
    return kPerfLibraryUnavailable;
  }
  // Counted before the attempt so that DropSession can undo it on failure. With no other session
  // the count goes 0, 1, 0 and the library is unloaded; with two open it goes 2, 3, 2 and the
  // library stays.
  Library().open_sessions.fetch_add(1);
  PerfHandle opened = kNoPerfHandle;
  const platform::HRESULT hr = table->open_session(&opened, name, flags, settings);
  if (hr != platform::S_OK) {
    DropSession();
    return hr;
  }
  if (session) {
    *session = opened;
  }
  return hr;
}

platform::HRESULT PerfOpenLoggedSession(PerfHandle* session, const char16_t* name) {
  return PerfOpenSession(session, name, kLoggedSessionOpenFlags, &kLoggedSettings);
}

platform::HRESULT PerfCloseSession(PerfHandle session) {
  // Reads the state instead of calling LoadPerfLibrary: a library that is not loaded has no
  // session to close, so loading it here would be pointless.
  const PerfFunctions* table = Library().phase == LibraryPhase::kLoaded ? Library().table : nullptr;
  if (!table) {
    return kPerfLibraryUnavailable;
  }
  const platform::HRESULT hr = table->close_session(session);
  // The count drops whatever close_session answered, and after that call because it may unload the
  // code behind the table.
  DropSession();
  return hr;
}

platform::HRESULT PerfRegisterItems(PerfHandle session, PerfItem* items, platform::DWORD count, platform::DWORD flags) {
  const PerfFunctions* table = LoadPerfLibrary();
  return table ? table->register_items(session, items, count, flags) : kPerfLibraryUnavailable;
}

platform::HRESULT PerfUnregisterItems(PerfItem* items, platform::DWORD count) {
  const PerfFunctions* table = LoadPerfLibrary();
  return table ? table->unregister_items(items, count) : kPerfLibraryUnavailable;
}

platform::HRESULT PerfBeginDuration(PerfHandle item) {
  const PerfFunctions* table = LoadPerfLibrary();
  return table ? table->begin_duration(item) : kPerfLibraryUnavailable;
}

platform::HRESULT PerfEndDuration(PerfHandle item, const void* information) {
  const PerfFunctions* table = LoadPerfLibrary();
  return table ? table->end_duration(item, information) : kPerfLibraryUnavailable;
}

}  // namespace framework
