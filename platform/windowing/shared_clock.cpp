#include <algorithm>

#include "platform/windowing/shared_namespace.h"

namespace platform {
namespace {

// Rounds of clock following before the server stops waiting for the processes to settle.
constexpr int kMaxClockRounds = 16;

}  // namespace

void SharedNamespace::OnClock(ProcessLink& link, const Frame& frame) {
  if (frame.kind == FrameKind::kClockDone) {
    std::lock_guard clock(clock_mutex_);
    reports_[link.Number()] = {frame.call, frame.data_tag};
    clock_reported_.notify_all();
    return;
  }
  // A joined process follows the server's time line; its own threads run what falls due meanwhile.
  TheClock().Follow(frame.clock);
  if (ManualClockDriver* driver = TheClock().Driver(); driver && frame.clock.manual) {
    driver->AdvanceTo(frame.clock.now);
  }
  Frame report;
  report.kind = FrameKind::kClockDone;
  report.call = frame.call;
  report.data_tag = link.TakeQueuedCount();
  link.Queue(EncodeFrame(report));
  link.TakeQueuedCount();
}

bool SharedNamespace::WaitForClockReports(const std::vector<std::shared_ptr<ProcessLink>>& peers, std::uint64_t round,
                                          std::uint64_t& activity) {
  std::unique_lock clock(clock_mutex_);
  const auto reported = [&] {
    return std::all_of(peers.begin(), peers.end(), [&](const std::shared_ptr<ProcessLink>& peer) {
      return peer->IsClosed() || reports_[peer->Number()].first == round;
    });
  };
  // A peer that does not report in time is not waited for again in this advance.
  const bool all = clock_reported_.wait_for(clock, kHandshakeLimit, reported);
  for (const std::shared_ptr<ProcessLink>& peer : peers) {
    activity += reports_[peer->Number()].first == round ? reports_[peer->Number()].second : 0;
  }
  return all;
}

// The server's advance: its own threads first, then rounds in which every peer follows the time line
// and reports what it queued, and the server settles again, until neither side has anything left.
void SharedNamespace::AdvanceTo(ClockMillis target) {
  if (local_driver_) {
    local_driver_->AdvanceTo(target);
  }
  for (int round = 0; round < kMaxClockRounds; ++round) {
    std::vector<std::shared_ptr<ProcessLink>> peers;
    {
      SchedulerLock lock = Scheduler::Instance().Lock();
      peers = links;
    }
    if (peers.empty()) {
      return;
    }
    Frame frame;
    frame.kind = FrameKind::kClock;
    {
      std::lock_guard clock(clock_mutex_);
      frame.call = ++round_;
    }
    frame.clock = TheClock().State();
    for (const std::shared_ptr<ProcessLink>& peer : peers) {
      peer->Queue(EncodeFrame(frame));
      peer->TakeQueuedCount();
    }
    std::uint64_t activity = 0;
    const bool all = WaitForClockReports(peers, frame.call, activity);
    if (local_driver_) {
      local_driver_->AdvanceTo(target);
    }
    for (const std::shared_ptr<ProcessLink>& peer : peers) {
      activity += peer->TakeQueuedCount();
    }
    if (activity == 0 || !all) {
      return;
    }
  }
}

}  // namespace platform
