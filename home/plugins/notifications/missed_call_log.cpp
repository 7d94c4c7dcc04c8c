// The phone-state watcher's walk through the call log: the page of the newest missed call, or the end
// time of the newest missed call for the summary page.

#include "home/plugins/notifications/missed_call_page_data.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"
#include "home/plugins/notifications/phone_state_watcher.h"
#include "platform/phone/call_log.h"
#include "platform/phone/file_time_ticks.h"

namespace home {
namespace {

// The open log, closed when the walk ends however it ends.
class ScopedCallLog {
 public:
  ScopedCallLog() = default;
  ~ScopedCallLog() {
    if (log_) {
      static_cast<void>(platform::CloseCallLog(log_));
    }
  }
  ScopedCallLog(const ScopedCallLog&) = delete;
  ScopedCallLog& operator=(const ScopedCallLog&) = delete;

  platform::HRESULT Open() { return platform::OpenCallLog(&log_); }
  platform::HCALLLOG Get() const { return log_; }

 private:
  platform::HCALLLOG log_;
};

MissedCallRecord RecordOf(const platform::CallLogEntry& entry) {
  return MissedCallRecord{entry.number, entry.name, entry.name_type, entry.end};
}

}  // namespace

platform::HRESULT CPhoneStateWatcher::AddMissedCallsFromLog(MissedCallWalk walk,
                                                            std::optional<platform::FILETIME>* newest_end) {
  std::uint32_t wanted = ReadMissedCallCount();
  if (walk == MissedCallWalk::kNewestCallPage) {
    // A refresh still pending when the summary took over would add a call the summary already counts.
    if (wanted == 0 || wanted >= model_->CollapseThreshold()) {
      return platform::S_OK;
    }
    // One page a refresh: each new missed call brings its own refresh.
    wanted = 1;
  }
  platform::FILETIME now{};
  platform::GetSystemTimeAsFileTime(&now);
  ScopedCallLog log;
  RETURN_IF_FAILED(log.Open());
  std::uint32_t made = 0;
  platform::CallLogEntry entry;
  while (made < wanted && platform::ReadCallLogEntry(log.Get(), &entry) == platform::S_OK) {
    // A call still ringing is not missed yet.
    if (platform::TicksOfFileTime(entry.start) >= platform::TicksOfFileTime(now) ||
        entry.kind != platform::kCallMissed) {
      continue;
    }
    if (walk == MissedCallWalk::kNewestCallTime) {
      if (newest_end) {
        *newest_end = entry.end;
      }
      break;
    }
    auto page = platform::MakeRef<CMissedCallPageData>(model_, image_class_);
    RETURN_IF_FAILED(page->UpdateFromCallLog(RecordOf(entry)));
    RETURN_IF_FAILED(model_->InsertPageOrdered(page.Get(), false));
    RETURN_IF_FAILED(model_->PostNotifyFrame());
    ++made;
  }
  return RemoveEmptyMissedCallPages();
}

platform::HRESULT CPhoneStateWatcher::RemoveEmptyMissedCallPages() {
  for (int i = model_->GetCount(CountKind::kPages) - 1; i >= 0; --i) {
    platform::RefPtr<CPage> page;
    if (platform::Failed(model_->GetPage(i, PositionMode::kAbsolute, &page)) || !page) {
      continue;
    }
    if (KindOf(*page) == NotificationPageKind::PAGE_KIND_MISSED_CALL && MessageCountOf(*page) == 0) {
      RETURN_IF_FAILED(model_->RemovePageOf(page.Get()));
    }
  }
  return platform::S_OK;
}

}  // namespace home
