#pragma once

// A prepared statement of the message stores with its bindings, stepping through the rows it gives. The
// caller holds the database's lock for the statement's life.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/registry/sqlite_handle.h"

namespace platform::messaging {

// A prepared statement with its bindings; steps through the rows it gives.
class SqlStatement {
 public:
  SqlStatement(sqlite3* database, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    result_ = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
    statement_.reset(raw);
  }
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
  registry::StatementHandle statement_;
  int result_ = SQLITE_OK;
  int bound_ = 0;
};

}  // namespace platform::messaging
