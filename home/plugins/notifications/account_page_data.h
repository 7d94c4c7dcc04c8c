#pragma once

// CAccountPageData: a page of one messaging account: one unread message, a collapsed run of unread
// messages of one account and item type, or (merged) the account with nothing unread. The message-store
// watcher fills it and keeps its message ids; the page carries out the user's actions on it: open the
// message or the account, dismiss, compose, call the sender back.
//
// Made and changed by the watcher and the model on the UI thread; the watcher and the model outlive it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "home/plugins/notifications/notification_page_data.h"
#include "platform/messaging/mapi_types.h"

namespace home {

class CMessageStoreWatcher;

class CAccountPageData : public CNotificationPageData {
 public:
  // `watcher` is null for the instant-message pages, which belong to no store.
  CAccountPageData(CNotificationModel* model, CMessageStoreWatcher* watcher, const char16_t* icon_source);

  // Select (open the message or the account), soft key 2 (dismiss, switch to the account or compose) and
  // talk (call a text's sender). E_NOTIMPL for other actions and for talk without a sender to call.
  platform::HRESULT DoAction(PageAction action) override;
  std::uint32_t GetMessageCount() const override { return static_cast<std::uint32_t>(message_ids_.size()); }

  NotificationItemType ItemType() const { return item_type_; }
  void SetItemType(NotificationItemType type) { item_type_ = type; }
  std::span<const platform::BYTE> StoreId() const { return store_id_; }
  void SetStoreId(std::span<const platform::BYTE> store_id) { store_id_.assign(store_id.begin(), store_id.end()); }
  // The store's friendly name: the name the mail application switches to and composes from.
  void SetAccountName(std::u16string_view name) { account_name_ = name; }
  // The address a text page calls back: the sender's address without its name and brackets.
  const std::u16string& SenderAddress() const { return sender_address_; }
  void SetSenderAddress(std::u16string_view address) { sender_address_ = address; }

  // The ids of the messages the page stands for, in the order they were added.
  const std::vector<platform::EntryId>& MessageIds() const { return message_ids_; }
  // The first id, empty without ids.
  platform::EntryId FirstMessageId() const { return message_ids_.empty() ? platform::EntryId() : message_ids_.front(); }
  void AddMessageId(std::span<const platform::BYTE> message_id);
  // False when the page does not hold the id.
  bool RemoveMessageId(std::span<const platform::BYTE> message_id);
  bool HoldsMessage(std::span<const platform::BYTE> message_id) const;

  // The size of the first id; E_INVALIDARG for a null `size`, E_FAIL without ids.
  platform::HRESULT GetFirstIdSize(std::uint32_t* size) const;
  // Copies the ids of `id_size` bytes in list order, back to back, while they fit in `capacity`, and
  // reports the bytes written; ids of another size are passed over (they could not be told apart when
  // read back). E_INVALIDARG for a null buffer or count.
  platform::HRESULT CopyIds(std::uint32_t capacity, std::uint32_t id_size, platform::BYTE* buffer,
                            std::uint32_t* bytes) const;

 protected:
  ~CAccountPageData() override;

 private:
  platform::HRESULT Select();
  platform::HRESULT SoftKey2();
  platform::HRESULT Talk();
  platform::HRESULT SwitchToAccount();
  platform::HRESULT Compose();

  NotificationItemType item_type_ = NotificationItemType::ITEM_EMAIL;
  platform::EntryId store_id_;
  std::u16string account_name_;
  std::vector<platform::EntryId> message_ids_;
  std::u16string sender_address_;
  CMessageStoreWatcher* watcher_;
};

}  // namespace home
