// How CMessageStoreWatcher follows the stores: their notifications, the admission of a message, the
// inbox rescan and the re-reading of the accounts.

#include <algorithm>

#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/entry_id_compare.h"
#include "home/plugins/notifications/message_store_watcher.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"
#include "home/plugins/system/messaging_routines.h"

namespace home {
namespace {

constexpr char16_t kActiveSyncTransport[] = u"ActiveSync";
constexpr char16_t kAirSyncTransport[] = u"AirSync";
constexpr char16_t kTextTransport[] = u"SMS";
constexpr std::u16string_view kMultimediaClassPrefix = u"IPM.MMS";

template <typename T>
platform::HRESULT OpenAs(platform::IMAPISession& session, std::span<const platform::BYTE> id,
                         platform::RefPtr<T>* object) {
  platform::RefPtr<platform::IUnknown> opened;
  platform::MapiObjectType type{};
  RETURN_IF_FAILED(session.OpenEntry(id, &type, opened.Put()));
  return opened->QueryInterface(T::kIid, reinterpret_cast<void**>(object->Put()));
}

// One property of an object: MAPI_E_NOT_FOUND when it does not have it or it is of another type.
template <typename T>
platform::HRESULT ReadProp(platform::IMAPIProp& object, platform::PropTag tag, T* value) {
  platform::PropValue read;
  RETURN_IF_FAILED(platform::HrGetOneProp(&object, tag, &read));
  const T* held = std::get_if<T>(&read.value);
  if (!held) {
    return platform::MAPI_E_NOT_FOUND;
  }
  *value = *held;
  return platform::S_OK;
}

bool Changed(const platform::MapiNotification& notification, platform::PropTag tag) {
  return std::ranges::find(notification.changed_tags, tag) != notification.changed_tags.end();
}

bool IsLater(const platform::FILETIME& time, const platform::FILETIME& since) {
  const auto value = [](const platform::FILETIME& t) {
    return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return value(time) > value(since);
}

}  // namespace

platform::HRESULT CMessageStoreWatcher::OnMapiNotify(platform::DWORD connection,
                                                     const platform::MapiNotification& notification) {
  if (!advised_ || connection != connection_ || !model_) {
    return platform::S_FALSE;
  }
  switch (notification.object_type) {
    case platform::MapiObjectType::kStore:
      RETURN_IF_FAILED(OnStoreNotify(notification));
      break;
    case platform::MapiObjectType::kMessage:
      switch (notification.event) {
        case platform::MapiEvent::kObjectDeleted:
          RETURN_IF_FAILED(RemoveMessage(notification.entry_id));
          break;
        case platform::MapiEvent::kObjectModified:
          RETURN_IF_FAILED(OnMessageModified(notification));
          break;
        case platform::MapiEvent::kObjectMoved:
          RETURN_IF_FAILED(OnMessageMoved(notification));
          break;
        case platform::MapiEvent::kObjectCreated:
          break;
      }
      break;
    default:
      return platform::S_FALSE;
  }
  return model_->ScheduleSummaryRefresh();
}

platform::HRESULT CMessageStoreWatcher::OnStoreNotify(const platform::MapiNotification& notification) {
  switch (notification.event) {
    case platform::MapiEvent::kObjectCreated:
      ReadMultipleExchange();
      return RefreshAccounts();
    case platform::MapiEvent::kObjectDeleted:
      ReadMultipleExchange();
      RETURN_IF_FAILED(model_->RemovePages(NotificationPageKind::PAGE_KIND_ACCOUNT, notification.entry_id,
                                           NotificationItemType::ITEM_ANY));
      RETURN_IF_FAILED(model_->UpdateSummary());
      return RefreshAccounts();
    case platform::MapiEvent::kObjectModified: {
      if (activesync_store_.empty() || !SameEntryId(notification.entry_id, activesync_store_)) {
        return platform::S_OK;
      }
      const bool enabled = SyncMailEnabled();
      return enabled != static_cast<bool>(activesync_page_) ? RefreshAccounts() : platform::S_OK;
    }
    case platform::MapiEvent::kObjectMoved:
      return platform::S_OK;
  }
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::OnMessageModified(const platform::MapiNotification& notification) {
  if (!FindInbox(notification.parent_id)) {
    if (activesync_inbox_.empty() || !SameEntryId(activesync_inbox_, notification.parent_id)) {
      return platform::S_OK;
    }
    RETURN_IF_FAILED(RefreshAccounts());
    if (!FindInbox(notification.parent_id)) {
      return platform::S_OK;
    }
  }
  if (Changed(notification, platform::PR_MESSAGE_FLAGS) && !IsUnread(notification.entry_id)) {
    return RemoveMessage(notification.entry_id);
  }
  if ((Changed(notification, platform::PR_SUBJECT) || Changed(notification, platform::PR_MESSAGE_SIZE)) &&
      IsUnread(notification.entry_id)) {
    return AddMessageFromNotification(notification.entry_id);
  }
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::OnMessageMoved(const platform::MapiNotification& notification) {
  if (SameEntryId(notification.old_parent_id, notification.parent_id)) {
    return platform::S_OK;
  }
  if (FindInbox(notification.old_parent_id)) {
    return RemoveMessage(notification.entry_id);
  }
  if (FindInbox(notification.parent_id) && FindSubtree(notification.old_parent_id) && IsUnread(notification.entry_id)) {
    return AddMessageFromNotification(notification.entry_id);
  }
  return platform::S_OK;
}

bool CMessageStoreWatcher::IsUnread(std::span<const platform::BYTE> message_id) {
  platform::RefPtr<platform::IMessage> message;
  platform::LONG flags = 0;
  return session_ && platform::Succeeded(OpenAs(*session_, message_id, &message)) &&
         platform::Succeeded(ReadProp(*message, platform::PR_MESSAGE_FLAGS, &flags)) &&
         (flags & platform::MSGFLAG_READ) == 0;
}

platform::HRESULT CMessageStoreWatcher::GetItemType(platform::IMsgStore& store, platform::IMessage& message,
                                                    NotificationItemType* type) {
  std::u16string transport;
  RETURN_IF_FAILED(ReadProp(store, platform::PR_TRANSPORT_NAME, &transport));
  if (transport == kActiveSyncTransport || transport == kAirSyncTransport) {
    *type = multiple_exchange_ ? NotificationItemType::ITEM_EMAIL : NotificationItemType::ITEM_ACTIVESYNC;
    return platform::S_OK;
  }
  *type = transport == kTextTransport ? NotificationItemType::ITEM_SMS : NotificationItemType::ITEM_EMAIL;
  std::u16string name;
  RETURN_IF_FAILED(ReadProp(store, platform::PR_DISPLAY_NAME, &name));
  std::u16string message_class;
  RETURN_IF_FAILED(ReadProp(message, platform::PR_MESSAGE_CLASS, &message_class));
  if (!mms_account_name_.empty() && name == mms_account_name_ && message_class.starts_with(kMultimediaClassPrefix)) {
    *type = NotificationItemType::ITEM_MMS;
  }
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::AdmitMessage(std::span<const platform::BYTE> message_id,
                                                     const platform::EntryId& store_id) {
  platform::RefPtr<platform::IMsgStore> store;
  RETURN_IF_FAILED(OpenAs(*session_, store_id, &store));
  platform::RefPtr<platform::IMessage> message;
  RETURN_IF_FAILED(OpenAs(*session_, message_id, &message));
  NotificationItemType type{};
  RETURN_IF_FAILED(GetItemType(*store, *message, &type));
  if (!IsTypeEnabled(type)) {
    return platform::S_FALSE;
  }
  return AddItem(message_id, store_id, type);
}

platform::HRESULT CMessageStoreWatcher::AddMessage(std::span<const platform::BYTE> message_id) {
  if (!session_ || !model_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<platform::IMessage> message;
  RETURN_IF_FAILED(OpenAs(*session_, message_id, &message));
  platform::EntryId store_id;
  RETURN_IF_FAILED(ReadProp(*message, platform::PR_STORE_ENTRYID, &store_id));
  platform::EntryId parent_id;
  RETURN_IF_FAILED(ReadProp(*message, platform::PR_PARENT_ENTRYID, &parent_id));
  // A message met by the cache or a notification and again by the scan would count twice.
  if (!HasStorePage(store_id) || !FindInbox(parent_id) || !IsUnread(message_id) || model_->HoldsMessage(message_id)) {
    return platform::S_FALSE;
  }
  return AdmitMessage(message_id, store_id);
}

platform::HRESULT CMessageStoreWatcher::AddMessageFromNotification(std::span<const platform::BYTE> message_id) {
  if (!session_ || model_->HoldsMessage(message_id)) {
    return platform::S_FALSE;
  }
  platform::RefPtr<platform::IMessage> message;
  RETURN_IF_FAILED(OpenAs(*session_, message_id, &message));
  platform::EntryId parent_id;
  RETURN_IF_FAILED(ReadProp(*message, platform::PR_PARENT_ENTRYID, &parent_id));
  if (!FindInbox(parent_id) || !IsUnread(message_id)) {
    return platform::S_FALSE;
  }
  platform::EntryId store_id;
  RETURN_IF_FAILED(ReadProp(*message, platform::PR_STORE_ENTRYID, &store_id));
  return AdmitMessage(message_id, store_id);
}

platform::HRESULT CMessageStoreWatcher::RescanInboxes(const platform::FILETIME& since) {
  if (!session_) {
    return platform::E_UNEXPECTED;
  }
  // Admitting a message may re-read the accounts; walk a copy of the stores.
  const std::vector<StoreRecord> stores = stores_;
  constexpr platform::PropTag kColumns[] = {platform::PR_ENTRYID, platform::PR_MESSAGE_FLAGS,
                                            platform::PR_MESSAGE_DELIVERY_TIME};
  for (const StoreRecord& store : stores) {
    platform::RefPtr<platform::IMAPIFolder> inbox;
    RETURN_IF_FAILED(OpenAs(*session_, store.inbox_id, &inbox));
    platform::RefPtr<platform::IMAPITable> table;
    RETURN_IF_FAILED(inbox->GetContentsTable(table.Put()));
    RETURN_IF_FAILED(table->SetColumns(kColumns));
    for (;;) {
      std::vector<platform::PropRow> rows;
      RETURN_IF_FAILED(table->QueryRows(1, &rows));
      if (rows.empty()) {
        break;
      }
      const platform::PropRow& row = rows.front();
      const platform::PropValue* id = platform::FindProp(row, platform::PR_ENTRYID);
      const platform::PropValue* flags = platform::FindProp(row, platform::PR_MESSAGE_FLAGS);
      const platform::PropValue* delivered = platform::FindProp(row, platform::PR_MESSAGE_DELIVERY_TIME);
      const auto* id_bytes = id ? std::get_if<platform::EntryId>(&id->value) : nullptr;
      const auto* flag_bits = flags ? std::get_if<platform::LONG>(&flags->value) : nullptr;
      const auto* time = delivered ? std::get_if<platform::FILETIME>(&delivered->value) : nullptr;
      if (id_bytes && flag_bits && time && (*flag_bits & platform::MSGFLAG_READ) == 0 && IsLater(*time, since)) {
        static_cast<void>(AddMessage(*id_bytes));
      }
    }
  }
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::SyncStorePages() {
  for (const StoreRecord& store : std::vector<StoreRecord>(stores_)) {
    const NotificationItemType type = StoreType(store);
    if (HasStorePage(store.store_id) || !IsTypeEnabled(type)) {
      continue;
    }
    RETURN_IF_FAILED(ClearStorePages(type, store.store_id));
    if (type == NotificationItemType::ITEM_SMS && mms_over_sms_) {
      RETURN_IF_FAILED(ClearStorePages(NotificationItemType::ITEM_MMS, store.store_id));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::RefreshAccounts() {
  ReadMmsAccountName();
  RETURN_IF_FAILED(EnumerateStores());
  RETURN_IF_FAILED(SyncStorePages());
  RETURN_IF_FAILED(model_->UpdateSummary());
  if (!model_->IsMerged() || !HasType(type_mask_, NOTIFY_TYPE_EMAIL)) {
    return platform::S_OK;
  }
  if (email_account_count_ == 0) {
    return AddAccountPage();
  }
  DropAddAccountPage();
  return platform::S_OK;
}

}  // namespace home
