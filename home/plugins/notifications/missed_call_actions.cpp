// What a missed-call page does when the user acts on it: open the call history, call back, or take the
// call off the missed-call count.

#include "home/host/util/display_style.h"
#include "home/host/util/launch_command.h"
#include "home/plugins/notifications/missed_call_page_data.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/page_launch.h"
#include "home/plugins/notifications/phone_state_watcher.h"
#include "platform/phone/phone_calls.h"
#include "platform/shell/launch_feedback.h"

namespace home {
platform::HRESULT CMissedCallPageData::DoAction(PageAction action) {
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

platform::HRESULT CMissedCallPageData::Select() {
  if (!Model()->IsMerged()) {
    RETURN_IF_FAILED(platform::PhoneShowApplication(platform::kPhoneViewCallHistory));
    return Model()->RemovePageOf(this);
  }
  if (GetDisplayStyle() != DisplayStyle::kQuartz) {
    RETURN_IF_FAILED(platform::PhoneShowApplication(platform::kPhoneViewCallHistory));
    if (count_ != 0) {
      count_ = 0;
      return Model()->PostRefreshViews(RefreshKind::kBoth);
    }
    return platform::S_OK;
  }
  // One call with a known number is called back; a withheld caller or a summary opens the history.
  if (count_ == 1 && !summary_ && has_number_) {
    return Talk();
  }
  RETURN_IF_FAILED(platform::PhoneShowApplication(platform::kPhoneViewCallHistory));
  return LaunchCommand(kCallProgressTarget, u"");
}

platform::HRESULT CMissedCallPageData::SoftKey2() {
  if (!Model()->IsMerged()) {
    RETURN_IF_FAILED(ClearMissedCalls());
    return Model()->RemovePageOf(this);
  }
  return WithLaunchFeedback(kCallProgressTarget,
                            [] { return platform::PhoneShowApplication(platform::kPhoneViewDialer); });
}

platform::HRESULT CMissedCallPageData::Talk() {
  if (summary_ || !has_number_) {
    return platform::E_NOTIMPL;
  }
  // The call is taken off the count only once it went out: a failed call keeps its page.
  RETURN_IF_FAILED(CallBack());
  RETURN_IF_FAILED(ClearMissedCalls());
  return Model()->RemovePageOf(this);
}

platform::HRESULT CMissedCallPageData::ClearMissedCalls() {
  if (Model()->CountPagesOfKind(NotificationPageKind::PAGE_KIND_MISSED_CALL, {}, NotificationItemType::ITEM_ANY) == 1) {
    return platform::SHMarkNewItemsSeen(platform::kNewMissedCalls);
  }
  if (CPhoneStateWatcher* watcher = Model()->PhoneWatcher()) {
    watcher->DecrementMissedCallCount();
  }
  return Model()->UpdateSummary();
}

platform::HRESULT CMissedCallPageData::CallBack() {
  platform::StartLaunchFeedback(kCallProgressTarget, u"");
  const platform::LONG result = platform::PhoneMakeCall({0, caller_number_});
  if (result == platform::kCallPlaced || result == platform::kCallCancelled) {
    return platform::S_OK;
  }
  platform::CancelLaunchFeedback();
  return result > 0 ? platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(result)) : platform::E_FAIL;
}

}  // namespace home
