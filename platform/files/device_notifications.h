#pragma once

// Device notifications: a message queue (platform/threads/message_queue.h) is sent one DEVDETAIL record
// each time a device of a class arrives or goes. The one class is storage volumes, whose one device is the
// storage card (storage_card.h). Devices present when a listener registers are not announced to it. Any
// thread; the records arrive in the order of the changes.

#include <array>
#include <cstddef>

#include "platform/base/guid.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

// Storage volumes: {C1115848-46FD-4976-BDE9-D79448457004}.
inline constexpr GUID STORE_MOUNT_GUID{0xC1115848u, 0x46FD, 0x4976, {0xBD, 0xE9, 0xD7, 0x94, 0x48, 0x45, 0x70, 0x04}};

// The longest device name a record carries, in characters.
constexpr std::size_t kMaxDeviceNameChars = 64;

// The record as it travels through the queue.
struct DEVDETAIL {
  GUID guidDevClass;
  DWORD dwReserved = 0;
  DWORD fAttached = 0;  // 1: arrived, 0: gone
  LONG cbName = 0;      // bytes of szName in use, without a terminator
  std::array<WCHAR, kMaxDeviceNameChars> szName{};
};
static_assert(sizeof(DEVDETAIL) == 156);

// Registers `queue` (a message queue handle) for the devices of `device_class`. `all` must be false:
// present devices are never replayed. Returns the registration's handle, or a null handle:
// ERROR_INVALID_PARAMETER for a null or unknown class or `all` set, ERROR_INVALID_HANDLE for a dead handle.
// A queue whose messages are shorter than a record, that is full or that was closed misses the record.
HANDLE RequestDeviceNotifications(const GUID* device_class, HANDLE queue, bool all);

// Ends a registration and closes its handle: no record is sent afterwards. ERROR_INVALID_HANDLE for an
// unknown one.
bool StopDeviceNotifications(HANDLE registration);

}  // namespace platform
