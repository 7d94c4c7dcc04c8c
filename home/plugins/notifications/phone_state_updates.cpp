// The phone-state watcher's answers to each state change: the missed-call, voicemail, Messenger and
// instant-message pages that the new state calls for.

#include "home/plugins/notifications/instant_message_page_data.h"
#include "home/plugins/notifications/missed_call_page_data.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"
#include "home/plugins/notifications/phone_page_texts.h"
#include "home/plugins/notifications/phone_state_watcher.h"
#include "home/plugins/notifications/voicemail_page_data.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr auto kMissedCallKind = NotificationPageKind::PAGE_KIND_MISSED_CALL;
constexpr auto kVoicemailKind = NotificationPageKind::PAGE_KIND_VOICEMAIL;
constexpr auto kAccountKind = NotificationPageKind::PAGE_KIND_ACCOUNT;

}  // namespace

platform::HRESULT CPhoneStateWatcher::UpdateMissedCalls() {
  const std::uint32_t count = ReadMissedCallCount();
  if (count == 0 && !model_->IsMerged()) {
    // A decrement of our own that ends here is no longer pending: the next real call must get its page.
    self_change_ = false;
    RETURN_IF_FAILED(model_->RemovePages(kMissedCallKind, {}, NotificationItemType::ITEM_ANY));
  } else if (count >= model_->CollapseThreshold() || count == 0) {
    self_change_ = false;
    RETURN_IF_FAILED(ShowMissedCallSummary(count));
  } else {
    RETURN_IF_FAILED(model_->ScheduleMissedCallRefresh());
  }
  return model_->ScheduleSummaryRefresh();
}

platform::HRESULT CPhoneStateWatcher::ShowMissedCallSummary(std::uint32_t count) {
  std::optional<platform::FILETIME> newest_end;
  // A log that cannot be read leaves the summary without its time line.
  static_cast<void>(AddMissedCallsFromLog(MissedCallWalk::kNewestCallTime, &newest_end));
  auto page = platform::MakeRef<CMissedCallPageData>(model_, image_class_);
  RETURN_IF_FAILED(page->Update(count, newest_end));
  const bool make_current = CurrentPageIs(kMissedCallKind);
  RETURN_IF_FAILED(model_->RemovePages(kMissedCallKind, {}, NotificationItemType::ITEM_ANY));
  RETURN_IF_FAILED(model_->InsertPageOrdered(page.Get(), make_current));
  return count != 0 ? model_->PostNotifyFrame() : platform::S_OK;
}

platform::HRESULT CPhoneStateWatcher::UpdateVoicemail() {
  const std::int32_t count = ReadVoicemailState();
  bool make_current = false;
  if (model_->GetCount(CountKind::kPages) != 0) {
    make_current = CurrentPageIs(kVoicemailKind);
    RETURN_IF_FAILED(model_->RemovePages(kVoicemailKind, {}, NotificationItemType::ITEM_ANY));
  }
  if (!model_->IsMerged() && count == 0) {
    return model_->ScheduleSummaryRefresh();
  }
  auto page = platform::MakeRef<CVoicemailPageData>(model_, image_class_);
  RETURN_IF_FAILED(page->Update(count));
  RETURN_IF_FAILED(model_->InsertPageOrdered(page.Get(), make_current));
  if (count != 0) {
    RETURN_IF_FAILED(model_->PostNotifyFrame());
  }
  return model_->ScheduleSummaryRefresh();
}

platform::HRESULT CPhoneStateWatcher::UpdateMessenger() {
  platform::DWORD notify = 0;
  const bool pending = platform::Succeeded(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kShellNotifyKey,
                                                                      kShellNotifyValue, &notify)) &&
                       (notify & kMessengerNotifyBit) != 0;
  const std::uint32_t pages = model_->CountPagesOfKind(kAccountKind, {}, NotificationItemType::ITEM_MESSENGER);
  if (pending && pages == 0) {
    auto page = platform::MakeRef<CMessengerNotificationPageData>(model_);
    RETURN_IF_FAILED(page->Update(kCountNotTold));
    RETURN_IF_FAILED(model_->InsertPageOrdered(page.Get(), false));
    return model_->ScheduleSummaryRefresh();
  }
  if (!pending && pages != 0) {
    RETURN_IF_FAILED(model_->RemovePages(kAccountKind, {}, NotificationItemType::ITEM_MESSENGER));
    return model_->ScheduleSummaryRefresh();
  }
  return platform::S_OK;
}

platform::HRESULT CPhoneStateWatcher::UpdateInstantMessage() {
  platform::DWORD value = 0;
  static_cast<void>(
      platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kInstantMessageKey, kInstantMessageNotifyValue, &value));
  const auto count = static_cast<std::int32_t>(value);
  // A count that drops to 0 leaves the page until the user dismisses it.
  if (count <= 0 && count != kCountNotTold) {
    return platform::S_OK;
  }
  auto page = platform::MakeRef<CInstantMessageNotificationPageData>(model_);
  RETURN_IF_FAILED(page->Update(count));
  RETURN_IF_FAILED(model_->RemovePages(kAccountKind, {}, NotificationItemType::ITEM_INSTANT_MESSAGE));
  RETURN_IF_FAILED(model_->InsertPageOrdered(page.Get(), false));
  return model_->ScheduleSummaryRefresh();
}

}  // namespace home
