#include <algorithm>

#include "home/host/events/event_manager.h"
#include "platform/base/last_error.h"
#include "platform/windowing/timers.h"

namespace home {
namespace {

constexpr TimerId kTimerIdCount = kTimerIdEnd - kTimerIdStart;
constexpr TimerId kNoTimerId = 0;

}  // namespace

TimerId CEventManager::AllocateTimerId() {
  for (TimerId tried = 0; tried < kTimerIdCount; ++tried) {
    next_timer_id_ = next_timer_id_ + 1 == kTimerIdEnd ? kTimerIdStart : next_timer_id_ + 1;
    const TimerId candidate = next_timer_id_;
    if (std::none_of(timers_.begin(), timers_.end(), [&](const Timer& timer) { return timer.id == candidate; })) {
      return candidate;
    }
  }
  return kNoTimerId;
}

platform::HRESULT CEventManager::SetTimer(ITimerSink* sink, std::uint32_t delay_ms, TimerArgument argument,
                                          TimerId* id) {
  const platform::CriticalSectionLock hold(timer_lock_);
  if (!sink) {
    return platform::E_INVALIDARG;
  }
  const TimerId allocated = AllocateTimerId();
  if (allocated == kNoTimerId) {
    return platform::E_UNEXPECTED;
  }
  if (platform::SetTimer(window_, allocated, delay_ms, nullptr) == 0) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  timers_.push_back(Timer{platform::RefPtr<ITimerSink>(sink), argument, allocated, ++next_arming_});
  if (id) {
    *id = allocated;
  }
  return platform::S_OK;
}

platform::HRESULT CEventManager::KillTimer(TimerId id) {
  platform::RefPtr<ITimerSink> released;
  const platform::CriticalSectionLock hold(timer_lock_);
  const auto found = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& timer) { return timer.id == id; });
  if (found == timers_.end()) {
    return platform::E_INVALIDARG;
  }
  // The sink goes only after the list is consistent again: its release may call back in.
  released = std::move(found->sink);
  timers_.erase(found);
  platform::KillTimer(window_, id);
  return platform::S_OK;
}

void CEventManager::DispatchTimer(TimerId id) {
  platform::RefPtr<ITimerSink> sink;
  TimerArgument argument = 0;
  std::uint64_t arming = 0;
  {
    const platform::CriticalSectionLock hold(timer_lock_);
    const auto found = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& timer) { return timer.id == id; });
    if (found == timers_.end()) {
      return;
    }
    sink = found->sink;
    argument = found->argument;
    arming = found->arming;
    // It fires once, even when the sink pumps messages during its call.
    platform::KillTimer(window_, id);
  }
  // The call runs outside the timer lock: sinks take their models' locks in it, and their models set
  // timers under those locks. The timer stays listed meanwhile, so the sink may still kill it.
  sink->OnTimer(id, argument);
  platform::RefPtr<ITimerSink> released;
  const platform::CriticalSectionLock hold(timer_lock_);
  const auto found = std::find_if(timers_.begin(), timers_.end(),
                                  [&](const Timer& timer) { return timer.id == id && timer.arming == arming; });
  if (found != timers_.end()) {
    released = std::move(found->sink);
    timers_.erase(found);
  }
}

void CEventManager::ReleaseTimers() {
  std::vector<Timer> released;
  const platform::CriticalSectionLock hold(timer_lock_);
  for (const Timer& timer : timers_) {
    platform::KillTimer(window_, timer.id);
  }
  released.swap(timers_);
}

void CEventManager::ReleaseAll() {
  ReleaseWatches();
  ReleaseTimers();
}

}  // namespace home
