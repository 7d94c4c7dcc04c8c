#pragma once

// Scoped performance markers of the list views: a framework marker, or a duration of the touch
// session, from construction to destruction. Both do nothing without the performance library.

#include "framework/core/host/perf_sessions.h"

namespace framework {

class ScopedFrameworkMarker {
 public:
  explicit ScopedFrameworkMarker(FrameworkMarker marker) : marker_(marker) { BeginFrameworkMarker(marker_); }
  ~ScopedFrameworkMarker() { EndFrameworkMarker(marker_); }
  ScopedFrameworkMarker(const ScopedFrameworkMarker&) = delete;
  ScopedFrameworkMarker& operator=(const ScopedFrameworkMarker&) = delete;

 private:
  FrameworkMarker marker_;
};

class ScopedTouchDuration {
 public:
  explicit ScopedTouchDuration(TouchPerfItem item) : item_(GetTouchPerfItem(item)) { PerfBeginDuration(item_); }
  ~ScopedTouchDuration() { PerfEndDuration(item_, nullptr); }
  ScopedTouchDuration(const ScopedTouchDuration&) = delete;
  ScopedTouchDuration& operator=(const ScopedTouchDuration&) = delete;

 private:
  PerfHandle item_;
};

}  // namespace framework
