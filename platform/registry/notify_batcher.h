#pragma once

// Holds back the messages of batched registry watches (registry_notify.h) until they fall due, and posts
// them from a thread of its own. Times follow the platform's clock, so under the manual clock a held
// message goes exactly when the clock is advanced to its due time.
//
// One per process, never destroyed: its thread waits until the process ends. Any thread.

#include <mutex>
#include <vector>

#include "platform/base/handle.h"
#include "platform/clock/clock_source.h"
#include "platform/registry/registry_notify.h"

namespace platform::registry {

struct BatchTimes {
  DWORD idle_ms = 0;
  DWORD maximum_ms = 0;
};

// A message as the watch would post it at once.
struct WatchPost {
  HWND window;
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
};

class NotifyBatcher {
 public:
  static NotifyBatcher& Instance();

  NotifyBatcher(const NotifyBatcher&) = delete;
  NotifyBatcher& operator=(const NotifyBatcher&) = delete;

  // Starts the posting thread, which then serves the process to its end, when a watch first asks for
  // batching: so it is there from the first batched watch on, not from its first change. False when it
  // cannot be started.
  bool StartThread();

  // The watch's value changed. The first change held is due `maximum_ms` later at the latest; every change
  // makes it due no earlier than `idle_ms` after itself, and the message then posted is the last one.
  // False when the posting thread cannot be started; the caller then posts at once.
  bool Hold(HREGNOTIFY notify, BatchTimes times, const WatchPost& post);

  // Forgets what is held for the watch; nothing is posted for it afterwards.
  void Drop(HREGNOTIFY notify);

 private:
  struct Held {
    HREGNOTIFY notify;
    WatchPost post;
    ClockMillis idle_due = 0;
    ClockMillis latest_due = 0;
  };

  NotifyBatcher() = default;
  static DWORD Run(void* batcher);
  // Under the lock.
  bool StartThreadLocked();
  // Posts what is due by now; returns how long the thread may wait for the next.
  DWORD PostDue();

  std::mutex mutex_;
  std::vector<Held> held_;
  HANDLE wake_;
  HANDLE thread_;
};

}  // namespace platform::registry
