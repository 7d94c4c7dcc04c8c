#include "platform/messaging/message_database.h"
#include "platform/messaging/sql_statement.h"

namespace platform::messaging {
namespace {

constexpr std::uint64_t kFileTimeHighShift = 32;

FILETIME ToFileTime(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return {static_cast<DWORD>(bits), static_cast<DWORD>(bits >> kFileTimeHighShift)};
}

// Columns of the row each object's properties are read from.
enum StoreColumn { kStoreName, kStoreTransport };
enum FolderColumn { kFolderStore, kFolderName };
enum MessageColumn {
  kMessageFolder,
  kMessageStore,
  kMessageClass,
  kSenderName,
  kSenderAddress,
  kSubject,
  kFlags,
  kDelivered,
  kSize
};

constexpr const char* kSelectStore = "SELECT display_name, transport FROM message_stores WHERE id = ?1";
constexpr const char* kSelectFolder = "SELECT store, display_name FROM message_folders WHERE id = ?1";
constexpr const char* kSelectMessage =
    "SELECT m.folder, f.store, m.class, m.sender_name, m.sender_address, m.subject, m.flags, m.delivered, m.size "
    "FROM messages m JOIN message_folders f ON f.id = m.folder WHERE m.id = ?1";

const char* SelectFor(MapiObjectType type) {
  switch (type) {
    case MapiObjectType::kStore:
      return kSelectStore;
    case MapiObjectType::kFolder:
      return kSelectFolder;
    case MapiObjectType::kMessage:
      break;
  }
  return kSelectMessage;
}

EntryId IdOf(MapiObjectType type, std::int64_t row) {
  return EncodeEntryId({type, row});
}

}  // namespace

HRESULT MessageDatabase::ReadProps(ObjectRef object, std::span<const PropTag> tags, PropRow* values) {
  const CriticalSectionLock hold(lock_);
  SqlStatement row(database_.get(), statements_, SelectFor(object.type));
  if (!row.Bind(object.row).Step()) {
    return row.result() == SQLITE_OK ? MAPI_E_NOT_FOUND : Fail(row.result());
  }
  values->clear();
  switch (object.type) {
    case MapiObjectType::kStore:
      ReadStoreProps(row, object, tags, values);
      break;
    case MapiObjectType::kFolder:
      ReadFolderProps(row, object, tags, values);
      break;
    case MapiObjectType::kMessage:
      ReadMessageProps(row, object, tags, values);
      break;
  }
  for (const PropValue& value : *values) {
    if (std::holds_alternative<std::monostate>(value.value)) {
      return MAPI_W_ERRORS_RETURNED;
    }
  }
  return S_OK;
}

void MessageDatabase::ReadStoreProps(SqlStatement& row, ObjectRef store, std::span<const PropTag> tags,
                                     PropRow* values) {
  for (const PropTag tag : tags) {
    PropValue& value = values->emplace_back(PropValue{tag, {}});
    if (tag == PR_ENTRYID || tag == PR_STORE_ENTRYID) {
      value.value = EncodeEntryId(store);
    } else if (tag == PR_DISPLAY_NAME) {
      value.value = row.Text(kStoreName);
    } else if (tag == PR_TRANSPORT_NAME) {
      value.value = row.Text(kStoreTransport);
    } else if (tag == PR_IPM_SUBTREE_ENTRYID) {
      SqlStatement root(database_.get(), "SELECT id FROM message_folders WHERE store = ?1 AND role = ?2");
      if (root.Bind(store.row).Bind(static_cast<std::int64_t>(FolderRole::kRoot)).Step()) {
        value.value = IdOf(MapiObjectType::kFolder, root.Integer(0));
      }
    }
  }
}

void MessageDatabase::ReadFolderProps(SqlStatement& row, ObjectRef folder, std::span<const PropTag> tags,
                                      PropRow* values) {
  for (const PropTag tag : tags) {
    PropValue& value = values->emplace_back(PropValue{tag, {}});
    if (tag == PR_ENTRYID) {
      value.value = EncodeEntryId(folder);
    } else if (tag == PR_STORE_ENTRYID) {
      value.value = IdOf(MapiObjectType::kStore, row.Integer(kFolderStore));
    } else if (tag == PR_DISPLAY_NAME) {
      value.value = row.Text(kFolderName);
    } else if (tag == PR_CONTENT_UNREAD) {
      LONG unread = 0;
      if (Succeeded(UnreadCount(folder.row, &unread))) {
        value.value = unread;
      }
    }
  }
}

void MessageDatabase::ReadMessageProps(SqlStatement& row, ObjectRef message, std::span<const PropTag> tags,
                                       PropRow* values) {
  for (const PropTag tag : tags) {
    PropValue& value = values->emplace_back(PropValue{tag, {}});
    switch (tag) {
      case PR_ENTRYID:
        value.value = EncodeEntryId(message);
        break;
      case PR_PARENT_ENTRYID:
        value.value = IdOf(MapiObjectType::kFolder, row.Integer(kMessageFolder));
        break;
      case PR_STORE_ENTRYID:
        value.value = IdOf(MapiObjectType::kStore, row.Integer(kMessageStore));
        break;
      case PR_MESSAGE_CLASS:
        value.value = row.Text(kMessageClass);
        break;
      case PR_SENDER_NAME:
        value.value = row.Text(kSenderName);
        break;
      case PR_SENDER_EMAIL_ADDRESS:
        value.value = row.Text(kSenderAddress);
        break;
      case PR_SUBJECT:
        value.value = row.Text(kSubject);
        break;
      case PR_MESSAGE_FLAGS:
        value.value = static_cast<LONG>(row.Integer(kFlags));
        break;
      case PR_MESSAGE_DELIVERY_TIME:
        value.value = ToFileTime(row.Integer(kDelivered));
        break;
      case PR_MESSAGE_SIZE:
        value.value = static_cast<LONG>(row.Integer(kSize));
        break;
      default:
        break;
    }
  }
}

}  // namespace platform::messaging
