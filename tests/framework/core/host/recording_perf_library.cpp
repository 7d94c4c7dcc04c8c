// A performance library for the marker tests: it records every call with the test program, which also
// decides what opening a session answers.

#include <cstdint>

#include "framework/core/host/perf_library.h"
#include "platform/modules/exports.h"

// Both are defined in the test program that loads this library, so the signatures here and there
// must change together.
extern "C" void RecordPerfCall(const char* call, std::uintptr_t value, const char16_t* text);
extern "C" platform::HRESULT PerfFixtureOpenResult();

namespace {

using framework::PerfHandle;
using framework::PerfItem;
using platform::DWORD;
using platform::HRESULT;

// Item handles tell their session and row: session * kRowsPerSession + row.
constexpr PerfHandle kRowsPerSession = 1000;
// Starts at 1, so no session gets the handle 0 that callers begin with.
constexpr PerfHandle kFirstSession = 1;
PerfHandle next_session = kFirstSession;

// Settings are recorded even for a refused open, so the list then reads "open refused",
// "settings". A refusal leaves the caller's handle untouched and uses up no session number.
HRESULT OpenSession(PerfHandle* session, const char16_t* name, DWORD flags,
                    const framework::PerfSessionSettings* settings) {
  const HRESULT result = PerfFixtureOpenResult();
  RecordPerfCall(result == platform::S_OK ? "open" : "open refused", flags, name);
  if (settings) {
    RecordPerfCall("settings", settings->storage_flags, settings->storage_path);
  }
  if (result == platform::S_OK) {
    *session = next_session++;
  }
  return result;
}

HRESULT CloseSession(PerfHandle session) {
  RecordPerfCall("close", session, nullptr);
  return platform::S_OK;
}

// Row 5 of session 2 gets handle 2005; from row 1000 on, handles would run into the next
// session's. Only the first name is recorded, and with a count of 0 the items are not read.
HRESULT RegisterItems(PerfHandle session, PerfItem* items, DWORD count, DWORD /*flags*/) {
  RecordPerfCall("register", session, count > 0 ? items[0].name : nullptr);
  for (DWORD row = 0; row < count; ++row) {
    items[row].item = session * kRowsPerSession + row;
  }
  return platform::S_OK;
}

// Records the count, since this call is given no session. The item handles keep their values.
HRESULT UnregisterItems(PerfItem* items, DWORD count) {
  RecordPerfCall("unregister", count, count > 0 ? items[0].name : nullptr);
  return platform::S_OK;
}

HRESULT BeginDuration(PerfHandle item) {
  RecordPerfCall("begin", item, nullptr);
  return platform::S_OK;
}

HRESULT EndDuration(PerfHandle item, const void* /*information*/) {
  RecordPerfCall("end", item, nullptr);
  return platform::S_OK;
}

// Filled by position, so the order must match the fields of PerfFunctions.
constexpr framework::PerfFunctions kFunctions{&OpenSession,     &CloseSession,  &RegisterItems,
                                              &UnregisterItems, &BeginDuration, &EndDuration};

}  // namespace

// The caller gets a pointer into this library, valid only while it stays loaded.
ATRIUM_EXPORT HRESULT CePerfInit(const framework::PerfFunctions** table) {
  RecordPerfCall("init", 0, nullptr);
  *table = &kFunctions;
  return platform::S_OK;
}

// Clears the caller's pointer, so the table is not used after unloading.
ATRIUM_EXPORT void CePerfDeinit(const framework::PerfFunctions** table) {
  RecordPerfCall("deinit", 0, nullptr);
  *table = nullptr;
}
