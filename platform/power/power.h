#pragma once

// The power manager: the device's power state as flags and a name, and notifications of its transitions
// into a point-to-point message queue (threads/message_queue.h). Any thread.

#include <span>

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

// Power-state flags.
constexpr DWORD POWER_STATE_ON = 0x00010000;
constexpr DWORD POWER_STATE_OFF = 0x00020000;
constexpr DWORD POWER_STATE_USERIDLE = 0x01000000;
constexpr DWORD POWER_STATE_BACKLIGHTON = 0x02000000;

// Notification kinds a request may ask for.
constexpr DWORD PBT_TRANSITION = 0x00000001;

// The record written into a queue for each transition: the kind, the new state's flags, then the byte
// length of the state's name and its characters, not terminated. kMaxPowerStateNameChars bounds the name,
// so a record is at most kMaxPowerBroadcastBytes long.
constexpr std::size_t kMaxPowerStateNameChars = 16;
struct POWER_BROADCAST {  // NOLINT(readability-identifier-naming): the platform's spelling.
  DWORD Message = 0;
  DWORD Flags = 0;
  DWORD Length = 0;
  WCHAR SystemPowerState[kMaxPowerStateNameChars] = {};
};
constexpr std::size_t kPowerBroadcastHeaderBytes = 3 * sizeof(DWORD);
constexpr std::size_t kMaxPowerBroadcastBytes = sizeof(POWER_BROADCAST);
static_assert(kMaxPowerBroadcastBytes == 44);

// Writes a record of each notification kind in `flags` into `queue` from now on. Null with
// ERROR_INVALID_PARAMETER for a null queue or flags naming no known kind. A record that the queue does not
// take (full, too long, closed) is dropped. End the request with StopPowerNotifications.
HANDLE RequestPowerNotifications(HANDLE queue, DWORD flags);

// False (ERROR_INVALID_HANDLE) for a handle that is not a live request.
bool StopPowerNotifications(HANDLE notifications);

// The present state: its name, terminated and cut to `name` (which may be empty), and its flags. Fails
// (ERROR_INVALID_PARAMETER) without `flags`.
bool GetSystemPowerState(std::span<WCHAR> name, DWORD* flags);

}  // namespace platform
