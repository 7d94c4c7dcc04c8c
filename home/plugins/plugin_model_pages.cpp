// The page-list members of CPluginModel and its two requests.

#include <algorithm>
#include <limits>

#include "home/plugins/plugin_model.h"
#include "include/home/errors.h"

namespace home {
namespace {

// Marks a request whose timer is being set; never a timer id.
constexpr TimerId kRequestPosting = std::numeric_limits<TimerId>::max();
constexpr std::uint32_t kImmediately = 0;

}  // namespace

int CPluginModel::ResolvePosition(int position, PositionMode mode) {
  switch (mode) {
    case PositionMode::kRelative:
      return current_index_ + position;
    case PositionMode::kAbsolute:
      return position;
    case PositionMode::kFromEnd:
      return PageCount() + position;
    case PositionMode::kFirstNew:
      break;
  }
  return -1;
}

void CPluginModel::ReplacePages(PageList* pages) {
  platform::CriticalSectionLock lock(lock_);
  pages_ = platform::RefPtr<PageList>(pages);
  current_index_ = 0;
  changed_first_ = kChangedFirstEmpty;
  changed_last_ = kChangedLastEmpty;
}

void CPluginModel::WidenChangedRange(int index) {
  changed_first_ = std::min(changed_first_, index);
  changed_last_ = changed_last_ < index ? index : changed_last_ + 1;
}

platform::HRESULT CPluginModel::InsertPage(int position, PositionMode mode, CPage* page, bool mark_changed) {
  platform::CriticalSectionLock lock(lock_);
  if (!pages_) {
    return E_LIST_OPERATION_FAILED;
  }
  const int index = ResolvePosition(position, mode);
  RETURN_IF_FAILED(pages_->Items().InsertAt(index, page));
  if (PageCount() == 1) {
    current_index_ = 0;
  } else if (current_index_ >= index) {
    ++current_index_;
  }
  if (mark_changed) {
    WidenChangedRange(index);
  }
  return platform::S_OK;
}

platform::HRESULT CPluginModel::ReplacePage(int position, PositionMode mode, CPage* page) {
  platform::CriticalSectionLock lock(lock_);
  if (!pages_) {
    return E_LIST_OPERATION_FAILED;
  }
  const int index = ResolvePosition(position, mode);
  RETURN_IF_FAILED(pages_->Items().ReplaceAt(index, page));
  WidenChangedRange(index);
  return platform::S_OK;
}

platform::HRESULT CPluginModel::RemovePage(int position, PositionMode mode) {
  platform::CriticalSectionLock lock(lock_);
  const int index = ResolvePosition(position, mode);
  // Nothing may change for a position outside the pages: the current index would drift.
  if (index < 0 || index >= PageCount()) {
    return E_PAGE_INDEX_OUT_OF_RANGE;
  }
  if (index < current_index_ || (index == current_index_ && index + 1 == PageCount())) {
    --current_index_;
  }
  MarkChangedAt(index, true);
  return pages_->Items().RemoveAt(index);
}

void CPluginModel::MarkChangedAt(int index, bool removed) {
  platform::CriticalSectionLock lock(lock_);
  if (!removed) {
    if (index < changed_first_) {
      changed_first_ = index;
    }
    if (index > changed_last_) {
      changed_last_ = index;
    } else {
      ++changed_last_;
    }
    return;
  }
  if (index < changed_first_ && changed_first_ != kChangedFirstEmpty) {
    --changed_first_;
  } else if (index == changed_first_) {
    changed_first_ = kChangedFirstEmpty;
  }
  if (index < changed_last_) {
    --changed_last_;
  } else if (index == changed_last_) {
    changed_last_ = kChangedLastEmpty;
  }
}

platform::HRESULT CPluginModel::FindPage(const CPage* page, int* index) {
  return FindPage([page](const CPage& item) { return &item == page; }, index);
}

platform::HRESULT CPluginModel::PostNotifyFrame() {
  return PostRequest(notify_frame_sink_, notify_frame_timer_, 0);
}

platform::HRESULT CPluginModel::PostRefreshViews(RefreshKind kind) {
  return PostRequest(refresh_sink_, refresh_timer_, static_cast<TimerArgument>(kind));
}

platform::HRESULT CPluginModel::PostRequest(RequestSink& sink, std::atomic<TimerId>& pending, TimerArgument argument) {
  ITimerService* host = host_.Get();
  if (!host) {
    return platform::E_UNEXPECTED;
  }
  // A second request before the first has fired replaces it, so one request of the latest kind runs.
  const TimerId earlier = pending.exchange(kRequestPosting);
  if (earlier != 0 && earlier != kRequestPosting) {
    static_cast<void>(host->KillTimer(earlier));
  }
  TimerId id = 0;
  const platform::HRESULT hr = host->SetTimer(&sink, kImmediately, argument, &id);
  // The timer may already have fired on the UI thread; its sink then took the id, and nothing is stored.
  TimerId expected = kRequestPosting;
  pending.compare_exchange_strong(expected, platform::Failed(hr) ? 0 : id);
  return hr;
}

bool CPluginModel::TakeNotifyFrameTimer(TimerId id) {
  TimerId expected = id;
  return id != 0 && notify_frame_timer_.compare_exchange_strong(expected, 0);
}

bool CPluginModel::TakeRefreshTimer(TimerId id) {
  TimerId expected = id;
  return id != 0 && refresh_timer_.compare_exchange_strong(expected, 0);
}

platform::HRESULT CPluginModel::RequestSink::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  if (iid != ITimerSink::kIid && iid != platform::IUnknown::kIid) {
    return platform::E_NOINTERFACE;
  }
  *object = static_cast<ITimerSink*>(this);
  AddRef();
  return platform::S_OK;
}

void CPluginModel::RequestSink::OnTimer(TimerId id, TimerArgument argument) {
  // This timer is the pending request even when its poster has not stored the id yet.
  pending_.store(id);
  if (ITimerSink* owner = model_.Owner()) {
    owner->OnTimer(id, argument);
  }
  // An owner that did not take it leaves no stale id behind for a later request to kill.
  TimerId expected = id;
  pending_.compare_exchange_strong(expected, 0);
}

}  // namespace home
