/*
 * Holds the present power state and a list of notification requests under one mutex. A transition
 * replaces the state, encodes a single record and writes it to the queue of each live request
 * before the mutex is released, so transitions from different threads do not interleave. Requests
 * are owned through their handles; the list only observes them and skips those that have ended.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/power/control.h"
#include "platform/power/power.h"
#include "platform/threads/message_queue.h"

namespace platform {
namespace {

constexpr DWORD kKnownNotificationKinds = PBT_TRANSITION;

// One request: closing its handle, by StopPowerNotifications or CloseHandle, ends it.
class PowerRequest final : public KernelObject {
 public:
  PowerRequest(HANDLE queue, DWORD kinds) : queue_(queue), kinds_(kinds) {}
  HANDLE Queue() const { return queue_; }
  bool Wants(DWORD kind) const { return (kinds_ & kind) != 0; }

 private:
  const HANDLE queue_;
  const DWORD kinds_;
};

struct PowerManager {
  std::mutex mutex;
  std::u16string name{kPowerStateOnName};
  DWORD flags = kPowerStateOnFlags;
  // Weak, so that the list does not keep a request alive once its handle is closed. Expired
  // entries stay until the next RequestPowerNotifications sweeps them out.
  std::vector<std::weak_ptr<PowerRequest>> requests;
};

PowerManager& Manager() {
  static PowerManager manager;
  return manager;
}

// The record's bytes: the header and the name's characters, without padding after the name.
std::size_t EncodeBroadcast(DWORD kind, std::u16string_view name, DWORD flags, std::span<BYTE> bytes) {
  POWER_BROADCAST record;
  record.Message = kind;
  record.Flags = flags;
  const std::size_t chars = std::min(name.size(), kMaxPowerStateNameChars);
  record.Length = static_cast<DWORD>(chars * sizeof(WCHAR));
  std::copy_n(name.begin(), chars, record.SystemPowerState);
  // Length counts bytes, not characters: "on" has 2 characters, so Length is 4 and the record 12 +
  // 4 = 16 bytes. A name of 16 characters fills all 44, which `bytes` must have room for.
  const std::size_t size = kPowerBroadcastHeaderBytes + record.Length;
  std::memcpy(bytes.data(), &record, size);
  return size;
}

}  // namespace

HANDLE RequestPowerNotifications(HANDLE queue, DWORD flags) {
  if (!queue || (flags & kKnownNotificationKinds) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HANDLE{};
  }
  // Unknown bits are dropped, not refused, as long as a known kind is among the flags.
  auto request = std::make_shared<PowerRequest>(queue, flags & kKnownNotificationKinds);
  PowerManager& manager = Manager();
  const std::scoped_lock lock(manager.mutex);
  std::erase_if(manager.requests, [](const std::weak_ptr<PowerRequest>& held) { return held.expired(); });
  manager.requests.push_back(request);
  return AddKernelObject(std::move(request));
}

bool StopPowerNotifications(HANDLE notifications) {
  // CloseHandle also closes other kinds of handle, so the kind is checked first.
  if (!FindKernelObjectOf<PowerRequest>(notifications)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return CloseHandle(notifications);
}

bool GetSystemPowerState(std::span<WCHAR> name, DWORD* flags) {
  if (!flags) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  PowerManager& manager = Manager();
  const std::scoped_lock lock(manager.mutex);
  if (!name.empty()) {
    // Keeps one place for the terminator: a span of 3 receives "us" from "useridle".
    const std::size_t chars = std::min(manager.name.size(), name.size() - 1);
    std::copy_n(manager.name.begin(), chars, name.begin());
    name[chars] = u'\0';
  }
  *flags = manager.flags;
  return true;
}

void DeliverPowerState(std::u16string_view name, DWORD flags) {
  PowerManager& manager = Manager();
  const std::scoped_lock lock(manager.mutex);
  // Cut before it is stored, so that GetSystemPowerState and the record give the same name.
  manager.name.assign(name.substr(0, kMaxPowerStateNameChars));
  manager.flags = flags;
  BYTE bytes[kMaxPowerBroadcastBytes];
  const std::size_t size = EncodeBroadcast(PBT_TRANSITION, manager.name, flags, bytes);
  for (const std::weak_ptr<PowerRequest>& held : manager.requests) {
    // The strong reference keeps the request alive through the write, even if another thread
    // closes its handle meanwhile.
    const std::shared_ptr<PowerRequest> request = held.lock();
    if (request && request->Wants(PBT_TRANSITION)) {
      // The result is ignored: a queue that refuses the record does not keep the others from
      // theirs.
      WriteMsgQueue(request->Queue(), std::span<const BYTE>(bytes, size), 0);
    }
  }
}

}  // namespace platform
