// What an account page does when the user acts on it: open the message or the account, dismiss the
// page, compose a new message, or call a text's sender back.

#include "home/host/util/display_style.h"
#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/message_store_watcher.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/page_launch.h"
#include "platform/phone/mail_application.h"
#include "platform/phone/phone_calls.h"

namespace home {
namespace {

constexpr char16_t kMultimediaClass[] = u"IPM.MMS";
// Flags of the mail application's requests: show the account's inbox, compose a new message.
constexpr platform::DWORD kMailShowAccount = 1;
constexpr platform::DWORD kMailComposeNew = 1;
// Flags of a call back to a message's sender.
constexpr platform::DWORD kCallBackSenderFlags = 0x20;

// What the user has now seen when acting on a page of `type`.
platform::DWORD SeenKind(NotificationItemType type) {
  return type == NotificationItemType::ITEM_SMS ? platform::kNewTextMessages : platform::kNewOtherMessages;
}

}  // namespace

platform::HRESULT CAccountPageData::DoAction(PageAction action) {
  if (!watcher_) {
    return CNotificationPageData::DoAction(action);
  }
  switch (action) {
    case PageAction::kSelect:
      return Select();
    case PageAction::kSoftKey2:
      return SoftKey2();
    case PageAction::kTalk:
      return Talk();
    default:
      return platform::E_NOTIMPL;
  }
}

platform::HRESULT CAccountPageData::Select() {
  static_cast<void>(platform::SHMarkNewItemsSeen(SeenKind(item_type_)));
  // The page may leave the model below; what it owns is copied first.
  const platform::EntryId store_id = store_id_;
  const NotificationItemType type = item_type_;
  if (GetMessageCount() == 1) {
    const platform::EntryId message_id = message_ids_.front();
    RETURN_IF_FAILED(WithLaunchFeedback(kInboxTarget, [&] { return platform::MailDisplayMessage(message_id); }));
    if (Model()->IsMerged()) {
      RETURN_IF_FAILED(watcher_->ClearStorePages(type, store_id));
    } else {
      RETURN_IF_FAILED(watcher_->RemovePage(this));
    }
  } else {
    RETURN_IF_FAILED(SwitchToAccount());
    RETURN_IF_FAILED(watcher_->ClearStorePages(type, store_id));
  }
  return watcher_->RequestRefresh();
}

platform::HRESULT CAccountPageData::SoftKey2() {
  const bool quartz = GetDisplayStyle() == DisplayStyle::kQuartz;
  const bool empty_text_page = GetMessageCount() == 0 && (item_type_ == NotificationItemType::ITEM_SMS ||
                                                          item_type_ == NotificationItemType::ITEM_MMS);
  const bool dismiss = (quartz || !Model()->IsMerged()) && (!quartz || !empty_text_page);
  if (!dismiss) {
    return Compose();
  }
  if (quartz) {
    const platform::EntryId store_id = store_id_;
    RETURN_IF_FAILED(SwitchToAccount());
    return watcher_->ClearStorePages(item_type_, store_id);
  }
  static_cast<void>(platform::SHMarkNewItemsSeen(SeenKind(item_type_)));
  RETURN_IF_FAILED(watcher_->RemovePage(this));
  return watcher_->RequestRefresh();
}

platform::HRESULT CAccountPageData::Talk() {
  const bool text = item_type_ == NotificationItemType::ITEM_SMS || item_type_ == NotificationItemType::ITEM_MMS;
  if (!text || sender_address_.empty()) {
    return platform::E_NOTIMPL;
  }
  static_cast<void>(platform::SHMarkNewItemsSeen(platform::kNewTextMessages));
  platform::StartLaunchFeedback(kCallProgressTarget, u"");
  const platform::LONG result = platform::PhoneMakeCall({kCallBackSenderFlags, sender_address_});
  if (result != platform::kCallPlaced && result != platform::kCallCancelled) {
    // The call did not go out: the page stays for another try.
    platform::CancelLaunchFeedback();
    return result > 0 ? platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(result)) : platform::E_FAIL;
  }
  const platform::EntryId store_id = store_id_;
  RETURN_IF_FAILED(watcher_->ClearStorePages(item_type_, store_id));
  return watcher_->RequestRefresh();
}

platform::HRESULT CAccountPageData::SwitchToAccount() {
  return WithLaunchFeedback(kInboxTarget,
                            [this] { return platform::MailSwitchToAccount(account_name_, kMailShowAccount); });
}

platform::HRESULT CAccountPageData::Compose() {
  const platform::MailComposeInfo info{
      kMailComposeNew, account_name_,
      item_type_ == NotificationItemType::ITEM_MMS ? std::u16string_view(kMultimediaClass) : std::u16string_view()};
  return WithLaunchFeedback(kInboxTarget, [&info] { return platform::MailComposeMessage(info); });
}

}  // namespace home
