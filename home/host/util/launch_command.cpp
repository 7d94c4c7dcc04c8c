/*
 * Hands a target and its arguments to the shell and turns the outcome into an HRESULT; the clock
 * handler is the same call with fixed texts.
 */
#include "home/host/util/launch_command.h"

#include <string_view>

#include "platform/base/last_error.h"
#include "platform/shell/launch.h"
#include "platform/windowing/window_position.h"

namespace home {
namespace {

constexpr char16_t kClockTarget[] = u":MSCLOCK";
constexpr char16_t kClockNotificationArguments[] = u"AppRunToHandleNotification";
constexpr std::u16string_view kBlanks = u" \t\n\v\f\r";

}  // namespace

platform::HRESULT LaunchCommand(const char16_t* target, const char16_t* arguments) {
  // Null is tested first because a view cannot be built from it. S_FALSE is a success code, so a
  // caller that must know whether anything started has to compare for it.
  if (!target || std::u16string_view(target).find_first_not_of(kBlanks) == std::u16string_view::npos) {
    return platform::S_FALSE;
  }
  platform::SHELLEXECUTEINFO info;
  info.lpFile = target;
  info.lpParameters = arguments;
  info.nShow = platform::SW_SHOW;
  if (!platform::ShellExecuteWithFeedback(platform::kLaunchFeedbackBusy, &info)) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  return platform::S_OK;
}

platform::HRESULT RunClockNotificationHandler() {
  return LaunchCommand(kClockTarget, kClockNotificationArguments);
}

}  // namespace home
