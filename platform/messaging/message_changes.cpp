/*
 * Carries out the changes to the stores: adding a store or message, marking a message read and
 * moving it. Each operation takes lock_, writes to the database, and posts its notifications as
 * one batch before letting go of the lock, so batches are posted in the order of the writes. A
 * failed write posts nothing. The lookup helpers take no lock themselves; the operations here call
 * them with lock_ held.
 */
#include "platform/messaging/message_database.h"
#include "platform/messaging/sql_statement.h"

namespace platform::messaging {
namespace {

constexpr char16_t kRootFolderName[] = u"";
constexpr char16_t kInboxFolderName[] = u"Inbox";
constexpr std::uint64_t kFileTimeHighShift = 32;
constexpr std::int64_t kUnread = 0;

// Joins the two 32-bit halves of the FILETIME into one integer, so that sorting by `delivered`
// sorts by time. The high half is widened before the shift: high 1 and low 5 give 4294967301.
std::int64_t Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(now.dwHighDateTime) << kFileTimeHighShift) |
                                   now.dwLowDateTime);
}

// Leaves old_id and old_parent_id empty; Move fills them in itself.
MapiNotification Notice(MapiEvent event, ObjectRef object, EntryId parent, std::vector<PropTag> changed = {}) {
  MapiNotification notification;
  notification.event = event;
  notification.object_type = object.type;
  notification.entry_id = EncodeEntryId(object);
  notification.parent_id = std::move(parent);
  notification.changed_tags = std::move(changed);
  return notification;
}

}  // namespace

HRESULT MessageDatabase::UnreadCount(std::int64_t folder, LONG* count) {
  SqlStatement query(database_.get(), "SELECT count(*) FROM messages WHERE folder = ?1 AND (flags & ?2) = 0");
  // A count yields a row even for an empty folder, so a Step without one is an error here, not a
  // zero.
  if (!query.Bind(folder).Bind(MSGFLAG_READ).Step()) {
    return Fail(query.result());
  }
  *count = static_cast<LONG>(query.Integer(0));
  return S_OK;
}

// Says that the unread count changed but not what it is now; a sink that needs the number reads
// the property.
MapiNotification MessageDatabase::FolderModified(std::int64_t folder) {
  return Notice(MapiEvent::kObjectModified, {MapiObjectType::kFolder, folder}, {}, {PR_CONTENT_UNREAD});
}

// The schema allows several stores of one name; the lowest id, the one made first, wins. With
// "Work" at ids 2 and 5 the answer is 2. When Step finds no row, result() tells an unknown name
// from a database error.
HRESULT MessageDatabase::StoreOfName(std::u16string_view name, std::int64_t* store) {
  SqlStatement query(database_.get(), "SELECT id FROM message_stores WHERE display_name = ?1 ORDER BY id");
  if (query.Bind(name).Step()) {
    *store = query.Integer(0);
    return S_OK;
  }
  return query.result() == SQLITE_OK ? MAPI_E_NOT_FOUND : Fail(query.result());
}

HRESULT MessageDatabase::FolderOf(ObjectRef message, std::int64_t* folder) {
  SqlStatement query(database_.get(), "SELECT folder FROM messages WHERE id = ?1");
  // Rows are numbered separately in each table, so the type is tested first. Without that, the id
  // of folder 3 would be taken for message 3.
  if (message.type == MapiObjectType::kMessage && query.Bind(message.row).Step()) {
    *folder = query.Integer(0);
    return S_OK;
  }
  return query.result() == SQLITE_OK ? MAPI_E_NOT_FOUND : Fail(query.result());
}

HRESULT MessageDatabase::AddStore(std::u16string_view display_name, std::u16string_view transport, EntryId* store_id) {
  const CriticalSectionLock hold(lock_);
  // One transaction covers the store and both folders, so a failed folder insert cannot leave a
  // store without an inbox.
  RETURN_IF_FAILED(Execute("BEGIN"));
  SqlStatement store(database_.get(), "INSERT INTO message_stores(display_name, transport) VALUES (?1, ?2)");
  store.Bind(display_name).Bind(transport).Step();
  // Read before the folders are inserted, since each insert replaces the connection's last row id.
  const std::int64_t row = sqlite3_last_insert_rowid(database_.get());
  int result = store.result();
  for (const auto& [role, name] :
       {std::pair{FolderRole::kRoot, kRootFolderName}, {FolderRole::kInbox, kInboxFolderName}}) {
    SqlStatement folder(database_.get(), "INSERT INTO message_folders(store, role, display_name) VALUES (?1, ?2, ?3)");
    // After a failure the remaining inserts are skipped and `result` keeps the first error.
    if (result == SQLITE_OK) {
      folder.Bind(row).Bind(static_cast<std::int64_t>(role)).Bind(std::u16string_view(name)).Step();
      result = folder.result();
    }
  }
  if (result != SQLITE_OK) {
    // The error is translated before the rollback, which would replace the last error held by the
    // connection.
    const HRESULT failure = Fail(result);
    static_cast<void>(Execute("ROLLBACK"));
    return failure;
  }
  RETURN_IF_FAILED(Execute("COMMIT"));
  const ObjectRef created{MapiObjectType::kStore, row};
  *store_id = EncodeEntryId(created);
  // Posted only once the commit has succeeded, so sinks do not hear of a store that was rolled
  // back.
  notifier_.Post({Notice(MapiEvent::kObjectCreated, created, {})});
  return S_OK;
}

HRESULT MessageDatabase::AddMessage(const NewMessage& message, EntryId* message_id) {
  const CriticalSectionLock hold(lock_);
  std::int64_t store = 0;
  RETURN_IF_FAILED(StoreOfName(message.store_name, &store));
  std::int64_t folder = 0;
  {
    // The query ends before the insert: a read still open would turn the insert into an upgrade of its
    // snapshot, which fails at once when another connection has written since.
    SqlStatement inbox(database_.get(), "SELECT id FROM message_folders WHERE store = ?1 AND role = ?2");
    if (!inbox.Bind(store).Bind(static_cast<std::int64_t>(FolderRole::kInbox)).Step()) {
      return inbox.result() == SQLITE_OK ? MAPI_E_NOT_FOUND : Fail(inbox.result());
    }
    folder = inbox.Integer(0);
  }
  SqlStatement insert(database_.get(),
                      "INSERT INTO messages(folder, class, sender_name, sender_address, subject, flags, delivered, "
                      "size) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  insert.Bind(folder).Bind(message.message_class).Bind(message.sender_name).Bind(message.sender_address);
  insert.Bind(message.subject).Bind(kUnread).Bind(Now());
  // The size counts the subject alone, in UTF-16 bytes: "Hello" is stored as 10.
  insert.Bind(static_cast<std::int64_t>(message.subject.size() * sizeof(char16_t))).Step();
  if (insert.result() != SQLITE_OK) {
    return Fail(insert.result());
  }
  // The row id belongs to the connection's latest insert; lock_ keeps another AddMessage from
  // inserting in between.
  const ObjectRef added{MapiObjectType::kMessage, sqlite3_last_insert_rowid(database_.get())};
  *message_id = EncodeEntryId(added);
  // As the stores write a message: into the inbox first, its properties after.
  const EntryId parent = EncodeEntryId({MapiObjectType::kFolder, folder});
  notifier_.Post({Notice(MapiEvent::kObjectCreated, added, parent),
                  Notice(MapiEvent::kObjectModified, added, parent, {PR_SUBJECT, PR_MESSAGE_SIZE}),
                  FolderModified(folder)});
  return S_OK;
}

HRESULT MessageDatabase::MarkRead(std::span<const BYTE> message_id) {
  const std::optional<ObjectRef> message = DecodeEntryId(message_id);
  if (!message) {
    return MAPI_E_INVALID_ENTRYID;
  }
  const CriticalSectionLock hold(lock_);
  std::int64_t folder = 0;
  // Comes before the update so that a missing message gives MAPI_E_NOT_FOUND, which leaves an
  // update that changes no row to mean already read.
  RETURN_IF_FAILED(FolderOf(*message, &folder));
  // The flag test in WHERE matters: SQLite counts a matched row as changed even if its value stays
  // the same, so S_FALSE could not be told otherwise. The OR keeps the other flag bits.
  SqlStatement update(database_.get(), "UPDATE messages SET flags = flags | ?1 WHERE id = ?2 AND (flags & ?1) = 0");
  update.Bind(MSGFLAG_READ).Bind(message->row).Step();
  if (update.result() != SQLITE_OK) {
    return Fail(update.result());
  }
  if (sqlite3_changes(database_.get()) == 0) {
    return S_FALSE;
  }
  const EntryId parent = EncodeEntryId({MapiObjectType::kFolder, folder});
  notifier_.Post({Notice(MapiEvent::kObjectModified, *message, parent, {PR_MESSAGE_FLAGS}), FolderModified(folder)});
  return S_OK;
}

HRESULT MessageDatabase::Move(std::span<const BYTE> message_id, std::span<const BYTE> folder_id) {
  const std::optional<ObjectRef> message = DecodeEntryId(message_id);
  const std::optional<ObjectRef> target = DecodeEntryId(folder_id);
  if (!message || !target || target->type != MapiObjectType::kFolder) {
    return MAPI_E_INVALID_ENTRYID;
  }
  const CriticalSectionLock hold(lock_);
  // The old folder must be read before the update overwrites it; the notifications need it.
  std::int64_t source = 0;
  RETURN_IF_FAILED(FolderOf(*message, &source));
  SqlStatement update(database_.get(),
                      "UPDATE messages SET folder = ?1 WHERE id = ?2 "
                      "AND EXISTS (SELECT 1 FROM message_folders WHERE id = ?1)");
  update.Bind(target->row).Bind(message->row).Step();
  if (update.result() != SQLITE_OK) {
    return Fail(update.result());
  }
  if (sqlite3_changes(database_.get()) == 0) {
    return MAPI_E_NOT_FOUND;
  }
  MapiNotification moved = Notice(MapiEvent::kObjectMoved, *message, EncodeEntryId(*target));
  // The id survives a move, so old and new are equal and only the parents differ.
  moved.old_id = moved.entry_id;
  moved.old_parent_id = EncodeEntryId({MapiObjectType::kFolder, source});
  std::vector<MapiNotification> change{std::move(moved)};
  SqlStatement unread(database_.get(), "SELECT (flags & ?1) = 0 FROM messages WHERE id = ?2");
  // Unread counts change only if an unread message really changes folder. Moving one from folder 2
  // to 7 posts three notifications: the move, then folders 2 and 7. A read message, or a move into
  // its own folder, posts the move alone.
  if (source != target->row && unread.Bind(MSGFLAG_READ).Bind(message->row).Step() && unread.Integer(0) != 0) {
    change.push_back(FolderModified(source));
    change.push_back(FolderModified(target->row));
  }
  notifier_.Post(std::move(change));
  return S_OK;
}

}  // namespace platform::messaging
