#include "home/plugins/windows_live/service_request.h"

#include <array>
#include <string>

#include "home/plugins/windows_live/live_state.h"
#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/services/services.h"
#include "platform/threads/wait.h"

namespace home {
namespace {

// The client's requests: its device type, buffered, any access.
constexpr platform::DWORD kLiveDeviceType = 0x0104;

bool IsValid(platform::HANDLE handle) {
  return handle != platform::INVALID_HANDLE_VALUE && static_cast<bool>(handle);
}

platform::HRESULT StartSignIn() {
  std::u16string program;
  RETURN_IF_FAILED(ReadLiveConfig(u"SigninLaunch", &program));
  std::u16string arguments;
  static_cast<void>(ReadLiveConfig(u"SigninParam", &arguments));
  platform::PROCESS_INFORMATION started;
  if (!platform::CreateProcess(program, arguments, &started)) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  platform::WaitForSingleObject(started.hThread, platform::INFINITE);
  platform::WaitForSingleObject(started.hProcess, platform::INFINITE);
  platform::CloseHandle(started.hThread);
  platform::CloseHandle(started.hProcess);
  return platform::S_OK;
}

}  // namespace

platform::HRESULT SendServiceIoctl(platform::DWORD function) {
  std::u16string service_name;
  RETURN_IF_FAILED(ReadLiveConfig(u"ServiceName", &service_name));
  platform::HANDLE service = platform::GetServiceHandle(service_name, nullptr, nullptr);
  if (!IsValid(service)) {
    RETURN_IF_FAILED(StartSignIn());
    service = platform::GetServiceHandle(service_name, nullptr, nullptr);
    if (!IsValid(service)) {
      return platform::E_FAIL;
    }
  }
  const std::array<platform::BYTE, sizeof(std::uint32_t)> input{};
  const platform::DWORD code =
      platform::CTL_CODE(kLiveDeviceType, function, platform::METHOD_BUFFERED, platform::FILE_ANY_ACCESS);
  const bool sent = platform::DeviceIoControl(service, code, input, {}, nullptr, nullptr);
  platform::CloseHandle(service);
  return sent ? platform::S_OK : platform::E_FAIL;
}

}  // namespace home
