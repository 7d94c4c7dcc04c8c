/*
 * Checks a launch request, copies it into a LaunchRecord and hands that to the registered observer
 * on the calling thread. The observer is the only state, kept under a lock in a function-local
 * static that is built on first use.
 */
#include "platform/shell/launch.h"

#include <mutex>
#include <utility>

#include "platform/base/hresult.h"
#include "platform/base/last_error.h"
#include "platform/shell/control.h"

namespace platform {
namespace {

struct LaunchState {
  std::mutex lock;
  std::function<void(const LaunchRecord&)> observer;
};

LaunchState& State() {
  static LaunchState state;
  return state;
}

}  // namespace

bool ShellExecuteWithFeedback(DWORD /*feedback*/, const SHELLEXECUTEINFO* info) {
  if (!info || info->cbSize != sizeof(SHELLEXECUTEINFO) || !info->lpFile || info->lpFile[0] == u'\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // The record owns copies of the texts, and null parameters become an empty string.
  LaunchRecord record{info->lpFile, info->lpParameters ? info->lpParameters : u"", info->nShow};
  std::function<void(const LaunchRecord&)> observer;
  {
    LaunchState& state = State();
    const std::lock_guard hold(state.lock);
    // Copying the observer keeps it callable even if another thread replaces it during the call.
    observer = state.observer;
  }
  // Outside the lock: the shell may launch in turn.
  if (observer) {
    observer(record);
  }
  return true;
}

void SetLaunchObserver(std::function<void(const LaunchRecord&)> observer) {
  LaunchState& state = State();
  const std::lock_guard hold(state.lock);
  state.observer = std::move(observer);
}

}  // namespace platform
