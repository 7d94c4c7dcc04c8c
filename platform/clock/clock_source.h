#pragma once

// The platform's one clock, as the other platform services read it: a millisecond time line that the
// tick count, wall time, timers, timed waits and animation all follow. It runs on the host's steady clock
// (real) or stands still until told to move (manual). The product reads it through tick_count.h and
// wall_time.h; the simulator and the tests drive it through control.h.
//
// Any thread may read it. Reads are cheap and take a lock of their own, which is never held while
// calling out.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

#include "platform/base/types.h"

namespace platform {

// Milliseconds on the platform's time line. It never goes back.
using ClockMillis = std::uint64_t;

// What makes the manual clock's advance run the work that falls due: installed by the threads service,
// which owns every timed wait and timer. Without one, advancing only moves the time.
class ManualClockDriver {
 public:
  // Moves the clock to `target` in steps, running what falls due at each; returns once the platform's
  // threads are waiting again.
  virtual void AdvanceTo(ClockMillis target) = 0;

 protected:
  ~ManualClockDriver() = default;
};

// Everything that places one process's time line, so that another process can follow it.
struct ClockState {
  bool manual = false;
  ClockMillis now = 0;
  std::int64_t wall_at_zero = 0;
  LONG bias_minutes = 0;
  DWORD tick_offset = 0;
};

class ClockSource {
 public:
  ClockMillis Now() const;
  bool IsManual() const;
  // The host's steady time at which the real clock reaches `when`.
  std::chrono::steady_clock::time_point SteadyTimeAt(ClockMillis when) const;

  // Both keep the time line continuous: the manual clock starts where the real one stood and back.
  void SelectManual();
  void SelectReal();
  // Moves the manual clock forward to `when`; earlier times and the real clock are left alone.
  void SetManualTime(ClockMillis when);

  // Universal time as 100-nanosecond intervals since 1601-01-01, following the time line.
  std::uint64_t WallTime() const;
  void SetWallTime(std::uint64_t file_time);
  // Minutes to add to local time to get universal time.
  LONG TimeZoneBias() const;
  void SetTimeZoneBias(LONG minutes);
  DWORD TickCount() const;
  void SetTickCount(DWORD tick_count);

  // A snapshot of the time line (wall time read from the host first if nobody set it).
  ClockState State() const;
  // Follows another process's time line: the same mode, wall time, bias and tick count, and for the real
  // clock the same time. A clock that turns manual here starts at `state.now`; an already manual one is left
  // to the driver, which moves it forward.
  void Follow(const ClockState& state);

  // The manual clock's driver counts each time at which something fell due, so that an idle phone can be
  // seen to sleep.
  void CountWakeUp() { wake_ups_.fetch_add(1, std::memory_order_relaxed); }
  std::uint64_t WakeUps() const { return wake_ups_.load(std::memory_order_relaxed); }

  ManualClockDriver* Driver() const;
  void SetDriver(ManualClockDriver* driver);

 private:
  ClockMillis NowLocked() const;
  ClockMillis RealNowLocked() const;

  mutable std::mutex mutex_;
  std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
  bool manual_ = false;
  ClockMillis manual_now_ = 0;
  // Wall time at time-line zero, so that wall time moves with the time line.
  // Read from the host on first use unless set before.
  mutable std::int64_t wall_at_zero_ = 0;
  mutable bool wall_set_ = false;
  LONG bias_minutes_ = 0;
  DWORD tick_offset_ = 0;
  ManualClockDriver* driver_ = nullptr;
  std::atomic<std::uint64_t> wake_ups_{0};
};

ClockSource& TheClock();

}  // namespace platform
