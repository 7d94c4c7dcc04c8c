#pragma once

// Scoped owners of a SQLite connection and a prepared statement, and the translation of SQLite's result
// codes into the platform's errors.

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

}  // namespace platform::registry
