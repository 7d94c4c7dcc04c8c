/*
 * Derives the time line, wall time and tick count from one base: the steady clock's distance from
 * `origin_`, or `manual_now_` in manual mode. Wall time and tick count are kept as offsets from
 * that base, so they move with it in either mode. `mutex_` guards this state and is not recursive,
 * so methods that already hold it call the helpers ending in Locked rather than the public
 * readers.
 */
#include "platform/clock/clock_source.h"

namespace platform {
namespace {

constexpr std::int64_t kFileTimeTicksPerMillisecond = 10'000;
constexpr std::int64_t kFileTimeTicksPerSecond = 10'000'000;
// Seconds from 1601-01-01 to 1970-01-01, the host clock's epoch.
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

// Converts the host's time since 1970 to 100-nanosecond ticks, then moves the zero point back to
// 1601.
std::int64_t HostWallTime() {
  const auto since_1970 = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since_1970);
  return ticks.count() + kSecondsFrom1601To1970 * kFileTimeTicksPerSecond;
}

}  // namespace

// The caller holds `mutex_`, since `origin_` can be moved by SelectReal and Follow.
ClockMillis ClockSource::RealNowLocked() const {
  const auto elapsed = std::chrono::steady_clock::now() - origin_;
  return static_cast<ClockMillis>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

ClockMillis ClockSource::NowLocked() const {
  return manual_ ? manual_now_ : RealNowLocked();
}

ClockMillis ClockSource::Now() const {
  std::lock_guard lock(mutex_);
  return NowLocked();
}

bool ClockSource::IsManual() const {
  std::lock_guard lock(mutex_);
  return manual_;
}

std::chrono::steady_clock::time_point ClockSource::SteadyTimeAt(ClockMillis when) const {
  std::lock_guard lock(mutex_);
  // Holds for the real clock only: moving the manual time does not move `origin_`.
  return origin_ + std::chrono::milliseconds(when);
}

void ClockSource::SelectManual() {
  std::lock_guard lock(mutex_);
  // Without this test, a second call would overwrite the manual time with the real one.
  if (!manual_) {
    manual_now_ = RealNowLocked();
    manual_ = true;
  }
}

void ClockSource::SelectReal() {
  std::lock_guard lock(mutex_);
  if (manual_) {
    // Dates the origin back by the manual time: at 5000 ms it lies five seconds ago, so the real
    // clock carries on from 5000.
    origin_ = std::chrono::steady_clock::now() - std::chrono::milliseconds(manual_now_);
    manual_ = false;
  }
}

void ClockSource::SetManualTime(ClockMillis when) {
  std::lock_guard lock(mutex_);
  if (manual_ && when > manual_now_) {
    manual_now_ = when;
  }
}

std::uint64_t ClockSource::WallTime() const {
  std::lock_guard lock(mutex_);
  const auto elapsed = static_cast<std::int64_t>(NowLocked()) * kFileTimeTicksPerMillisecond;
  // Until someone sets it, wall time is the host's, read once so that it then follows the time line.
  if (!wall_set_) {
    // Subtracts the time already elapsed: at 2000 ms the base is the host's time less 20,000,000
    // ticks.
    wall_at_zero_ = HostWallTime() - elapsed;
    wall_set_ = true;
  }
  return static_cast<std::uint64_t>(wall_at_zero_ + elapsed);
}

void ClockSource::SetWallTime(std::uint64_t file_time) {
  std::lock_guard lock(mutex_);
  // Solves for the base that makes WallTime return `file_time` at this moment. The base can be
  // negative, hence the signed arithmetic.
  wall_at_zero_ =
      static_cast<std::int64_t>(file_time) - static_cast<std::int64_t>(NowLocked()) * kFileTimeTicksPerMillisecond;
  wall_set_ = true;
}

LONG ClockSource::TimeZoneBias() const {
  std::lock_guard lock(mutex_);
  return bias_minutes_;
}

void ClockSource::SetTimeZoneBias(LONG minutes) {
  std::lock_guard lock(mutex_);
  bias_minutes_ = minutes;
}

DWORD ClockSource::TickCount() const {
  std::lock_guard lock(mutex_);
  // The tick count is the time line's low 32 bits, shifted: it wraps after 49.7 days as it should.
  return static_cast<DWORD>(NowLocked()) + tick_offset_;
}

void ClockSource::SetTickCount(DWORD tick_count) {
  std::lock_guard lock(mutex_);
  // Unsigned wrap-around is intended: setting 0xFFFFFFF0 at time 0x20 stores 0xFFFFFFD0, and 0x20
  // ms later the count reads 0x10.
  tick_offset_ = tick_count - static_cast<DWORD>(NowLocked());
}

ClockState ClockSource::State() const {
  // Called for its side effect of fixing `wall_at_zero_`. It takes the lock itself, so it must run
  // before the lock below or the thread would deadlock.
  WallTime();
  std::lock_guard lock(mutex_);
  return ClockState{manual_, NowLocked(), wall_at_zero_, bias_minutes_, tick_offset_};
}

void ClockSource::Follow(const ClockState& state) {
  std::lock_guard lock(mutex_);
  if (!state.manual) {
    origin_ = std::chrono::steady_clock::now() - std::chrono::milliseconds(state.now);
  } else if (!manual_) {
    // Reached only when this clock is just turning manual.
    manual_now_ = state.now;
  }
  manual_ = state.manual;
  wall_at_zero_ = state.wall_at_zero;
  // Keeps WallTime from replacing the followed base with the host's time.
  wall_set_ = true;
  bias_minutes_ = state.bias_minutes;
  tick_offset_ = state.tick_offset;
}

ManualClockDriver* ClockSource::Driver() const {
  std::lock_guard lock(mutex_);
  return driver_;
}

// The clock only stores the pointer and never deletes it, so the driver must outlive its use here.
void ClockSource::SetDriver(ManualClockDriver* driver) {
  std::lock_guard lock(mutex_);
  driver_ = driver;
}

ClockSource& TheClock() {
  // Never destroyed: threads may read the clock while the process exits.
  static ClockSource& clock = *new ClockSource;
  return clock;
}

}  // namespace platform
