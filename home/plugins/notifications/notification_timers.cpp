// The timers of CNotificationModel: those that carry work to its owner, and its own full scan.

#include "home/plugins/notifications/message_store_watcher.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_settings.h"

namespace home {
namespace {

constexpr std::uint32_t kImmediately = 0;

bool TakeTimer(TimerId* pending, TimerId id) {
  if (id == 0 || *pending != id) {
    return false;
  }
  *pending = 0;
  return true;
}

}  // namespace

platform::HRESULT CNotificationModel::ReplaceTimer(std::uint32_t delay_ms, TimerId* timer) {
  ITimerService* host = Host();
  if (!host || !Owner()) {
    return platform::E_UNEXPECTED;
  }
  // A new request replaces the pending one: the owner does the same work once.
  if (*timer != 0) {
    static_cast<void>(host->KillTimer(*timer));
    *timer = 0;
  }
  return host->SetTimer(Owner(), delay_ms, 0, timer);
}

platform::HRESULT CNotificationModel::ScheduleSummaryRefresh() {
  return ReplaceTimer(kSummaryRefreshDelayMs, &summary_timer_);
}

platform::HRESULT CNotificationModel::ScheduleMissedCallRefresh() {
  return ReplaceTimer(kMissedCallRefreshDelayMs, &missed_call_timer_);
}

bool CNotificationModel::TakeSummaryTimer(TimerId id) {
  return TakeTimer(&summary_timer_, id);
}

bool CNotificationModel::TakeMissedCallTimer(TimerId id) {
  return TakeTimer(&missed_call_timer_, id);
}

platform::HRESULT CNotificationModel::PostPageListChanged() {
  ITimerService* host = Host();
  if (!host || !Owner()) {
    return platform::E_UNEXPECTED;
  }
  if (const TimerId pending = GetAuxTimerId(); pending != 0) {
    static_cast<void>(host->KillTimer(pending));
    ClearAuxTimerId();
  }
  TimerId id = 0;
  RETURN_IF_FAILED(host->SetTimer(Owner(), kImmediately, reinterpret_cast<TimerArgument>(this), &id));
  SetAuxTimerId(id);
  return platform::S_OK;
}

platform::HRESULT CNotificationModel::StartFullScan() {
  ITimerService* host = Host();
  const auto full_scan =
      ReadSettingDword(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey, kDoFullScanOnNewMessageValue);
  if (!host || full_scan.value_or(0) != 1) {
    return platform::E_FAIL;
  }
  if (full_scan_timer_ != 0) {
    static_cast<void>(host->KillTimer(full_scan_timer_));
    full_scan_timer_ = 0;
  }
  return host->SetTimer(static_cast<ITimerSink*>(this), kFullScanDelayMs, 0, &full_scan_timer_);
}

void CNotificationModel::OnTimer(TimerId id, TimerArgument /*argument*/) {
  if (!TakeTimer(&full_scan_timer_, id) || !store_watcher_) {
    return;
  }
  static_cast<void>(store_watcher_->RescanInboxes(since_));
}

}  // namespace home
