#pragma once

// The codes that the notification model, its watchers and its pages share: which kinds of notification a
// model shows, the kinds of its pages and the item types of its message pages.

#include <cstdint>

#include "home/plugins/page_codes.h"

namespace home {

// Which notifications a model shows; a set of these bits.
using NotificationTypeMask = std::uint32_t;
constexpr NotificationTypeMask NOTIFY_TYPE_VOICEMAIL = 0x1;
constexpr NotificationTypeMask NOTIFY_TYPE_MISSED_CALLS = 0x2;
constexpr NotificationTypeMask NOTIFY_TYPE_EMAIL = 0x4;
constexpr NotificationTypeMask NOTIFY_TYPE_MESSAGES = 0x8;  // text and multimedia
constexpr NotificationTypeMask NOTIFY_TYPE_ALL = 0xF;

constexpr bool HasType(NotificationTypeMask mask, NotificationTypeMask type) {
  return (mask & type) != 0;
}

// CPage::GetKind of a notification page.
enum class NotificationPageKind : PageKind {
  PAGE_KIND_NONE = 0,  // the add-account page
  PAGE_KIND_MISSED_CALL = 1,
  PAGE_KIND_VOICEMAIL = 2,
  PAGE_KIND_ACCOUNT = 3,  // message, account and instant-message pages
  PAGE_KIND_NO_NOTIFICATIONS = 5,
};

constexpr PageKind ToPageKind(NotificationPageKind kind) {
  return static_cast<PageKind>(kind);
}

// What a message page of kind PAGE_KIND_ACCOUNT holds; its numeric order is the order of the page groups.
enum class NotificationItemType : std::uint32_t {
  ITEM_SMS = 0,
  ITEM_MMS = 1,
  ITEM_MMS2 = 2,  // never made here, but counted and pictured as ITEM_MMS
  ITEM_MESSENGER = 3,
  ITEM_INSTANT_MESSAGE = 4,
  ITEM_ACTIVESYNC = 5,
  ITEM_EMAIL = 6,
  ITEM_ANY = 8,  // only as a filter of CNotificationModel::RemovePages
};

constexpr bool IsTextType(NotificationItemType type) {
  return type == NotificationItemType::ITEM_SMS || type == NotificationItemType::ITEM_MMS ||
         type == NotificationItemType::ITEM_MMS2;
}
constexpr bool IsMailType(NotificationItemType type) {
  return type == NotificationItemType::ITEM_ACTIVESYNC || type == NotificationItemType::ITEM_EMAIL;
}

// The settings key of every notification model: its options and the shared message cache.
constexpr char16_t kNotificationSettingsKey[] = u"Software\\Zerizozed\\Plaza\\Plaza";
// The image class of the notification pages and the summary's icon source.
constexpr char16_t kNotificationImageClass[] = u"Plaza";

}  // namespace home
