#include "platform/files/host_file_time.h"

#include <chrono>
#include <cstdint>
#include <system_error>

namespace platform {
namespace {

using FileTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// From 1601-01-01, where file times count from, to the host clock's epoch of 1970-01-01.
constexpr std::chrono::seconds kFrom1601To1970{11'644'473'600};
constexpr int kWordBits = 32;

}  // namespace

FILETIME HostModificationTime(const std::filesystem::path& host) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(host, error);
  if (error) {
    return {};
  }
  const auto since_1970 = std::chrono::file_clock::to_sys(written).time_since_epoch();
  // Nanoseconds since 1601 overflow 64 bits; ticks do not.
  const auto ticks = (std::chrono::duration_cast<FileTimeTicks>(since_1970) + kFrom1601To1970).count();
  if (ticks < 0) {
    return {};
  }
  const auto value = static_cast<std::uint64_t>(ticks);
  return {static_cast<DWORD>(value), static_cast<DWORD>(value >> kWordBits)};
}

bool SetHostModificationTime(const std::filesystem::path& host, const FILETIME& time) {
  const auto value = (std::uint64_t{time.dwHighDateTime} << kWordBits) | time.dwLowDateTime;
  const auto since_1970 = FileTimeTicks(static_cast<std::int64_t>(value)) - kFrom1601To1970;
  const auto written = std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(since_1970)));
  std::error_code error;
  std::filesystem::last_write_time(host, written, error);
  return !error;
}

}  // namespace platform
