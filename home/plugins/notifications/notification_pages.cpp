#include "home/plugins/notifications/notification_pages.h"

#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/notification_page_data.h"

namespace home {

CNotificationPageData* AsNotificationPage(CPage* page) {
  return dynamic_cast<CNotificationPageData*>(page);
}

CAccountPageData* AsAccountPage(CPage* page) {
  return dynamic_cast<CAccountPageData*>(page);
}

NotificationPageKind KindOf(CPage& page) {
  const CNotificationPageData* notification = AsNotificationPage(&page);
  return notification ? notification->Kind() : NotificationPageKind::PAGE_KIND_NONE;
}

std::uint32_t MessageCountOf(CPage& page) {
  const CNotificationPageData* notification = AsNotificationPage(&page);
  return notification ? notification->GetMessageCount() : 0;
}

bool IsUnseen(CPage& page) {
  const CNotificationPageData* notification = AsNotificationPage(&page);
  return notification && notification->IsUnseen();
}

void ClearUnseen(CPage& page) {
  if (CNotificationPageData* notification = AsNotificationPage(&page)) {
    notification->SetUnseen(false);
  }
}

bool IsNew(CPage& page) {
  const CNotificationPageData* notification = AsNotificationPage(&page);
  return notification && notification->IsNew();
}

void ClearNew(CPage& page) {
  if (CNotificationPageData* notification = AsNotificationPage(&page)) {
    notification->SetNew(false);
  }
}

NotificationItemType ItemTypeOf(const CAccountPageData& page) {
  return page.ItemType();
}

std::span<const platform::BYTE> StoreIdOf(const CAccountPageData& page) {
  return page.StoreId();
}

std::u16string_view TitleOf(CAccountPageData& page) {
  return page.GetTitle();
}

bool HoldsMessageId(const CAccountPageData& page, std::span<const platform::BYTE> message_id) {
  return page.HoldsMessage(message_id);
}

}  // namespace home
