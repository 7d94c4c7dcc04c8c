#pragma once

// The shell metrics' control face: the shell (the simulator, or a test) tells the platform how large its
// windows are.

#include "platform/base/types.h"

namespace platform {

// Sets one of the metrics of shell_metrics.h; false for another metric.
bool SetShellMetric(DWORD metric, DWORD value);
// Forgets every metric, as before the shell told any.
void ClearShellMetrics();

}  // namespace platform
