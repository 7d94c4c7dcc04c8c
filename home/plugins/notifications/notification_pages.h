#pragma once

// What the model and the watcher read of the pages in their list, which all derive from
// CNotificationPageData: the kind, the message count and the marks, and for account pages their item
// type, store and message ids. A page of another class reads as kind 0 with no messages.

#include <cstdint>
#include <span>
#include <string_view>

#include "home/plugins/notifications/notification_codes.h"
#include "home/plugins/page.h"
#include "platform/base/types.h"

namespace home {

class CNotificationPageData;
class CAccountPageData;

CNotificationPageData* AsNotificationPage(CPage* page);
// Null for a page that is not an account page.
CAccountPageData* AsAccountPage(CPage* page);

NotificationPageKind KindOf(CPage& page);
std::uint32_t MessageCountOf(CPage& page);
bool IsUnseen(CPage& page);
void ClearUnseen(CPage& page);
bool IsNew(CPage& page);
void ClearNew(CPage& page);

NotificationItemType ItemTypeOf(const CAccountPageData& page);
std::span<const platform::BYTE> StoreIdOf(const CAccountPageData& page);
std::u16string_view TitleOf(CAccountPageData& page);
bool HoldsMessageId(const CAccountPageData& page, std::span<const platform::BYTE> message_id);

}  // namespace home
