#pragma once

// The sizes of the shell's own windows, as the shell reports them. Any thread.

#include "platform/base/types.h"

namespace platform {

// Metrics, each a DWORD of pixels.
enum : DWORD {
  SHELL_METRIC_BOTTOM_BAR_HEIGHT = 5,  // the soft-key bar at the bottom of the screen
  SHELL_METRIC_TOP_BAR_HEIGHT = 6,     // the task bar at the top
};

// Writes the metric into `*value` (`value_bytes` is its size, 4; `flags` must be 0). False (last error
// ERROR_INVALID_PARAMETER) for another metric, size or flag and a null `value`; ERROR_NOT_FOUND while the
// shell has not told it.
bool SHGetShellMetric(DWORD metric, DWORD value_bytes, DWORD flags, DWORD* value);

}  // namespace platform
