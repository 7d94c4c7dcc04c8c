// How CMessage follows the stores and the phone's state: stores that come, go or are renamed rebuild
// the pages; an inbox whose count changed refreshes its pages; the multimedia count and the end of a
// synchronisation arrive as registry watches.

#include <algorithm>

#include "home/plugins/message_center/message_model.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/system/messaging_routines.h"

namespace home {
namespace {

bool SharesInbox(MessageAccountType type) {
  // The text and multimedia pages may stand for one inbox.
  return type == MessageAccountType::ACCOUNT_SMS || type == MessageAccountType::ACCOUNT_MMS ||
         type == MessageAccountType::ACCOUNT_MMS2;
}

}  // namespace

platform::HRESULT CMessage::OnMapiNotify(MapiConnection connection, const platform::MapiNotification& notification) {
  if (!advised_ || connection != connection_) {
    return platform::S_OK;
  }
  Lock();
  platform::HRESULT hr = platform::S_OK;
  if (notification.object_type == platform::MapiObjectType::kStore) {
    hr = OnStoreNotify(notification);
  } else if (notification.object_type == platform::MapiObjectType::kFolder &&
             notification.event == platform::MapiEvent::kObjectModified) {
    hr = OnFolderModified(notification.entry_id);
  }
  Unlock();
  return hr;
}

platform::HRESULT CMessage::OnStoreNotify(const platform::MapiNotification& notification) {
  switch (notification.event) {
    case platform::MapiEvent::kObjectCreated:
    case platform::MapiEvent::kObjectDeleted:
      return EnumerateAccounts();
    case platform::MapiEvent::kObjectModified: {
      const bool activesync_changed = !activesync_store_id_.empty() &&
                                      platform::MAPI_CompareEntryIDs(notification.entry_id, activesync_store_id_) &&
                                      ActiveSyncChanged();
      const bool renamed =
          std::ranges::find(notification.changed_tags, platform::PR_DISPLAY_NAME) != notification.changed_tags.end();
      return activesync_changed || renamed ? EnumerateAccounts() : platform::S_OK;
    }
    default:
      return platform::S_OK;
  }
}

bool CMessage::ActiveSyncChanged() const {
  return SyncMailEnabled() != static_cast<bool>(activesync_page_);
}

platform::HRESULT CMessage::OnFolderModified(std::span<const platform::BYTE> folder_id) {
  const int count = GetCount(CountKind::kPages);
  for (int index = 0; index < count; ++index) {
    platform::RefPtr<CPage> page;
    RETURN_IF_FAILED(GetPage(index, PositionMode::kAbsolute, &page));
    auto* account = dynamic_cast<CMessageAccountPageData*>(page.Get());
    if (!account || !platform::MAPI_CompareEntryIDs(account->InboxId(), folder_id)) {
      continue;
    }
    RETURN_IF_FAILED(account->Refresh());
    if (index == GetCurrentIndex()) {
      RETURN_IF_FAILED(PostRefreshViews(RefreshKind::kBoth));
    }
    if (!SharesInbox(account->Type())) {
      break;
    }
  }
  return platform::S_OK;
}

void CMessage::OnRegistryChange(WatchCookie cookie) {
  if (cookie == 0) {
    return;
  }
  if (cookie == multimedia_cookie_) {
    static_cast<void>(RefreshMultimediaPages());
  } else if (cookie == activesync_cookie_ && !activesync_page_) {
    const bool synchronizing =
        ReadSettingDword(platform::HKEY_LOCAL_MACHINE, kActiveSyncStateKey, kActiveSyncSynchronizingValue)
            .value_or(1) != 0;
    if (!synchronizing && SyncMailEnabled()) {
      static_cast<void>(EnumerateAccounts());
    }
  }
}

platform::HRESULT CMessage::RefreshMultimediaPages() {
  const int count = GetCount(CountKind::kPages);
  for (int index = 0; index < count; ++index) {
    platform::RefPtr<CPage> page;
    RETURN_IF_FAILED(GetPage(index, PositionMode::kAbsolute, &page));
    auto* account = dynamic_cast<CMessageAccountPageData*>(page.Get());
    if (!account) {
      continue;
    }
    const MessageAccountType type = account->Type();
    if (type == MessageAccountType::ACCOUNT_MMS || type == MessageAccountType::ACCOUNT_MMS2 ||
        (type == MessageAccountType::ACCOUNT_SMS && multimedia_over_sms_)) {
      RETURN_IF_FAILED(account->Refresh());
    }
  }
  return PostRefreshViews(RefreshKind::kBoth);
}

}  // namespace home
