/*
 * Implements the session, store, folder, message and table objects as thin ref-counted wrappers
 * around one shared MessageDatabase. MAPILogonEx takes the current database and gives it to a
 * Session, which passes it to each object it opens, so those objects need neither the session nor
 * the current-database slot afterwards. Ids are decoded at the session's edge; below it objects
 * are named by ObjectRef. The objects hold no property values: each read goes to the database and
 * so can find its object gone.
 */
#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/base/com_object.h"
#include "platform/messaging/mapi.h"
#include "platform/messaging/message_database.h"

namespace platform::messaging {
namespace {

using Database = std::shared_ptr<MessageDatabase>;

// Shared by the whole process. Logon only tests it for zero; sessions already open do not look at
// it again.
std::atomic<int> initialize_count{0};

template <typename Interface>
class PropObject : public ComObject<Interface> {
 public:
  PropObject(Database database, ObjectRef object) : database_(std::move(database)), object_(object) {}
  HRESULT GetProps(std::span<const PropTag> tags, PropRow* values) override {
    return values ? database_->ReadProps(object_, tags, values) : E_INVALIDARG;
  }

 protected:
  Database database_;
  ObjectRef object_;
};

class Table final : public ComObject<IMAPITable> {
 public:
  Table(Database database, std::vector<ObjectRef> rows, std::vector<PropTag> columns)
      : database_(std::move(database)), rows_(std::move(rows)), columns_(std::move(columns)) {}
  // Applies from the next QueryRows on. The read position stays where it is, so changing columns
  // does not rewind the table.
  HRESULT SetColumns(std::span<const PropTag> tags) override {
    columns_.assign(tags.begin(), tags.end());
    return S_OK;
  }
  HRESULT QueryRows(LONG count, std::vector<PropRow>* rows) override {
    if (!rows || count < 0) {
      return E_INVALIDARG;
    }
    rows->clear();
    while (next_ < rows_.size() && rows->size() < static_cast<std::size_t>(count)) {
      PropRow row;
      // The position moves on before the result is known, so a row that is gone is passed over and
      // does not use up the count. With three rows, the second deleted, a count of 2 returns the
      // first and third and leaves next_ at 3.
      const HRESULT read = database_->ReadProps(rows_[next_++], columns_, &row);
      // A row that merely lacks some columns comes back as MAPI_W_ERRORS_RETURNED, a success code,
      // and is kept with empty values.
      if (read == MAPI_E_NOT_FOUND) {
        continue;
      }
      RETURN_IF_FAILED(read);
      rows->push_back(std::move(row));
    }
    return S_OK;
  }

 private:
  Database database_;
  std::vector<ObjectRef> rows_;
  std::vector<PropTag> columns_;
  std::size_t next_ = 0;
};

class Store final : public PropObject<IMsgStore> {
 public:
  using PropObject::PropObject;
  HRESULT GetReceiveFolder(std::u16string_view message_class, EntryId* folder_id) override {
    if (!folder_id) {
      return E_INVALIDARG;
    }
    if (!message_class.empty()) {
      return MAPI_E_NOT_FOUND;  // Every class is received in the inbox; none has a folder of its own.
    }
    ObjectRef inbox;
    RETURN_IF_FAILED(database_->FindFolder(object_, FolderRole::kInbox, &inbox));
    *folder_id = EncodeEntryId(inbox);
    return S_OK;
  }
};

class Folder final : public PropObject<IMAPIFolder> {
 public:
  using PropObject::PropObject;
  // The table starts with PR_ENTRYID as its one column; a caller that wants more calls SetColumns
  // before querying.
  HRESULT GetContentsTable(IMAPITable** table) override {
    if (!table) {
      return E_INVALIDARG;
    }
    std::vector<ObjectRef> messages;
    RETURN_IF_FAILED(database_->ListMessages(object_, &messages));
    *table = MakeRef<Table>(database_, std::move(messages), std::vector<PropTag>{PR_ENTRYID}).Detach();
    return S_OK;
  }
};

class Message final : public PropObject<IMessage> {
 public:
  using PropObject::PropObject;
};

class Session final : public ComObject<IMAPISession> {
 public:
  explicit Session(Database database) : database_(std::move(database)) {}
  // The notifier belongs to the database, which may outlive the session, so a session released
  // without Logoff must still withdraw its sinks. After an explicit Logoff the list is empty and
  // this does nothing.
  ~Session() override { static_cast<void>(Session::Logoff()); }

  HRESULT GetMsgStoresTable(IMAPITable** table) override {
    if (!table) {
      return E_INVALIDARG;
    }
    std::vector<ObjectRef> stores;
    RETURN_IF_FAILED(database_->ListStores(&stores));
    *table = MakeRef<Table>(database_, std::move(stores),
                            std::vector<PropTag>{PR_ENTRYID, PR_DISPLAY_NAME, PR_IPM_SUBTREE_ENTRYID})
                 .Detach();
    return S_OK;
  }

  HRESULT OpenEntry(std::span<const BYTE> entry_id, MapiObjectType* object_type, IUnknown** object) override {
    if (!object_type || !object) {
      return E_INVALIDARG;
    }
    const std::optional<ObjectRef> target = DecodeEntryId(entry_id);
    if (!target) {
      return MAPI_E_INVALID_ENTRYID;
    }
    // Existence is checked only at this moment. An object deleted later stays callable, and its
    // reads then report the loss. Both outputs are left untouched on failure.
    RETURN_IF_FAILED(database_->Exists(*target));
    *object_type = target->type;
    *object = Open(*target);
    return S_OK;
  }

  HRESULT Advise(DWORD event_mask, IMAPIAdviseSink* sink, DWORD* connection) override {
    RETURN_IF_FAILED(database_->notifier().Advise(event_mask, sink, connection));
    const CriticalSectionLock hold(lock_);
    // The session remembers its connections so that Logoff can withdraw them, and so that Unadvise
    // can tell its own from those of others.
    connections_.push_back(*connection);
    return S_OK;
  }

  HRESULT Unadvise(DWORD connection) override {
    const CriticalSectionLock hold(lock_);
    // Only this session's connections are searched. One made by another session gives
    // MAPI_E_NOT_FOUND and stays registered.
    const auto found = std::ranges::find(connections_, connection);
    if (found == connections_.end()) {
      return MAPI_E_NOT_FOUND;
    }
    connections_.erase(found);
    return database_->notifier().Unadvise(connection);
  }

  HRESULT CompareEntryIDs(std::span<const BYTE> first, std::span<const BYTE> second, bool* equal) override {
    const std::optional<ObjectRef> left = DecodeEntryId(first);
    const std::optional<ObjectRef> right = DecodeEntryId(second);
    if (!equal || !left || !right) {
      // A null `equal` takes precedence over a malformed id.
      return equal ? MAPI_E_INVALID_ENTRYID : E_INVALIDARG;
    }
    *equal = *left == *right;
    return S_OK;
  }

  HRESULT Logoff() override {
    const CriticalSectionLock hold(lock_);
    for (const DWORD connection : connections_) {
      static_cast<void>(database_->notifier().Unadvise(connection));
    }
    connections_.clear();
    return S_OK;
  }

 private:
  IUnknown* Open(ObjectRef target) {
    // DecodeEntryId admits just these three types, so leaving the switch means a message. The
    // pointer carries one reference, which passes to the caller.
    switch (target.type) {
      case MapiObjectType::kStore:
        return static_cast<IMsgStore*>(MakeRef<Store>(database_, target).Detach());
      case MapiObjectType::kFolder:
        return static_cast<IMAPIFolder*>(MakeRef<Folder>(database_, target).Detach());
      case MapiObjectType::kMessage:
        break;
    }
    return static_cast<IMessage*>(MakeRef<Message>(database_, target).Detach());
  }

  Database database_;
  CriticalSection lock_;
  std::vector<DWORD> connections_;
};

}  // namespace
}  // namespace platform::messaging

namespace platform {

HRESULT MAPIInitialize() {
  ++messaging::initialize_count;
  return S_OK;
}

void MAPIUninitialize() {
  int count = messaging::initialize_count.load();
  // The count stops at zero, so a surplus call has no effect. If two threads both see 1, one
  // exchanges it for 0; the other's exchange fails, reloads 0 and ends the loop.
  while (count > 0 && !messaging::initialize_count.compare_exchange_weak(count, count - 1)) {
  }
}

HRESULT MAPILogonEx(IMAPISession** session) {
  if (!session) {
    return E_INVALIDARG;
  }
  if (messaging::initialize_count.load() == 0) {
    return MAPI_E_NOT_INITIALIZED;
  }
  std::shared_ptr<messaging::MessageDatabase> database = messaging::MessageDatabase::Current();
  if (!database) {
    return MAPI_E_LOGON_FAILED;
  }
  *session = MakeRef<messaging::Session>(std::move(database)).Detach();
  return S_OK;
}

HRESULT HrGetOneProp(IMAPIProp* object, PropTag tag, PropValue* value) {
  if (!object || !value) {
    return E_INVALIDARG;
  }
  PropRow values;
  const PropTag tags[] = {tag};
  const HRESULT read = object->GetProps(tags, &values);
  RETURN_IF_FAILED(read);
  // MAPI_W_ERRORS_RETURNED passes RETURN_IF_FAILED, so a missing property needs its own test. The
  // caller gets the same MAPI_E_NOT_FOUND for a missing property as for an object that is gone.
  if (read == MAPI_W_ERRORS_RETURNED || values.empty()) {
    return MAPI_E_NOT_FOUND;
  }
  *value = std::move(values.front());
  return S_OK;
}

}  // namespace platform
