/*
 * Keeps contacts, appointments and logged calls in SQLite, with one connection to a PimDatabase.
 * Current hands out a shared pointer to the database in use, and OpenAt and Close swap that
 * pointer under current_lock, so a caller goes on with the database it already holds. Make
 * prepares a connection before it is shared. The reading and writing methods then take lock_, run
 * their statements and turn an SQLite failure into an HRESULT through Fail. An item takes two
 * rows: one in pim_items for its id and folder, one in the table of its kind.
 */
#include "platform/pim/pim_database.h"

#include <mutex>

#include "platform/messaging/sql_statement.h"
#include "platform/pim/pim.h"
#include "platform/registry/registry_store.h"

namespace platform::pim {
namespace {

using messaging::SqlStatement;

constexpr char kInMemory[] = ":memory:";

// AUTOINCREMENT keeps the object ids of deleted items from coming back.
constexpr const char* kCreateSchema = R"sql(
  CREATE TABLE IF NOT EXISTS pim_items(
    oid INTEGER PRIMARY KEY AUTOINCREMENT, folder INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS pim_contacts(
    oid INTEGER PRIMARY KEY REFERENCES pim_items(oid) ON DELETE CASCADE,
    name TEXT NOT NULL, number TEXT NOT NULL, picture TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS pim_appointments(
    oid INTEGER PRIMARY KEY REFERENCES pim_items(oid) ON DELETE CASCADE,
    subject TEXT NOT NULL, location TEXT NOT NULL, start REAL NOT NULL, end REAL NOT NULL,
    all_day INTEGER NOT NULL, busy INTEGER NOT NULL, recurrence INTEGER NOT NULL, until REAL NOT NULL);
  CREATE TABLE IF NOT EXISTS call_log(
    id INTEGER PRIMARY KEY, start INTEGER NOT NULL, end INTEGER NOT NULL, kind INTEGER NOT NULL,
    number TEXT NOT NULL, name TEXT NOT NULL, name_type TEXT NOT NULL, note TEXT NOT NULL);
)sql";

// AppointmentOfRow reads these columns by position, so a change of order here must be made there
// too. The trailing blank lets callers append a WHERE or ORDER BY clause.
constexpr const char* kAppointmentColumns =
    "SELECT oid, subject, location, start, end, all_day, busy, recurrence, until FROM pim_appointments ";

std::mutex current_lock;
std::shared_ptr<PimDatabase> current;  // Guarded by current_lock.

AppointmentRecord AppointmentOfRow(SqlStatement& row) {
  AppointmentRecord appointment;
  appointment.oid = static_cast<CEOID>(row.Integer(0));
  appointment.subject = row.Text(1);
  appointment.location = row.Text(2);
  appointment.start = row.Real(3);
  appointment.end = row.Real(4);
  appointment.all_day = row.Integer(5) != 0;
  appointment.busy_status = static_cast<long>(row.Integer(6));
  // The enum's number is what is stored (2 for weekly), so renumbering Recurrence would change the
  // meaning of rows already kept.
  appointment.recurrence = static_cast<Recurrence>(row.Integer(7));
  appointment.recurrence_until = row.Real(8);
  return appointment;
}

ContactRecord ContactOfRow(SqlStatement& row) {
  // Filled by position: the SELECT must list oid, name, number and picture in the order of
  // ContactRecord's fields.
  return {static_cast<CEOID>(row.Integer(0)), row.Text(1), row.Text(2), row.Text(3)};
}

// Binds eight values at the next free placeholders. After the insert has bound the oid as ?1 they
// land on ?2 to ?9; in the update they take ?1 to ?8 and the oid follows as ?9.
SqlStatement& BindAppointment(SqlStatement& statement, const AppointmentRecord& appointment) {
  statement.Bind(appointment.subject).Bind(appointment.location).BindReal(appointment.start);
  statement.BindReal(appointment.end).Bind(std::int64_t{appointment.all_day ? 1 : 0});
  statement.Bind(std::int64_t{appointment.busy_status}).Bind(static_cast<std::int64_t>(appointment.recurrence));
  return statement.BindReal(appointment.recurrence_until);
}

}  // namespace

PimDatabase::PimDatabase(registry::DatabaseHandle database) : database_(std::move(database)) {}

PimDatabase::~PimDatabase() = default;

std::shared_ptr<PimDatabase> PimDatabase::Current() {
  const std::lock_guard hold(current_lock);
  // The lock stays held while the database is opened, so two first callers at once share one store
  // instead of each making their own.
  if (!current) {
    // Opening in memory fails only short of memory; the caller then gets null and the next call tries again.
    static_cast<void>(Make(kInMemory, &current));
  }
  return current;
}

HRESULT PimDatabase::OpenAt(const std::filesystem::path& data_folder) {
  // With an error code the check does not throw; a path that cannot be examined counts as missing.
  std::error_code error;
  if (!std::filesystem::is_directory(data_folder, error)) {
    return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
  }
  std::shared_ptr<PimDatabase> opened;
  // Opened before current_lock is taken: a failure leaves the database in use as it was, and
  // Current does not wait for the file.
  RETURN_IF_FAILED(Make(data_folder / registry::kDatabaseFileName, &opened));
  const std::lock_guard hold(current_lock);
  current = std::move(opened);
  return S_OK;
}

void PimDatabase::Close() {
  // Declared before the lock guard, so it is destroyed after the lock is released. If this was the
  // last reference, the connection closes outside current_lock. The next Current call starts a new
  // empty store in memory.
  std::shared_ptr<PimDatabase> closed;
  const std::lock_guard hold(current_lock);
  closed = std::move(current);
}

HRESULT PimDatabase::Make(const std::filesystem::path& file, std::shared_ptr<PimDatabase>* database) {
  registry::DatabaseHandle handle;
  if (const DWORD opened = registry::OpenDatabaseFile(file, &handle); opened != ERROR_SUCCESS) {
    return HRESULT_FROM_WIN32(opened);
  }
  if (const DWORD journal = registry::UseWriteAheadLog(handle.get()); journal != ERROR_SUCCESS) {
    return HRESULT_FROM_WIN32(journal);
  }
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<PimDatabase> made(new PimDatabase(std::move(handle)));
  // SQLite enforces foreign keys per connection and only on request. Without this, deleting a
  // pim_items row would leave its contact or appointment row behind, since ON DELETE CASCADE would
  // not run.
  RETURN_IF_FAILED(made->Execute("PRAGMA foreign_keys = ON"));
  RETURN_IF_FAILED(made->Execute(kCreateSchema));
  *database = std::move(made);
  return S_OK;
}

HRESULT PimDatabase::Execute(const char* sql) {
  const int result = sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
  return result == SQLITE_OK ? S_OK : Fail(result);
}

HRESULT PimDatabase::Fail(int result) const {
  return HRESULT_FROM_WIN32(registry::ErrorFromSqlite(database_.get(), result));
}

HRESULT PimDatabase::FolderOf(CEOID oid, DWORD* folder) {
  const CriticalSectionLock hold(lock_);
  SqlStatement query(database_.get(), "SELECT folder FROM pim_items WHERE oid = ?1");
  if (query.Bind(std::int64_t{oid}).Step()) {
    *folder = static_cast<DWORD>(query.Integer(0));
    return S_OK;
  }
  // Step gives false both when no row is left and when the statement fails; result() tells the two
  // apart.
  return query.result() == SQLITE_OK ? PimNotFound() : Fail(query.result());
}

HRESULT PimDatabase::ReadContact(CEOID oid, ContactRecord* contact) {
  const CriticalSectionLock hold(lock_);
  SqlStatement query(database_.get(), "SELECT oid, name, number, picture FROM pim_contacts WHERE oid = ?1");
  if (query.Bind(std::int64_t{oid}).Step()) {
    *contact = ContactOfRow(query);
    return S_OK;
  }
  return query.result() == SQLITE_OK ? PimNotFound() : Fail(query.result());
}

HRESULT PimDatabase::ReadAppointment(CEOID oid, AppointmentRecord* appointment) {
  const CriticalSectionLock hold(lock_);
  SqlStatement query(database_.get(), (std::string(kAppointmentColumns) + "WHERE oid = ?1").c_str());
  if (query.Bind(std::int64_t{oid}).Step()) {
    *appointment = AppointmentOfRow(query);
    return S_OK;
  }
  return query.result() == SQLITE_OK ? PimNotFound() : Fail(query.result());
}

HRESULT PimDatabase::ListContacts(std::vector<ContactRecord>* contacts) {
  const CriticalSectionLock hold(lock_);
  SqlStatement query(database_.get(), "SELECT oid, name, number, picture FROM pim_contacts ORDER BY oid");
  while (query.Step()) {
    // Rows are appended: the caller's vector is not cleared first, and rows read before a failure
    // stay in it.
    contacts->push_back(ContactOfRow(query));
  }
  return query.result() == SQLITE_OK ? S_OK : Fail(query.result());
}

HRESULT PimDatabase::ListAppointments(std::vector<AppointmentRecord>* appointments) {
  const CriticalSectionLock hold(lock_);
  SqlStatement query(database_.get(), (std::string(kAppointmentColumns) + "ORDER BY start, oid").c_str());
  while (query.Step()) {
    appointments->push_back(AppointmentOfRow(query));
  }
  return query.result() == SQLITE_OK ? S_OK : Fail(query.result());
}

// Takes the next object id for a folder. The caller holds lock_ and has begun a transaction: the
// last inserted row id belongs to the connection, so another thread's insert in between would give
// the wrong id.
HRESULT PimDatabase::NewItem(DWORD folder, CEOID* oid) {
  SqlStatement insert(database_.get(), "INSERT INTO pim_items(folder) VALUES (?1)");
  // An INSERT yields no row, so a false Step alone is no failure; the result code decides.
  if (!insert.Bind(std::int64_t{folder}).Step() && insert.result() != SQLITE_OK) {
    return Fail(insert.result());
  }
  *oid = static_cast<CEOID>(sqlite3_last_insert_rowid(database_.get()));
  return S_OK;
}

HRESULT PimDatabase::AddContact(const ContactRecord& contact, CEOID* oid) {
  const CriticalSectionLock hold(lock_);
  // The pim_items row and the contact row are stored together or not at all, so no id is left
  // without its contact.
  RETURN_IF_FAILED(Execute("BEGIN"));
  // Kept in a local until the commit succeeds, so a failed add leaves the caller's oid unwritten.
  CEOID added = 0;
  HRESULT result = NewItem(kPimFolderContacts, &added);
  if (Succeeded(result)) {
    SqlStatement insert(database_.get(),
                        "INSERT INTO pim_contacts(oid, name, number, picture) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(std::int64_t{added}).Bind(contact.name).Bind(contact.number).Bind(contact.picture).Step();
    result = insert.result() == SQLITE_OK ? S_OK : Fail(insert.result());
  }
  if (Failed(result)) {
    // The rollback's own result is dropped so that the caller gets the error that caused it.
    static_cast<void>(Execute("ROLLBACK"));
    return result;
  }
  RETURN_IF_FAILED(Execute("COMMIT"));
  *oid = added;
  return S_OK;
}

HRESULT PimDatabase::AddAppointment(const AppointmentRecord& appointment, CEOID* oid) {
  const CriticalSectionLock hold(lock_);
  RETURN_IF_FAILED(Execute("BEGIN"));
  CEOID added = 0;
  HRESULT result = NewItem(kPimFolderCalendar, &added);
  if (Succeeded(result)) {
    // The statement lives only in this block, so it is gone before COMMIT or ROLLBACK runs.
    SqlStatement insert(database_.get(),
                        "INSERT INTO pim_appointments(oid, subject, location, start, end, all_day, busy, recurrence, "
                        "until) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    // The id is the new one; the oid inside the record is ignored.
    BindAppointment(insert.Bind(std::int64_t{added}), appointment).Step();
    result = insert.result() == SQLITE_OK ? S_OK : Fail(insert.result());
  }
  if (Failed(result)) {
    static_cast<void>(Execute("ROLLBACK"));
    return result;
  }
  RETURN_IF_FAILED(Execute("COMMIT"));
  *oid = added;
  return S_OK;
}

HRESULT PimDatabase::ChangeAppointment(const AppointmentRecord& appointment) {
  const CriticalSectionLock hold(lock_);
  SqlStatement update(database_.get(),
                      "UPDATE pim_appointments SET subject = ?1, location = ?2, start = ?3, end = ?4, all_day = ?5, "
                      "busy = ?6, recurrence = ?7, until = ?8 WHERE oid = ?9");
  BindAppointment(update, appointment).Bind(std::int64_t{appointment.oid}).Step();
  if (update.result() != SQLITE_OK) {
    return Fail(update.result());
  }
  // SQLite counts the rows the WHERE clause matched, even when the new values equal the old ones,
  // so an identical rewrite still succeeds. Zero means no appointment has the id, which includes
  // the id of a contact. The count belongs to the connection and must be read under lock_.
  return sqlite3_changes(database_.get()) == 0 ? PimNotFound() : S_OK;
}

HRESULT PimDatabase::DeleteItem(CEOID oid) {
  const CriticalSectionLock hold(lock_);
  // Deleting the parent row is enough for either kind of item, as the cascade removes the contact
  // or appointment row. Cascaded rows are not in sqlite3_changes, so a hit counts as 1.
  SqlStatement remove(database_.get(), "DELETE FROM pim_items WHERE oid = ?1");
  remove.Bind(std::int64_t{oid}).Step();
  if (remove.result() != SQLITE_OK) {
    return Fail(remove.result());
  }
  return sqlite3_changes(database_.get()) == 0 ? PimNotFound() : S_OK;
}

HRESULT PimDatabase::AddCall(const CallRecord& call) {
  const CriticalSectionLock hold(lock_);
  // Calls stand apart from items: they get no pim_items row and no object id, and SQLite assigns
  // the call_log id that later breaks ties in ListCalls.
  SqlStatement insert(database_.get(),
                      "INSERT INTO call_log(start, end, kind, number, name, name_type, note) "
                      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  insert.Bind(call.start).Bind(call.end).Bind(static_cast<std::int64_t>(call.kind)).Bind(call.number);
  insert.Bind(call.name).Bind(call.name_type).Bind(call.note).Step();
  return insert.result() == SQLITE_OK ? S_OK : Fail(insert.result());
}

HRESULT PimDatabase::ListCalls(std::vector<CallRecord>* calls) {
  const CriticalSectionLock hold(lock_);
  SqlStatement query(
      database_.get(),
      "SELECT start, end, kind, number, name, name_type, note FROM call_log ORDER BY start DESC, id DESC");
  while (query.Step()) {
    // The fields are filled by position, so the SELECT follows the order of CallRecord.
    calls->push_back({query.Integer(0), query.Integer(1), static_cast<CallKind>(query.Integer(2)), query.Text(3),
                      query.Text(4), query.Text(5), query.Text(6)});
  }
  return query.result() == SQLITE_OK ? S_OK : Fail(query.result());
}

}  // namespace platform::pim
