/*
 * Opens the message database, keeps the process-wide current one and answers the lookups that name
 * objects. Make prepares a database completely (file, write-ahead log, schema, first store) before
 * anyone else can see it; Current and OpenAt then publish it through `current`. Callers share
 * ownership, so replacing or closing the current database does not pull it from under an open
 * session. The lookups take the database's own lock_, while current_lock guards just the choice of
 * database.
 */
#include "platform/messaging/message_database.h"

#include <mutex>

#include "platform/messaging/sql_statement.h"
#include "platform/registry/registry_store.h"

namespace platform::messaging {
namespace {

constexpr char kInMemory[] = ":memory:";
constexpr char16_t kSmsTransport[] = u"SMS";

// Run at each open, so each statement must tolerate what already exists. INTEGER PRIMARY KEY makes
// `id` the SQLite row id, which is what lets the inserts learn a new id from
// sqlite3_last_insert_rowid. The index matches the filter and order of ListMessages.
constexpr const char* kCreateSchema = R"sql(
  CREATE TABLE IF NOT EXISTS message_stores(
    id INTEGER PRIMARY KEY, display_name TEXT NOT NULL, transport TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS message_folders(
    id INTEGER PRIMARY KEY, store INTEGER NOT NULL REFERENCES message_stores(id),
    role INTEGER NOT NULL, display_name TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS messages(
    id INTEGER PRIMARY KEY, folder INTEGER NOT NULL REFERENCES message_folders(id),
    class TEXT NOT NULL, sender_name TEXT NOT NULL, sender_address TEXT NOT NULL, subject TEXT NOT NULL,
    flags INTEGER NOT NULL, delivered INTEGER NOT NULL, size INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS messages_by_folder ON messages(folder, delivered);
)sql";

std::mutex current_lock;
std::shared_ptr<MessageDatabase> current;  // Guarded by current_lock.

}  // namespace

MessageDatabase::MessageDatabase(registry::DatabaseHandle database) : database_(std::move(database)) {}

MessageDatabase::~MessageDatabase() = default;

std::shared_ptr<MessageDatabase> MessageDatabase::Current() {
  // Held while the database is made, so two first callers cannot each get a separate set of stores
  // in memory.
  const std::lock_guard hold(current_lock);
  if (!current) {
    // Opening in memory fails only short of memory; the caller then gets null and the next call tries again.
    static_cast<void>(Make(kInMemory, &current));
  }
  return current;
}

HRESULT MessageDatabase::OpenAt(const std::filesystem::path& data_folder) {
  std::error_code error;
  // The overload with an error code does not throw; a folder that cannot be examined counts as
  // missing.
  if (!std::filesystem::is_directory(data_folder, error)) {
    return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
  }
  std::shared_ptr<MessageDatabase> opened;
  // Opened before current_lock is taken and swapped in only on success, so a failed open leaves
  // the current stores in place.
  RETURN_IF_FAILED(Make((data_folder / registry::kDatabaseFileName).string(), &opened));
  const std::lock_guard hold(current_lock);
  current = std::move(opened);
  return S_OK;
}

void MessageDatabase::Close() {
  // Declared before the lock so that it is destroyed after it: if this was the last reference, the
  // database closes with current_lock already released. The next Current() makes new stores in
  // memory.
  std::shared_ptr<MessageDatabase> closed;
  const std::lock_guard hold(current_lock);
  closed = std::move(current);
}

HRESULT MessageDatabase::Make(const std::string& file, std::shared_ptr<MessageDatabase>* database) {
  registry::DatabaseHandle handle;
  if (const DWORD opened = registry::OpenDatabaseFile(file, &handle); opened != ERROR_SUCCESS) {
    return HRESULT_FROM_WIN32(opened);
  }
  if (const DWORD journal = registry::UseWriteAheadLog(handle.get()); journal != ERROR_SUCCESS) {
    return HRESULT_FROM_WIN32(journal);
  }
  std::shared_ptr<MessageDatabase> made(new MessageDatabase(std::move(handle)));
  // The schema has to come first, because EnsureSmsStore counts the rows of one of its tables. The
  // output is set only when every step has succeeded.
  RETURN_IF_FAILED(made->Execute(kCreateSchema));
  RETURN_IF_FAILED(made->EnsureSmsStore());
  *database = std::move(made);
  return S_OK;
}

HRESULT MessageDatabase::Execute(const char* sql) {
  // sqlite3_exec runs all the statements in the string, so the whole schema goes through one call.
  // No lock is taken here; AddStore already holds lock_ when it calls this.
  const int result = sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
  return result == SQLITE_OK ? S_OK : Fail(result);
}

HRESULT MessageDatabase::Fail(int result) const {
  return HRESULT_FROM_WIN32(registry::ErrorFromSqlite(database_.get(), result));
}

HRESULT MessageDatabase::EnsureSmsStore() {
  SqlStatement count(database_.get(), "SELECT count(*) FROM message_stores");
  if (!count.Step()) {
    return Fail(count.result());
  }
  // Any store at all counts, whatever its name, so reopening a database adds nothing.
  if (count.Integer(0) != 0) {
    return S_OK;
  }
  EntryId sms;
  return AddStore(kTextStoreName, kSmsTransport, &sms);
}

HRESULT MessageDatabase::Exists(ObjectRef object) {
  static constexpr const char* kQueries[] = {"SELECT 1 FROM message_stores WHERE id = ?1",
                                             "SELECT 1 FROM message_folders WHERE id = ?1",
                                             "SELECT 1 FROM messages WHERE id = ?1"};
  // Each type has its own table, and equal row numbers in two tables are different objects. What
  // is neither store nor folder is looked up as a message.
  const char* sql = object.type == MapiObjectType::kStore    ? kQueries[0]
                    : object.type == MapiObjectType::kFolder ? kQueries[1]
                                                             : kQueries[2];
  const CriticalSectionLock hold(lock_);
  SqlStatement query(database_.get(), statements_, sql);
  if (query.Bind(object.row).Step()) {
    return S_OK;
  }
  return query.result() == SQLITE_OK ? MAPI_E_NOT_FOUND : Fail(query.result());
}

HRESULT MessageDatabase::ListStores(std::vector<ObjectRef>* stores) {
  const CriticalSectionLock hold(lock_);
  SqlStatement query(database_.get(), "SELECT id FROM message_stores ORDER BY id");
  // Step returns false both at the end and on an error; result() afterwards tells which. Rows are
  // appended, so the caller passes an empty vector if it wants only these.
  while (query.Step()) {
    stores->push_back({MapiObjectType::kStore, query.Integer(0)});
  }
  return query.result() == SQLITE_OK ? S_OK : Fail(query.result());
}

HRESULT MessageDatabase::ListMessages(ObjectRef folder, std::vector<ObjectRef>* messages) {
  const CriticalSectionLock hold(lock_);
  // The id settles equal delivery times: messages 4 and 9 delivered at the same instant list as 4,
  // 9. A folder that does not exist gives an empty list and S_OK.
  SqlStatement query(database_.get(), "SELECT id FROM messages WHERE folder = ?1 ORDER BY delivered, id");
  query.Bind(folder.row);
  while (query.Step()) {
    messages->push_back({MapiObjectType::kMessage, query.Integer(0)});
  }
  return query.result() == SQLITE_OK ? S_OK : Fail(query.result());
}

HRESULT MessageDatabase::FindFolder(ObjectRef store, FolderRole role, ObjectRef* folder) {
  const CriticalSectionLock hold(lock_);
  SqlStatement query(database_.get(), "SELECT id FROM message_folders WHERE store = ?1 AND role = ?2");
  // Only the first match is read. A store without a folder of that role gives MAPI_E_NOT_FOUND and
  // leaves `folder` as it was.
  if (query.Bind(store.row).Bind(static_cast<std::int64_t>(role)).Step()) {
    *folder = {MapiObjectType::kFolder, query.Integer(0)};
    return S_OK;
  }
  return query.result() == SQLITE_OK ? MAPI_E_NOT_FOUND : Fail(query.result());
}

HRESULT MessageDatabase::FindUnread(std::u16string_view subject, std::vector<EntryId>* messages) {
  const CriticalSectionLock hold(lock_);
  // The join on role covers the inboxes of all stores at once, so a message moved to a folder of
  // another role is no longer found. The subject must match exactly, including case.
  SqlStatement query(database_.get(),
                     "SELECT m.id FROM messages m JOIN message_folders f ON f.id = m.folder "
                     "WHERE f.role = ?1 AND m.subject = ?2 AND (m.flags & ?3) = 0 ORDER BY m.delivered, m.id");
  query.Bind(static_cast<std::int64_t>(FolderRole::kInbox)).Bind(subject).Bind(MSGFLAG_READ);
  while (query.Step()) {
    messages->push_back(EncodeEntryId({MapiObjectType::kMessage, query.Integer(0)}));
  }
  return query.result() == SQLITE_OK ? S_OK : Fail(query.result());
}

}  // namespace platform::messaging
