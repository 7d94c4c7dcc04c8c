#pragma once

// Scoped owners of a SQLite connection and a prepared statement, and the translation of SQLite's result
// codes into the platform's errors.

#include <filesystem>
#include <memory>

#include <sqlite3.h>

#include "platform/base/types.h"

namespace platform::registry {

struct DatabaseCloser {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The Win32 error for a failed SQLite call on `database` that gave `result`. `host_error` is errno as the
// call left it: SQLite does not keep the reason of every failed write, and a write past the process's
// file-size limit says so only there.
DWORD ErrorFromSqlite(sqlite3* database, int result, int host_error = 0);

// Opens the database `file`, creating it, for reading and writing, with extended result codes and the
// platform's busy timeout; every store of the data folder shares the one file, each on its own connection.
// ERROR_SUCCESS or the Win32 error; `database` holds the connection even on failure, for the reason.
DWORD OpenDatabaseFile(const std::filesystem::path& file, DatabaseHandle* database);

// Write-ahead logging keeps every committed transaction whole through a killed process; NORMAL
// synchronisation keeps the order of transactions through a power loss, which a prefix of the writes needs.
DWORD UseWriteAheadLog(sqlite3* database);

}  // namespace platform::registry
