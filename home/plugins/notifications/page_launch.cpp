#include "home/plugins/notifications/page_launch.h"

#include "platform/shell/launch.h"

namespace home {

platform::HRESULT ExecuteShellFile(const char16_t* file) {
  platform::SHELLEXECUTEINFO info;
  info.lpFile = file;
  return platform::ShellExecuteWithFeedback(platform::kLaunchFeedbackBusy, &info) ? platform::S_OK : platform::E_FAIL;
}

}  // namespace home
