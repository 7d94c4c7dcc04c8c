#include "platform/registry/sqlite_handle.h"

#include <cerrno>

#include "platform/base/hresult.h"

namespace platform::registry {
namespace {

// How long a connection waits for another's lock before it gives up.
constexpr int kBusyTimeoutMs = 5000;

// A write refused for lack of room comes as SQLITE_FULL when part of it fit, and as an I/O error carrying
// the system's reason when nothing did.
bool IsOutOfRoom(int system_error) {
  return system_error == ENOSPC || system_error == EFBIG || system_error == EDQUOT;
}

}  // namespace

DWORD ErrorFromSqlite(sqlite3* database, int result, int host_error) {
  const int kept_error = database ? sqlite3_system_errno(database) : 0;
  const int system_error = kept_error != 0 ? kept_error : host_error;
  switch (result & 0xFF) {
    case SQLITE_FULL:
      return ERROR_DISK_FULL;
    case SQLITE_IOERR:
      return IsOutOfRoom(system_error) ? ERROR_DISK_FULL : ERROR_WRITE_FAULT;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return ERROR_ACCESS_DENIED;
    case SQLITE_CANTOPEN:
      return system_error == EACCES || system_error == EROFS || system_error == EPERM ? ERROR_ACCESS_DENIED
                                                                                      : ERROR_CANTOPEN;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_SCHEMA:
      return ERROR_BADDB;
    case SQLITE_NOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_CANTWRITE;
  }
}

DWORD OpenDatabaseFile(const std::filesystem::path& file, DatabaseHandle* database) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  database->reset(raw);
  if (opened != SQLITE_OK) {
    return ErrorFromSqlite(raw, opened, errno);
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return ERROR_SUCCESS;
}

DWORD UseWriteAheadLog(sqlite3* database) {
  for (const char* setup : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"}) {
    if (const int result = sqlite3_exec(database, setup, nullptr, nullptr, nullptr); result != SQLITE_OK) {
      return ErrorFromSqlite(database, result);
    }
  }
  return ERROR_SUCCESS;
}

}  // namespace platform::registry
