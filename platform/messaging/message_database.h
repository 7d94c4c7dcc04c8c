#pragma once

// The message stores as kept: stores, their two folders (the root of the message tree and the inbox) and
// messages, in the device's one SQLite database beside the registry's tables. Until a data folder is opened
// the stores live in memory. A database with no store is given the text-message store "SMS".
//
// Any thread: every call takes the database's lock. Each change is stored before its notifications are
// posted to the notifier.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/messaging/entry_id.h"
#include "platform/messaging/notifier.h"
#include "platform/messaging/sql_statement.h"
#include "platform/registry/sqlite_handle.h"
#include "platform/threads/critical_section.h"

namespace platform::messaging {

// The text-message store, which every phone has.
inline constexpr char16_t kTextStoreName[] = u"SMS";

enum class FolderRole : std::int64_t {
  kRoot = 0,
  kInbox = 1,
};

struct NewMessage {
  std::u16string store_name;
  std::u16string message_class;
  std::u16string sender_name;
  std::u16string sender_address;
  std::u16string subject;
};

class MessageDatabase {
 public:
  // The database in use, opened in memory when none is.
  static std::shared_ptr<MessageDatabase> Current();
  // Replaces the database in use by the one in `data_folder`. Objects opened before keep the old one.
  static HRESULT OpenAt(const std::filesystem::path& data_folder);
  // Goes back to a fresh database in memory.
  static void Close();

  MessageDatabase(const MessageDatabase&) = delete;
  MessageDatabase& operator=(const MessageDatabase&) = delete;
  ~MessageDatabase();

  HRESULT ReadProps(ObjectRef object, std::span<const PropTag> tags, PropRow* values);
  HRESULT Exists(ObjectRef object);
  HRESULT ListStores(std::vector<ObjectRef>* stores);
  HRESULT ListMessages(ObjectRef folder, std::vector<ObjectRef>* messages);
  HRESULT FindFolder(ObjectRef store, FolderRole role, ObjectRef* folder);
  // The unread messages of the stores' inboxes that have the subject, oldest first.
  HRESULT FindUnread(std::u16string_view subject, std::vector<EntryId>* messages);

  HRESULT AddStore(std::u16string_view display_name, std::u16string_view transport, EntryId* store_id);
  // MAPI_E_NOT_FOUND when no store has the name.
  HRESULT AddMessage(const NewMessage& message, EntryId* message_id);
  // S_FALSE when the message was read already.
  HRESULT MarkRead(std::span<const BYTE> message_id);
  HRESULT Move(std::span<const BYTE> message_id, std::span<const BYTE> folder_id);

  Notifier& notifier() { return notifier_; }

 private:
  explicit MessageDatabase(registry::DatabaseHandle database);
  static HRESULT Make(const std::string& file, std::shared_ptr<MessageDatabase>* database);
  HRESULT Execute(const char* sql);
  HRESULT Fail(int result) const;
  HRESULT EnsureSmsStore();
  HRESULT StoreOfName(std::u16string_view name, std::int64_t* store);
  HRESULT FolderOf(ObjectRef message, std::int64_t* folder);
  HRESULT UnreadCount(std::int64_t folder, LONG* count);
  void ReadStoreProps(SqlStatement& row, ObjectRef store, std::span<const PropTag> tags, PropRow* values);
  void ReadFolderProps(SqlStatement& row, ObjectRef folder, std::span<const PropTag> tags, PropRow* values);
  void ReadMessageProps(SqlStatement& row, ObjectRef message, std::span<const PropTag> tags, PropRow* values);
  MapiNotification FolderModified(std::int64_t folder);

  CriticalSection lock_;
  registry::DatabaseHandle database_;
  // The statements every property read and entry check runs; emptied before the database closes.
  StatementCache statements_;
  Notifier notifier_;
};

}  // namespace platform::messaging
