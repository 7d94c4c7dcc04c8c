#pragma once

// How the notification pages start what the user asked for: a shell target or program through the
// shell, or a request to the phone or mail application under the launch feedback of the application it
// brings up. UI thread.

#include "platform/base/hresult.h"
#include "platform/shell/launch_feedback.h"

namespace home {

constexpr char16_t kInboxTarget[] = u":MSINBOX";
constexpr char16_t kCallProgressTarget[] = u":MSCPROG";

// Starts `file` through the shell; E_FAIL when the shell refuses it.
platform::HRESULT ExecuteShellFile(const char16_t* file);

// Runs `request` (→ HRESULT) under the launch feedback of `target`; a failure cancels the feedback and
// is returned.
template <typename Request>
platform::HRESULT WithLaunchFeedback(const char16_t* target, Request request) {
  platform::StartLaunchFeedback(target, u"");
  const platform::HRESULT hr = request();
  if (platform::Failed(hr)) {
    platform::CancelLaunchFeedback();
  }
  return hr;
}

}  // namespace home
