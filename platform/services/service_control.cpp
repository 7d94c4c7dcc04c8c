#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/base/hresult.h"
#include "platform/base/last_error.h"
#include "platform/services/control.h"
#include "platform/services/service_table.h"
#include "platform/services/services.h"

namespace platform {
namespace {

struct ServiceState {
  std::mutex lock;
  std::map<std::u16string, ServiceSetup, std::less<>> services;
  std::vector<ServiceRequest> requests;
};

ServiceState& State() {
  static ServiceState state;
  return state;
}

class ServiceHandle final : public KernelObject {
 public:
  explicit ServiceHandle(std::u16string_view name) : name_(name) {}
  const std::u16string& Name() const { return name_; }

 private:
  std::u16string name_;
};

}  // namespace

bool ServiceRuns(std::u16string_view name) {
  ServiceState& state = State();
  const std::lock_guard hold(state.lock);
  const auto found = state.services.find(name);
  return found != state.services.end() && found->second.running;
}

void StartServicesAfterProgram() {
  ServiceState& state = State();
  const std::lock_guard hold(state.lock);
  for (auto& [name, setup] : state.services) {
    setup.running = setup.running || setup.running_after_start;
  }
}

HANDLE GetServiceHandle(std::u16string_view name, const void* reserved, const void* context) {
  if (reserved || context || !ServiceRuns(name)) {
    SetLastError(reserved || context ? ERROR_INVALID_PARAMETER : ERROR_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  return AddKernelObject(std::make_shared<ServiceHandle>(name));
}

bool DeviceIoControl(HANDLE service, DWORD code, std::span<const BYTE> input, std::span<BYTE> output, DWORD* returned,
                     void* overlapped) {
  const std::shared_ptr<ServiceHandle> handle = FindKernelObjectOf<ServiceHandle>(service);
  if (returned) {
    *returned = 0;
  }
  if (!handle) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  if (!output.empty() || overlapped) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (!ServiceRuns(handle->Name())) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return false;
  }
  ServiceState& state = State();
  const std::lock_guard hold(state.lock);
  state.requests.push_back(ServiceRequest{handle->Name(), code, {input.begin(), input.end()}});
  return true;
}

void SetUpService(std::u16string_view name, const ServiceSetup& setup) {
  ServiceState& state = State();
  const std::lock_guard hold(state.lock);
  state.services.insert_or_assign(std::u16string(name), setup);
}

std::vector<ServiceRequest> GetServiceRequests() {
  ServiceState& state = State();
  const std::lock_guard hold(state.lock);
  return state.requests;
}

void ResetServices() {
  ServiceState& state = State();
  const std::lock_guard hold(state.lock);
  state.services.clear();
  state.requests.clear();
}

}  // namespace platform
