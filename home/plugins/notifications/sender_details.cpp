// The sender of a single-message page: the name and subject of the message, and the contact the sender's
// address or number finds in the contacts store.

#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/message_store_watcher.h"
#include "home/plugins/notifications/message_texts.h"
#include "home/plugins/system/contact_details.h"
#include "include/home/pim_source.h"

namespace home {
namespace {

constexpr std::size_t kSenderChars = 260;

const std::u16string* TextOf(const platform::PropRow& row, platform::PropTag tag) {
  const platform::PropValue* value = platform::FindProp(row, tag);
  return value ? std::get_if<std::u16string>(&value->value) : nullptr;
}

}  // namespace

platform::HRESULT CMessageStoreWatcher::FindSender(std::u16string_view address, bool by_number, CAccountPageData& page,
                                                   std::u16string* sender) {
  if (!pim_source_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<platform::IPOutlookApp2> application;
  RETURN_IF_FAILED(pim_source_->GetApplication(application.Put()));
  if (address.empty()) {
    return platform::S_OK;
  }
  platform::RefPtr<platform::IItem> item;
  const platform::DWORD kind = by_number ? platform::kFindContactByNumber : platform::kFindContactByEmail;
  RETURN_IF_FAILED(platform::FindMatchingContact(application.Get(), address, kind, item.Put()));
  if (!item) {
    return platform::S_OK;
  }
  platform::RefPtr<platform::IContact> contact;
  if (platform::Failed(item->QueryInterface(platform::IContact::kIid, reinterpret_cast<void**>(contact.Put())))) {
    return platform::E_UNEXPECTED;
  }
  page.SetContact(contact.Get());
  if (sender->empty()) {
    static_cast<void>(ReadContactString(*contact, kSenderChars, sender, platform::kContactDisplayName));
  }
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::ReadSenderDetails(std::span<const platform::BYTE> message_id,
                                                          NotificationItemType type, CAccountPageData& page,
                                                          std::u16string* sender, std::u16string* subject) {
  if (!session_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<platform::IUnknown> opened;
  platform::MapiObjectType object_type{};
  RETURN_IF_FAILED(session_->OpenEntry(message_id, &object_type, opened.Put()));
  platform::RefPtr<platform::IMessage> message;
  RETURN_IF_FAILED(opened->QueryInterface(platform::IMessage::kIid, reinterpret_cast<void**>(message.Put())));
  constexpr platform::PropTag kTags[] = {platform::PR_SENDER_NAME, platform::PR_SUBJECT,
                                         platform::PR_SENDER_EMAIL_ADDRESS};
  platform::PropRow row;
  RETURN_IF_FAILED(message->GetProps(kTags, &row));
  const std::u16string* name = TextOf(row, platform::PR_SENDER_NAME);
  const std::u16string* address = TextOf(row, platform::PR_SENDER_EMAIL_ADDRESS);
  if (!name || !address) {
    return platform::E_FAIL;
  }
  *sender = name->substr(0, kSenderChars - 1);
  const std::u16string* subject_text = TextOf(row, platform::PR_SUBJECT);
  *subject = subject_text ? subject_text->substr(0, kSenderChars - 1) : std::u16string();
  const bool by_number = type == NotificationItemType::ITEM_SMS || type == NotificationItemType::ITEM_MMS;
  std::u16string_view look_up = *address;
  if (by_number) {
    look_up = StripAddress(look_up);
    page.SetSenderAddress(look_up);
  }
  return FindSender(look_up, by_number, page, sender);
}

}  // namespace home
