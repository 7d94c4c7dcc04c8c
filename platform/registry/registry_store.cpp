/*
 * Keeps registry keys and values in two SQLite tables and turns queued operations into rows. Open
 * checks the file before it changes anything, then creates the tables and prepares the four
 * statements that Apply uses for as long as the store lives. Load reads all rows back in the order
 * the tree is rebuilt in. Commit runs a batch through Apply inside one transaction. SQLite
 * failures leave as Windows error codes, by way of ErrorFromSqlite.
 */
#include "platform/registry/registry_store.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "platform/base/hresult.h"

namespace platform::registry {
namespace {

// Every statement here can run again on an existing database without changing it. The rows with
// ids 1 to 4 are the roots, which have no parent. SQLite counts NULLs as distinct in a unique
// index, so the roots do not collide in registry_keys_by_name, while two children of one key with
// the same folded name do.
constexpr const char* kCreateSchema = R"sql(
  CREATE TABLE IF NOT EXISTS registry_keys(
    id INTEGER PRIMARY KEY,
    parent INTEGER REFERENCES registry_keys(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    folded TEXT NOT NULL);
  CREATE UNIQUE INDEX IF NOT EXISTS registry_keys_by_name ON registry_keys(parent, folded);
  CREATE TABLE IF NOT EXISTS registry_values(
    key INTEGER NOT NULL REFERENCES registry_keys(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    folded TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    position INTEGER NOT NULL,
    PRIMARY KEY(key, folded)) WITHOUT ROWID;
  INSERT OR IGNORE INTO registry_keys(id, parent, name, folded)
    VALUES (1, NULL, '', ''), (2, NULL, '', ''), (3, NULL, '', ''), (4, NULL, '', '');
)sql";

constexpr const char* kInsertKey = "INSERT INTO registry_keys(id, parent, name, folded) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kDeleteKey = "DELETE FROM registry_keys WHERE id = ?1";
// On a conflict the stored name and position stay, so a replaced value keeps its place in the
// enumeration, as it does in memory.
constexpr const char* kSetValue =
    "INSERT INTO registry_values(key, name, folded, type, data, position) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
    "ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data";
constexpr const char* kDeleteValue = "DELETE FROM registry_values WHERE key = ?1 AND folded = ?2";
// Roots are left out because the tree makes its own. Ids are handed out in rising order, so
// ordering by id puts each parent before its children.
constexpr const char* kSelectKeys =
    "SELECT id, parent, name, folded FROM registry_keys WHERE parent IS NOT NULL ORDER BY id";
constexpr const char* kSelectValues =
    "SELECT key, name, folded, type, data, position FROM registry_values ORDER BY key, position";

// SQLite wants the length in bytes: three characters are 6. SQLITE_TRANSIENT makes it copy the
// text, so the view may end after the call. A view with a null pointer would bind NULL, which the
// NOT NULL columns refuse.
int BindText(sqlite3_stmt* statement, int index, std::u16string_view text) {
  return sqlite3_bind_text16(statement, index, text.data(), static_cast<int>(text.size() * sizeof(char16_t)),
                             SQLITE_TRANSIENT);
}

std::u16string ColumnText(sqlite3_stmt* statement, int index) {
  const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, index));
  // Asked after the text call, which may convert the stored text to UTF-16; the size then belongs
  // to the converted form. 6 bytes give 3 characters.
  const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes16(statement, index));
  return text ? std::u16string(text, bytes / sizeof(char16_t)) : std::u16string();
}

std::vector<BYTE> ColumnBlob(sqlite3_stmt* statement, int index) {
  const auto* data = static_cast<const BYTE*>(sqlite3_column_blob(statement, index));
  const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(statement, index));
  return data ? std::vector<BYTE>(data, data + bytes) : std::vector<BYTE>();
}

// Runs a statement that gives no rows, then makes it ready for the next use; `host_error` receives errno
// as the step left it.
int StepOnce(sqlite3_stmt* statement, int* host_error) {
  // Cleared so that an error left by some earlier call is not taken for the reason of this one.
  errno = 0;
  const int result = sqlite3_step(statement);
  *host_error = errno;
  // A statement that was stepped must be reset before it can be bound again. The reset repeats the
  // step's error, which result already holds, so its return value is not needed.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

// Reads the database without writing it, so that a damaged file is refused before anything touches it.
DWORD CheckSound(sqlite3* database) {
  sqlite3_stmt* raw = nullptr;
  int result = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &raw, nullptr);
  const StatementHandle statement(raw);
  if (result != SQLITE_OK) {
    return ErrorFromSqlite(database, result);
  }
  // Opening does not yet read the file, so one that is not a database may first show itself here,
  // and comes back as ERROR_BADDB.
  result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW) {
    return ErrorFromSqlite(database, result);
  }
  // A sound database gives the single row ok; otherwise the rows describe the damage, and the
  // first is enough to refuse the file.
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return verdict && std::string_view(verdict) == "ok" ? ERROR_SUCCESS : ERROR_BADDB;
}

}  // namespace

struct RegistryStore::Statements {
  StatementHandle insert_key;
  StatementHandle delete_key;
  StatementHandle set_value;
  StatementHandle delete_value;
};

RegistryStore::RegistryStore(DatabaseHandle database)
    : database_(std::move(database)), statements_(std::make_unique<Statements>()) {}

// Defined here because the header knows Statements by name alone, and deleting it needs the full
// type. statements_ is declared after database_, so the statements are finalized before the
// connection closes.
RegistryStore::~RegistryStore() = default;

DWORD RegistryStore::Open(const std::filesystem::path& data_folder, std::unique_ptr<RegistryStore>* store) {
  std::error_code error;
  if (!std::filesystem::is_directory(data_folder, error)) {
    return ERROR_PATH_NOT_FOUND;
  }
  // SQLite does not always say why it could not create its files; ask first.
  if (access(data_folder.c_str(), W_OK | X_OK) != 0) {
    return ERROR_ACCESS_DENIED;
  }
  const std::filesystem::path file = data_folder / kDatabaseFileName;
  DatabaseHandle database;
  if (const DWORD opened = OpenDatabaseFile(file, &database); opened != ERROR_SUCCESS) {
    return opened;
  }
  if (const DWORD sound = CheckSound(database.get()); sound != ERROR_SUCCESS) {
    return sound;
  }
  // SQLite falls back to read-only when it may not write the file, and still reports a successful
  // open. Asked before the journal mode, which is the first write.
  if (sqlite3_db_readonly(database.get(), "main") != 0) {
    return ERROR_ACCESS_DENIED;
  }
  if (const DWORD journal = UseWriteAheadLog(database.get()); journal != ERROR_SUCCESS) {
    return journal;
  }
  std::unique_ptr<RegistryStore> opened_store(new RegistryStore(std::move(database)));
  if (const DWORD result = opened_store->Execute("PRAGMA foreign_keys = ON"); result != ERROR_SUCCESS) {
    return result;
  }
  if (const DWORD result = opened_store->Execute(kCreateSchema); result != ERROR_SUCCESS) {
    return result;
  }
  // After the schema, since the statements compile only against existing tables.
  if (const DWORD result = opened_store->Prepare(); result != ERROR_SUCCESS) {
    return result;
  }
  *store = std::move(opened_store);
  return ERROR_SUCCESS;
}

// To be called before the connection is used again, because the system error is read from it and
// belongs to the latest failure.
DWORD RegistryStore::Fail(int result, int host_error) const {
  return ErrorFromSqlite(database_.get(), result, host_error);
}

DWORD RegistryStore::Execute(const char* sql) {
  errno = 0;
  const int result = sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
  return result == SQLITE_OK ? ERROR_SUCCESS : Fail(result, errno);
}

DWORD RegistryStore::Prepare() {
  const std::pair<const char*, StatementHandle*> statements[] = {
      {kInsertKey, &statements_->insert_key},
      {kDeleteKey, &statements_->delete_key},
      {kSetValue, &statements_->set_value},
      {kDeleteValue, &statements_->delete_value},
  };
  for (const auto& [sql, handle] : statements) {
    sqlite3_stmt* raw = nullptr;
    const int result = sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    handle->reset(raw);
    if (result != SQLITE_OK) {
      return Fail(result);
    }
  }
  return ERROR_SUCCESS;
}

DWORD RegistryStore::Load(std::vector<StoredKey>* keys, std::vector<StoredValue>* values) {
  sqlite3_stmt* raw = nullptr;
  int result = sqlite3_prepare_v2(database_.get(), kSelectKeys, -1, &raw, nullptr);
  StatementHandle select_keys(raw);
  if (result != SQLITE_OK) {
    return Fail(result);
  }
  while ((result = sqlite3_step(select_keys.get())) == SQLITE_ROW) {
    keys->push_back({sqlite3_column_int64(select_keys.get(), 0), sqlite3_column_int64(select_keys.get(), 1),
                     ColumnText(select_keys.get(), 2), ColumnText(select_keys.get(), 3)});
  }
  if (result != SQLITE_DONE) {
    return Fail(result);
  }
  result = sqlite3_prepare_v2(database_.get(), kSelectValues, -1, &raw, nullptr);
  // The first statement is owned by select_keys, so raw can be used again.
  StatementHandle select_values(raw);
  if (result != SQLITE_OK) {
    return Fail(result);
  }
  while ((result = sqlite3_step(select_values.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select_values.get();
    StoredValue stored;
    stored.key = sqlite3_column_int64(row, 0);
    stored.value.name = ColumnText(row, 1);
    stored.value.folded = ColumnText(row, 2);
    stored.value.type = static_cast<DWORD>(sqlite3_column_int64(row, 3));
    stored.value.data = ColumnBlob(row, 4);
    stored.value.position = sqlite3_column_int64(row, 5);
    values->push_back(std::move(stored));
  }
  return result == SQLITE_DONE ? ERROR_SUCCESS : Fail(result);
}

DWORD RegistryStore::Apply(const StoreOperation& operation) {
  int result = SQLITE_OK;
  int host_error = 0;
  if (const auto* create = std::get_if<CreateKeyOperation>(&operation)) {
    sqlite3_stmt* statement = statements_->insert_key.get();
    sqlite3_bind_int64(statement, 1, create->id);
    sqlite3_bind_int64(statement, 2, create->parent);
    BindText(statement, 3, create->name);
    BindText(statement, 4, create->folded);
    result = StepOnce(statement, &host_error);
  } else if (const auto* remove = std::get_if<DeleteKeyOperation>(&operation)) {
    sqlite3_stmt* statement = statements_->delete_key.get();
    // The cascade takes the subtree and its values along. Deleting an id that has no row succeeds
    // as well.
    sqlite3_bind_int64(statement, 1, remove->id);
    result = StepOnce(statement, &host_error);
  } else if (const auto* set = std::get_if<SetValueOperation>(&operation)) {
    sqlite3_stmt* statement = statements_->set_value.get();
    sqlite3_bind_int64(statement, 1, set->key);
    BindText(statement, 2, set->value.name);
    BindText(statement, 3, set->value.folded);
    // Bound as 64 bits because a DWORD can exceed a signed 32-bit integer: 0x80000000 is stored as
    // 2147483648 and read back unchanged.
    sqlite3_bind_int64(statement, 4, set->value.type);
    // An empty blob must still be a blob: a null pointer would bind NULL.
    sqlite3_bind_blob(statement, 5, set->value.data.empty() ? "" : static_cast<const void*>(set->value.data.data()),
                      static_cast<int>(set->value.data.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 6, set->value.position);
    result = StepOnce(statement, &host_error);
  } else if (const auto* unset = std::get_if<DeleteValueOperation>(&operation)) {
    sqlite3_stmt* statement = statements_->delete_value.get();
    sqlite3_bind_int64(statement, 1, unset->key);
    BindText(statement, 2, unset->folded);
    result = StepOnce(statement, &host_error);
  }
  return result == SQLITE_OK ? ERROR_SUCCESS : Fail(result, host_error);
}

DWORD RegistryStore::Commit(std::span<const StoreOperation> operations) {
  if (operations.empty()) {
    return ERROR_SUCCESS;
  }
  // Takes the write lock at once, so that waiting for another connection, up to the busy timeout
  // of 5 seconds, happens before any operation has run and not halfway through the batch.
  if (const DWORD begun = Execute("BEGIN IMMEDIATE"); begun != ERROR_SUCCESS) {
    return begun;
  }
  for (const StoreOperation& operation : operations) {
    if (const DWORD applied = Apply(operation); applied != ERROR_SUCCESS) {
      // Its result is ignored: after some errors, such as a full disk, SQLite may have rolled back
      // already, and the caller needs the first error.
      Execute("ROLLBACK");
      return applied;
    }
  }
  const DWORD committed = Execute("COMMIT");
  if (committed != ERROR_SUCCESS) {
    // A failed COMMIT may leave the transaction open; end it so the next commit starts clean.
    Execute("ROLLBACK");
  }
  return committed;
}

}  // namespace platform::registry
