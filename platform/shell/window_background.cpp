/*
 * Checks a background request and passes it, on the calling thread, to the one process-wide
 * observer that SetWindowBackgroundObserver last set. The bitmap handle is only handed on; nothing
 * here copies or keeps it. With no observer set, a request that passes the checks still succeeds.
 */
#include "platform/shell/window_background.h"

#include <mutex>
#include <utility>

#include "platform/base/hresult.h"
#include "platform/base/last_error.h"
#include "platform/graphics/bitmap.h"
#include "platform/shell/control.h"
#include "platform/windowing/window.h"

namespace platform {
namespace {

struct BackgroundState {
  std::mutex lock;
  std::function<void(const WindowBackground&)> observer;
};

BackgroundState& State() {
  static BackgroundState state;
  return state;
}

DWORD CheckArguments(HWND window, DWORD flags, HBITMAP bitmap) {
  if (!IsWindow(window)) {
    return ERROR_INVALID_WINDOW_HANDLE;
  }
  if (flags == SHWB_TASKBAR_IMAGE) {
    BITMAP description;
    if (!bitmap) {
      return ERROR_INVALID_PARAMETER;
    }
    // The call only probes whether the handle is alive; the description is discarded.
    return GetObject(bitmap, &description) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
  }
  return flags == 0 && !bitmap ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
}

}  // namespace

bool SHSetWindowBackground(HWND window, DWORD flags, HBITMAP bitmap) {
  const DWORD error = CheckArguments(window, flags, bitmap);
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return false;
  }
  // A copy, so that the call needs no lock: std::mutex is not recursive, and an observer that came
  // back here or replaced itself would block on it.
  std::function<void(const WindowBackground&)> observer;
  {
    BackgroundState& state = State();
    const std::lock_guard hold(state.lock);
    observer = state.observer;
  }
  // Outside the lock: the shell repaints its bar, which may hand a background in turn.
  if (observer) {
    observer(WindowBackground{window, flags, bitmap});
  }
  return true;
}

void SetWindowBackgroundObserver(std::function<void(const WindowBackground&)> observer) {
  BackgroundState& state = State();
  const std::lock_guard hold(state.lock);
  state.observer = std::move(observer);
}

}  // namespace platform
