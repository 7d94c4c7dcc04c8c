/*
 * Writes the lock, time zone bias, time and date into the registry for others to watch. Publish()
 * sets everything up and then calls RewriteTime(), which the owner must go on calling each minute,
 * using MillisecondsToNextMinute() for the delay. The only state kept is the day last written,
 * which limits how often the date value changes.
 */
#include "simulator/system_state.h"

#include <array>
#include <span>

#include "platform/base/system_time.h"
#include "platform/clock/wall_time.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace simulator {
namespace {

constexpr platform::DWORD kMillisecondsPerSecond = 1000;
constexpr platform::DWORD kSecondsPerMinute = 60;
constexpr platform::LONG kMinutesPerHour = 60;

// Stores the FILETIME's raw bytes as a binary value. If the key cannot be opened or created, the
// write is silently dropped.
void WriteFileTime(std::u16string_view value_name, const platform::SYSTEMTIME& time) {
  platform::FILETIME file_time;
  platform::SystemTimeToFileTime(&time, &file_time);
  platform::HKEY key;
  if (platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kDateTimeKey, platform::REG_OPTION_NON_VOLATILE,
                               platform::KEY_ALL_ACCESS, &key, nullptr) != platform::ERROR_SUCCESS) {
    return;
  }
  const auto* bytes = reinterpret_cast<const platform::BYTE*>(&file_time);
  platform::RegSetValueEx(key, value_name, platform::REG_BINARY, std::span(bytes, sizeof(file_time)));
  platform::RegCloseKey(key);
}

// The bias is universal time minus local time: 12:00 universal and 14:00 local give -120.
platform::LONG TimezoneBiasMinutes() {
  platform::SYSTEMTIME universal;
  platform::SYSTEMTIME local;
  platform::GetSystemTime(&universal);
  platform::GetLocalTime(&local);
  platform::FILETIME universal_file;
  platform::FILETIME local_file;
  platform::SystemTimeToFileTime(&universal, &universal_file);
  platform::SystemTimeToFileTime(&local, &local_file);
  const auto ticks = [](const platform::FILETIME& time) {
    return static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
  };
  // A FILETIME counts units of 100 ns: 10,000,000 a second times 60.
  constexpr std::int64_t kTicksPerMinute = 600'000'000;
  return static_cast<platform::LONG>((ticks(universal_file) - ticks(local_file)) / kTicksPerMinute);
}

}  // namespace

void SystemState::Publish() {
  platform::DWORD lock = kUnlocked;
  // Only a missing or unreadable lock value is set to unlocked, so a phone that was locked stays
  // locked.
  if (platform::Failed(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kStateKey, kLockValue, &lock))) {
    SetLocked(false);
  }
  // A negative bias is stored as its unsigned bit pattern: -120 becomes 0xFFFFFF88.
  platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kDateTimeKey, kTimezoneBiasValue,
                             static_cast<platform::DWORD>(TimezoneBiasMinutes()));
  // No date has day 0, so the next call is sure to write the date value as well.
  day_ = 0;
  RewriteTime();
}

void SystemState::RewriteTime() {
  platform::SYSTEMTIME local;
  platform::GetLocalTime(&local);
  // Drops the part below a minute, so the stored time is a whole minute even when the call comes a
  // little late.
  local.wSecond = 0;
  local.wMilliseconds = 0;
  WriteFileTime(kTimeValue, local);
  if (local.wDay != day_) {
    day_ = local.wDay;
    platform::SYSTEMTIME midnight = local;
    midnight.wHour = 0;
    midnight.wMinute = 0;
    WriteFileTime(kLocalDateValue, midnight);
  }
}

void SystemState::SetLocked(bool locked) {
  platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kStateKey, kLockValue, locked ? kLocked : kUnlocked);
}

// At 41.250 seconds into the minute this gives 60000 - 41250 = 18750. On the exact minute it gives
// a full 60000, not 0.
platform::DWORD SystemState::MillisecondsToNextMinute() {
  platform::SYSTEMTIME local;
  platform::GetLocalTime(&local);
  const platform::DWORD into_minute = platform::DWORD{local.wSecond} * kMillisecondsPerSecond + local.wMilliseconds;
  return kSecondsPerMinute * kMillisecondsPerSecond - into_minute;
}

}  // namespace simulator
