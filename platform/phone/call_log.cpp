#include "platform/phone/call_log.h"

#include <vector>

#include "platform/base/handle_table.h"
#include "platform/phone/file_time_ticks.h"
#include "platform/pim/pim_database.h"

namespace platform {
namespace {

struct Cursor {
  std::vector<pim::CallRecord> calls;
  std::size_t next = 0;
};

HandleTable<HCALLLOG, Cursor>& OpenLogs() {
  static HandleTable<HCALLLOG, Cursor> logs;
  return logs;
}

}  // namespace

HRESULT OpenCallLog(HCALLLOG* log) {
  if (!log) {
    return E_INVALIDARG;
  }
  *log = HCALLLOG();
  const auto database = pim::PimDatabase::Current();
  if (!database) {
    return E_OUTOFMEMORY;
  }
  auto cursor = std::make_shared<Cursor>();
  RETURN_IF_FAILED(database->ListCalls(&cursor->calls));
  *log = OpenLogs().Add(std::move(cursor));
  return S_OK;
}

HRESULT ReadCallLogEntry(HCALLLOG log, CallLogEntry* entry) {
  const std::shared_ptr<Cursor> cursor = OpenLogs().Find(log);
  if (!cursor) {
    return E_HANDLE;
  }
  if (!entry) {
    return E_INVALIDARG;
  }
  if (cursor->next == cursor->calls.size()) {
    return S_FALSE;
  }
  const pim::CallRecord& call = cursor->calls[cursor->next++];
  *entry = CallLogEntry{FileTimeOfTicks(call.start),
                        FileTimeOfTicks(call.end),
                        static_cast<DWORD>(call.kind),
                        call.number,
                        call.name,
                        call.name_type,
                        call.note};
  return S_OK;
}

HRESULT CloseCallLog(HCALLLOG log) {
  return OpenLogs().Remove(log) ? S_OK : E_HANDLE;
}

}  // namespace platform
