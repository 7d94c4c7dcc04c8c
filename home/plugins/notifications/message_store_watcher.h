#pragma once

// CMessageStoreWatcher: keeps the message pages of a notification model in step with the message stores.
// It knows the inbox of every watched store (the text store "SMS", the multimedia account, the ActiveSync
// store and the other mail accounts), listens to the stores' object notifications through the event
// manager's MAPI source, and turns each unread inbox message into a page: one page per message while an
// account has fewer than the collapse threshold, one collapsed page per account and item type from then
// on. It restores the cached messages at start-up and removes or shrinks pages as messages are read,
// deleted or moved away.
//
// Made, initialised and released by its model, which it borrows (the model outlives it). UI thread
// only: the MAPI source delivers notifications through the event window.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/core/base/ref_counted.h"
#include "home/plugins/notifications/notification_codes.h"
#include "home/plugins/page.h"
#include "include/home/event_services.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/clock/wall_time.h"
#include "platform/messaging/mapi.h"

namespace home {

class CNotificationModel;
class CAccountPageData;
class CAddAccountPageData;
class IMapiSource;
class IPimSource;

// One watched store: its IPM subtree, its inbox and itself.
struct StoreRecord {
  platform::EntryId subtree_id;
  platform::EntryId inbox_id;
  platform::EntryId store_id;
};

// The mask of the object events the watcher registers for.
constexpr platform::DWORD kWatchedMapiEvents = platform::EventMask(platform::MapiEvent::kObjectCreated) |
                                               platform::EventMask(platform::MapiEvent::kObjectDeleted) |
                                               platform::EventMask(platform::MapiEvent::kObjectModified) |
                                               platform::EventMask(platform::MapiEvent::kObjectMoved);

class CMessageStoreWatcher final : public framework::CRefCounted {
 public:
  // `image_class` is the model's name; it is not copied.
  CMessageStoreWatcher(NotificationTypeMask mask, const char16_t* image_class);

  // Registers with the host's MAPI source (the owner's IMapiSink, which the model answers with this
  // watcher), reads the stores and makes the pages of stores without messages; the first failing step's
  // HRESULT is returned (E_FAIL without the resource module).
  platform::HRESULT Initialize(CNotificationModel* model, ITimerService* host, ITimerSink* owner);
  // Ends the registration and drops the sources; safe on a half-initialised watcher and twice.
  void Uninitialize();

  // For the model's QueryInterface: the IMapiSink that stands for this watcher (a reference added) when
  // `iid` names it, else E_NOINTERFACE.
  platform::HRESULT QueryMapiSink(const platform::IID& iid, void** object);
  // One object notification of the stores; S_FALSE for another connection or an unwatched object type.
  // A failing handler's HRESULT is returned and the summary refresh skipped.
  platform::HRESULT OnMapiNotify(platform::DWORD connection, const platform::MapiNotification& notification);

  // Admits one cached or rescanned message: only an unread inbox message of an account that has a page.
  platform::HRESULT AddMessage(std::span<const platform::BYTE> message_id);
  // Admits every unread inbox message delivered after `since`.
  platform::HRESULT RescanInboxes(const platform::FILETIME& since);
  // Resets one account's pages: removed, or (merged) one empty account page in their place.
  platform::HRESULT ClearStorePages(NotificationItemType type, std::span<const platform::BYTE> store_id);
  // For the account pages' actions.
  platform::HRESULT RequestRefresh();
  platform::HRESULT RemovePage(CPage* page);

  // The session the pages open messages with; null before Initialize.
  platform::IMAPISession* Session() const { return session_.Get(); }

 private:
  class Sink;
  struct MessageRefs;

  ~CMessageStoreWatcher() override;

  // Stores.
  platform::HRESULT EnumerateStores();
  platform::HRESULT AcceptStore(platform::IMAPISession& session, const platform::PropRow& row);
  platform::HRESULT SyncStorePages();
  platform::HRESULT RefreshAccounts();
  void ReadMmsAccountName();
  void ReadMultipleExchange();
  const StoreRecord* FindInbox(std::span<const platform::BYTE> folder_id) const;
  const StoreRecord* FindSubtree(std::span<const platform::BYTE> folder_id) const;
  NotificationItemType StoreType(const StoreRecord& store) const;
  bool IsTypeEnabled(NotificationItemType type) const;
  platform::HRESULT GetItemType(platform::IMsgStore& store, platform::IMessage& message, NotificationItemType* type);
  bool IsUnread(std::span<const platform::BYTE> message_id);

  // Notifications.
  platform::HRESULT OnStoreNotify(const platform::MapiNotification& notification);
  platform::HRESULT OnMessageModified(const platform::MapiNotification& notification);
  platform::HRESULT OnMessageMoved(const platform::MapiNotification& notification);
  platform::HRESULT AddMessageFromNotification(std::span<const platform::BYTE> message_id);
  platform::HRESULT RemoveMessage(std::span<const platform::BYTE> message_id);
  platform::HRESULT AdmitMessage(std::span<const platform::BYTE> message_id, const platform::EntryId& store_id);

  // Pages.
  platform::HRESULT AddItem(std::span<const platform::BYTE> message_id, std::span<const platform::BYTE> store_id,
                            NotificationItemType type);
  std::vector<platform::RefPtr<CAccountPageData>> StorePages(std::span<const platform::BYTE> store_id,
                                                             NotificationItemType type) const;
  bool HasStorePage(std::span<const platform::BYTE> store_id);
  platform::HRESULT RemoveFromPage(CAccountPageData& page, std::span<const platform::BYTE> message_id);
  bool CurrentPageIsOfStore(std::span<const platform::BYTE> store_id);
  platform::HRESULT RemoveEmptyPages(std::span<const platform::BYTE> store_id, NotificationItemType type);
  platform::HRESULT CreateCollapsedPage(NotificationItemType type, std::span<const platform::BYTE> message_id,
                                        std::span<const platform::BYTE> store_id,
                                        platform::RefPtr<CAccountPageData>* page);
  platform::HRESULT CreateSinglePage(NotificationItemType type, std::span<const platform::BYTE> message_id,
                                     std::span<const platform::BYTE> store_id,
                                     platform::RefPtr<CAccountPageData>* page);
  platform::HRESULT AddToCollapsedPage(NotificationItemType type, std::span<const platform::BYTE> message_id,
                                       std::span<const platform::BYTE> store_id,
                                       platform::RefPtr<CAccountPageData>* page);
  platform::HRESULT NewAccountPage(NotificationItemType type, platform::RefPtr<CAccountPageData>* page);
  platform::HRESULT FillAccountPage(CAccountPageData& page, std::span<const platform::BYTE> message_id,
                                    std::span<const platform::BYTE> store_id, bool collapsed);
  platform::HRESULT SetPicture(CPage& page, std::u16string_view key, std::span<const platform::BYTE> store_id);
  platform::HRESULT WriteCountLine(CAccountPageData& page);
  platform::HRESULT FormatCountLine(NotificationItemType type, std::uint32_t count, std::u16string* line);
  platform::HRESULT ReadSenderDetails(std::span<const platform::BYTE> message_id, NotificationItemType type,
                                      CAccountPageData& page, std::u16string* sender, std::u16string* subject);
  platform::HRESULT FindSender(std::u16string_view address, bool by_number, CAccountPageData& page,
                               std::u16string* sender);
  std::u16string GetAccountImage(std::span<const platform::BYTE> store_id);
  platform::HRESULT AddAccountPage();
  void DropAddAccountPage();
  platform::HRESULT ReadPageStrings();

  std::vector<StoreRecord> stores_;
  platform::RefPtr<platform::IMAPISession> session_;
  platform::RefPtr<IMapiSource> mapi_source_;
  std::unique_ptr<Sink> sink_;
  platform::RefPtr<IPimSource> pim_source_;
  platform::RefPtr<CAccountPageData> activesync_page_;
  platform::RefPtr<CAddAccountPageData> add_account_page_;
  CNotificationModel* model_ = nullptr;
  platform::DWORD connection_ = 0;
  bool advised_ = false;
  std::u16string activesync_store_name_;
  platform::EntryId text_inbox_;
  platform::EntryId mms_inbox_;
  platform::EntryId activesync_inbox_;
  platform::EntryId activesync_store_;
  platform::HMODULE resource_module_;
  std::u16string mms_account_name_;
  std::u16string text_title_;
  std::u16string mms_title_;
  std::u16string text_count_format_;
  std::u16string mms_count_format_;
  std::uint32_t email_account_count_ = 0;
  bool mms_over_sms_ = false;
  bool multiple_exchange_ = false;
  NotificationTypeMask type_mask_;
  const char16_t* image_class_;
};

}  // namespace home
