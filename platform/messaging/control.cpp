#include "platform/messaging/control.h"

#include "platform/messaging/message_database.h"

namespace platform {
namespace {

constexpr char16_t kMailTransport[] = u"";
constexpr char16_t kTextClass[] = u"IPM.SMStext";
constexpr char16_t kMultimediaClass[] = u"IPM.MMS";
constexpr char16_t kMailClass[] = u"IPM.Note";

std::u16string_view ClassOf(DeliveryKind kind) {
  switch (kind) {
    case DeliveryKind::kText:
      return kTextClass;
    case DeliveryKind::kMultimedia:
      return kMultimediaClass;
    case DeliveryKind::kMail:
      break;
  }
  return kMailClass;
}

}  // namespace

HRESULT OpenMessageStores(const std::filesystem::path& data_folder) {
  return messaging::MessageDatabase::OpenAt(data_folder);
}

void CloseMessageStores() {
  messaging::MessageDatabase::Close();
}

HRESULT AddMessageAccount(std::u16string_view display_name, EntryId* store_id) {
  if (!store_id || display_name.empty()) {
    return E_INVALIDARG;
  }
  const auto database = messaging::MessageDatabase::Current();
  return database ? database->AddStore(display_name, kMailTransport, store_id) : E_OUTOFMEMORY;
}

HRESULT DeliverMessage(const Delivery& delivery, EntryId* message_id) {
  if (!message_id) {
    return E_INVALIDARG;
  }
  const auto database = messaging::MessageDatabase::Current();
  if (!database) {
    return E_OUTOFMEMORY;
  }
  const std::u16string_view store = delivery.kind == DeliveryKind::kText ? messaging::kTextStoreName : delivery.account;
  return database->AddMessage(
      {std::u16string(store), std::u16string(ClassOf(delivery.kind)), std::u16string(delivery.sender_name),
       std::u16string(delivery.sender_address), std::u16string(delivery.subject)},
      message_id);
}

HRESULT FindUnreadMessages(std::u16string_view subject, std::vector<EntryId>* message_ids) {
  const auto database = messaging::MessageDatabase::Current();
  return database ? database->FindUnread(subject, message_ids) : E_OUTOFMEMORY;
}

HRESULT MarkMessageRead(std::span<const BYTE> message_id) {
  const auto database = messaging::MessageDatabase::Current();
  return database ? database->MarkRead(message_id) : E_OUTOFMEMORY;
}

HRESULT MoveMessage(std::span<const BYTE> message_id, std::span<const BYTE> folder_id) {
  const auto database = messaging::MessageDatabase::Current();
  return database ? database->Move(message_id, folder_id) : E_OUTOFMEMORY;
}

void HoldMessageNotifications() {
  if (const auto database = messaging::MessageDatabase::Current()) {
    database->notifier().Hold();
  }
}

void ReleaseMessageNotifications() {
  if (const auto database = messaging::MessageDatabase::Current()) {
    database->notifier().Release();
  }
}

}  // namespace platform
