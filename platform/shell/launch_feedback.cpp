/*
 * Holds at most one feedback record for the process, which starting replaces, cancelling clears
 * and GetLaunchFeedback reads. Each of them takes the same lock, so a reader sees a whole record
 * or none.
 */
#include "platform/shell/launch_feedback.h"

#include <mutex>
#include <optional>
#include <string>

#include "platform/base/hresult.h"
#include "platform/base/last_error.h"
#include "platform/shell/control.h"

namespace platform {
namespace {

struct FeedbackState {
  std::mutex lock;
  std::optional<LaunchRecord> shown;
};

FeedbackState& State() {
  static FeedbackState state;
  return state;
}

}  // namespace

bool StartLaunchFeedback(std::u16string_view target, std::u16string_view arguments) {
  if (target.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  FeedbackState& state = State();
  const std::lock_guard hold(state.lock);
  // The texts are copied, so the caller's views need not outlive the call.
  state.shown = LaunchRecord{std::u16string(target), std::u16string(arguments), 0};
  return true;
}

void CancelLaunchFeedback() {
  FeedbackState& state = State();
  const std::lock_guard hold(state.lock);
  state.shown.reset();
}

std::optional<LaunchRecord> GetLaunchFeedback() {
  FeedbackState& state = State();
  const std::lock_guard hold(state.lock);
  // The returned copy is made before the lock is released.
  return state.shown;
}

}  // namespace platform
