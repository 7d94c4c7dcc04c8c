#include "platform/files/device_notifications.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/device_listeners.h"
#include "platform/threads/message_queue.h"

namespace platform {
namespace {

class DeviceRegistration final : public KernelObject {
 public:
  DeviceRegistration(const GUID& device_class, HANDLE queue) : device_class_(device_class), queue_(queue) {}

  const GUID& DeviceClass() const { return device_class_; }
  HANDLE Queue() const { return queue_; }

 private:
  const GUID device_class_;
  const HANDLE queue_;
};

class Listeners {
 public:
  static Listeners& Instance() {
    static Listeners listeners;
    return listeners;
  }

  void Add(const std::shared_ptr<DeviceRegistration>& registration) {
    std::lock_guard lock(mutex_);
    std::erase_if(registrations_, [](const auto& entry) { return entry.expired(); });
    registrations_.push_back(registration);
  }

  void Send(const GUID& device_class, const DEVDETAIL& record) {
    std::array<BYTE, sizeof(DEVDETAIL)> bytes{};
    std::memcpy(bytes.data(), &record, sizeof record);
    std::lock_guard lock(mutex_);
    for (const auto& entry : registrations_) {
      const std::shared_ptr<DeviceRegistration> registration = entry.lock();
      if (registration && registration->DeviceClass() == device_class) {
        WriteMsgQueue(registration->Queue(), bytes, 0);
      }
    }
  }

 private:
  std::mutex mutex_;
  std::vector<std::weak_ptr<DeviceRegistration>> registrations_;
};

}  // namespace

HANDLE RequestDeviceNotifications(const GUID* device_class, HANDLE queue, bool all) {
  if (!device_class || *device_class != STORE_MOUNT_GUID || all) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HANDLE{};
  }
  if (!FindKernelObject(queue)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return HANDLE{};
  }
  auto registration = std::make_shared<DeviceRegistration>(*device_class, queue);
  Listeners::Instance().Add(registration);
  return AddKernelObject(std::move(registration));
}

bool StopDeviceNotifications(HANDLE registration) {
  if (!FindKernelObjectOf<DeviceRegistration>(registration)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return CloseHandle(registration);
}

void AnnounceDevice(const GUID& device_class, std::u16string_view name, bool attached) {
  DEVDETAIL record;
  record.guidDevClass = device_class;
  record.fAttached = attached ? 1 : 0;
  const std::size_t chars = std::min(name.size(), kMaxDeviceNameChars);
  std::copy_n(name.begin(), chars, record.szName.begin());
  record.cbName = static_cast<LONG>(chars * sizeof(WCHAR));
  Listeners::Instance().Send(device_class, record);
}

}  // namespace platform
