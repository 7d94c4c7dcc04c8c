#pragma once

// A prepared statement of the message stores with its bindings, stepping through the rows it gives. The
// caller holds the database's lock for the statement's life.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/registry/sqlite_handle.h"

namespace platform::messaging {

// Prepared statements of one database kept for their next use, found by their SQL text, which is a
// literal: its address is the key. Declared after the database, so that it is emptied before the database
// closes; used under the database's lock.
class StatementCache {
 public:
  // The statement idle for `sql`, or a new one; null with the failure in `result`.
  registry::StatementHandle Take(sqlite3* database, const char* sql, int* result) {
    if (auto idle = idle_.extract(sql)) {
      *result = SQLITE_OK;
      return std::move(idle.mapped());
    }
    sqlite3_stmt* raw = nullptr;
    *result = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return registry::StatementHandle(raw);
  }
  // Ends the statement's run (and with it its read of the database) and keeps it; a second one for the
  // same text, taken while the first was out, is finalised.
  void Give(const char* sql, registry::StatementHandle statement) {
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    idle_.try_emplace(sql, std::move(statement));
  }

 private:
  std::unordered_map<const char*, registry::StatementHandle> idle_;
};

// A prepared statement with its bindings; steps through the rows it gives.
class SqlStatement {
 public:
  SqlStatement(sqlite3* database, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    result_ = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
    statement_.reset(raw);
  }
  // A statement that one read runs again and again: taken from `cache` and given back at the end.
  SqlStatement(sqlite3* database, StatementCache& cache, const char* sql)
      : statement_(cache.Take(database, sql, &result_)), cache_(&cache), sql_(sql) {}
  ~SqlStatement() {
    if (cache_ && statement_) {
      cache_->Give(sql_, std::move(statement_));
    }
  }
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  SqlStatement& Bind(std::int64_t value) {
    if (result_ == SQLITE_OK) {
      result_ = sqlite3_bind_int64(statement_.get(), ++bound_, value);
    }
    return *this;
  }
  SqlStatement& BindReal(double value) {
    if (result_ == SQLITE_OK) {
      result_ = sqlite3_bind_double(statement_.get(), ++bound_, value);
    }
    return *this;
  }
  SqlStatement& Bind(std::u16string_view text) {
    if (result_ == SQLITE_OK) {
      result_ = sqlite3_bind_text16(statement_.get(), ++bound_, text.data(),
                                    static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
    }
    return *this;
  }
  // True for a row; false at the end or on failure, which result() then tells.
  bool Step() {
    if (result_ != SQLITE_OK && result_ != SQLITE_ROW) {
      return false;
    }
    const int stepped = sqlite3_step(statement_.get());
    result_ = stepped == SQLITE_DONE ? SQLITE_OK : stepped;
    return stepped == SQLITE_ROW;
  }
  int result() const { return result_; }
  std::int64_t Integer(int column) { return sqlite3_column_int64(statement_.get(), column); }
  double Real(int column) { return sqlite3_column_double(statement_.get(), column); }
  std::u16string Text(int column) {
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement_.get(), column));
    const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes16(statement_.get(), column));
    return text ? std::u16string(text, bytes / sizeof(char16_t)) : std::u16string();
  }

 private:
  int result_ = SQLITE_OK;
  registry::StatementHandle statement_;
  StatementCache* cache_ = nullptr;
  const char* sql_ = nullptr;
  int bound_ = 0;
};

}  // namespace platform::messaging
