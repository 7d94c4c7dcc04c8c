#include "platform/base/hresult.h"
#include "platform/base/last_error.h"
#include "platform/services/service_table.h"
#include "platform/services/services.h"
#include "platform/shell/launch.h"
#include "platform/threads/event.h"

namespace platform {
namespace {

// A program that has ended: what its process and thread handles wait on.
HANDLE EndedObject() {
  return CreateEvent(true, true);
}

}  // namespace

bool CreateProcess(std::u16string_view application, std::u16string_view command_line,
                   PROCESS_INFORMATION* information) {
  if (application.empty() || !information) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // The start is shown the way the shell shows a launch.
  const std::u16string file(application);
  const std::u16string parameters(command_line);
  SHELLEXECUTEINFO start;
  start.lpFile = file.c_str();
  start.lpParameters = parameters.c_str();
  if (!ShellExecuteWithFeedback(0, &start)) {
    return false;
  }
  StartServicesAfterProgram();
  information->hProcess = EndedObject();
  information->hThread = EndedObject();
  return true;
}

}  // namespace platform
