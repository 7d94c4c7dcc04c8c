/*
 * Keeps the metrics the shell has told in a small array of atomics, one slot per metric number
 * from kFirstMetric on. Setting, reading and clearing need no lock, since each slot is loaded or
 * stored whole.
 */
#include "platform/shell/shell_metrics.h"

#include <array>
#include <atomic>
#include <optional>

#include "platform/base/hresult.h"
#include "platform/base/last_error.h"
#include "platform/shell/control.h"

namespace platform {
namespace {

constexpr DWORD kFirstMetric = SHELL_METRIC_BOTTOM_BAR_HEIGHT;
constexpr DWORD kMetricCount = 2;
// A metric the shell has not told.
constexpr std::uint64_t kUnset = ~std::uint64_t{0};

// Slots are 64 bits wide so that kUnset lies outside the DWORD range, and 0 and 0xFFFFFFFF stay
// valid values. Each slot needs its own kUnset here: one left out would start at 0 and pass for a
// known metric.
std::array<std::atomic<std::uint64_t>, kMetricCount>& Metrics() {
  static std::array<std::atomic<std::uint64_t>, kMetricCount> metrics{kUnset, kUnset};
  return metrics;
}

std::optional<std::size_t> SlotOf(DWORD metric) {
  // The lower bound is tested as well, since the unsigned subtraction below would wrap for a
  // smaller number.
  if (metric < kFirstMetric || metric >= kFirstMetric + kMetricCount) {
    return std::nullopt;
  }
  return metric - kFirstMetric;
}

}  // namespace

bool SHGetShellMetric(DWORD metric, DWORD value_bytes, DWORD flags, DWORD* value) {
  const std::optional<std::size_t> slot = SlotOf(metric);
  if (!slot || value_bytes != sizeof(DWORD) || flags != 0 || !value) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // One load serves both the test and the result, so a clear in between cannot let kUnset out as a
  // value.
  const std::uint64_t known = Metrics()[*slot].load();
  if (known == kUnset) {
    SetLastError(ERROR_NOT_FOUND);
    return false;
  }
  *value = static_cast<DWORD>(known);
  return true;
}

bool SetShellMetric(DWORD metric, DWORD value) {
  const std::optional<std::size_t> slot = SlotOf(metric);
  if (!slot) {
    return false;
  }
  Metrics()[*slot].store(value);
  return true;
}

void ClearShellMetrics() {
  // Slots are cleared one by one, so a concurrent reader may find one metric gone and the other
  // still set.
  for (auto& metric : Metrics()) {
    metric.store(kUnset);
  }
}

}  // namespace platform
