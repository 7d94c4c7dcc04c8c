#pragma once

// The system state values the shell keeps current under HKLM "System\State": the device lock and the
// date and time, which the home screen's clocks watch (the platform's clock itself has no timer, so the
// shell rewrites "Time" at every minute). UI thread only.

#include "platform/base/types.h"

namespace simulator {

constexpr char16_t kStateKey[] = u"System\\State";
constexpr char16_t kLockValue[] = u"Lock";
constexpr char16_t kDateTimeKey[] = u"System\\State\\DateTime";
constexpr char16_t kTimeValue[] = u"Time";
constexpr char16_t kLocalDateValue[] = u"LocalDate";
constexpr char16_t kTimezoneBiasValue[] = u"Timezone bias";

// The lock value: (value & 3) != 0 reads as locked.
constexpr platform::DWORD kUnlocked = 0;
constexpr platform::DWORD kLocked = 1;

class SystemState {
 public:
  // Writes every value from the current clock.
  void Publish();
  // Called at each minute (and after the clock was set): rewrites "Time" (a FILETIME of local time), and
  // "LocalDate" when the day changed.
  void RewriteTime();
  void SetLocked(bool locked);
  // Milliseconds from now to the next whole minute of local time, at least 1.
  static platform::DWORD MillisecondsToNextMinute();

 private:
  platform::WORD day_ = 0;
};

}  // namespace simulator
