#pragma once

// The message stores' control face, for the simulator and the tests. The product never includes it.
//
// Each call stores its change and then posts the change's notifications to the stores' thread; they
// reach advise sinks after the call returns (under the manual clock, once AdvanceClock(0) returns).

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/base/hresult.h"
#include "platform/messaging/mapi_types.h"

namespace platform {

// Keeps the stores in the device database of `data_folder` from now on; sessions opened before keep the
// stores they had. A database without stores gets the "SMS" store. HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)
// for a missing folder, or the database's error.
HRESULT OpenMessageStores(const std::filesystem::path& data_folder);
// Back to fresh stores in memory, holding only "SMS".
void CloseMessageStores();

// Adds a mail account: a store named `display_name`, with its inbox.
HRESULT AddMessageAccount(std::u16string_view display_name, EntryId* store_id);

enum class DeliveryKind {
  kText,        // into "SMS"
  kMultimedia,  // into the store named by `account`, class "IPM.MMS"
  kMail,        // into the store named by `account`
};

struct Delivery {
  DeliveryKind kind = DeliveryKind::kText;
  std::u16string_view account;
  std::u16string_view sender_name;
  std::u16string_view sender_address;
  std::u16string_view subject;
};

// Writes an unread message into its store's inbox. MAPI_E_NOT_FOUND when the store does not exist.
HRESULT DeliverMessage(const Delivery& delivery, EntryId* message_id);
// The entry ids of the unread messages in the stores' inboxes that have the subject, oldest first.
HRESULT FindUnreadMessages(std::u16string_view subject, std::vector<EntryId>* message_ids);
// S_FALSE when it was read already; MAPI_E_NOT_FOUND for a message that is gone.
HRESULT MarkMessageRead(std::span<const BYTE> message_id);
// Moves a message into another folder; its entry id stays.
HRESULT MoveMessage(std::span<const BYTE> message_id, std::span<const BYTE> folder_id);

// From a hold to its release the stores' changes are kept back; the release sends them, in order, as a
// single batch of notifications (one that may span stores).
void HoldMessageNotifications();
void ReleaseMessageNotifications();

}  // namespace platform
