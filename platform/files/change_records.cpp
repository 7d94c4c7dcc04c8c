/*
 * Stores each change as a ready-made block of bytes, so that reading only copies blocks and links
 * them. Record builds and queues a block, Read drains from the front, and pending_bytes_ must stay
 * the sum of the queued sizes.
 */
#include "platform/files/change_records.h"

#include <algorithm>
#include <cstring>

#include "platform/files/change_notification.h"

namespace platform {
namespace {

constexpr std::size_t kRecordAlignment = sizeof(DWORD);

// Rounds up to a multiple of four: a five-letter name takes 12 + 10 = 22 bytes, padded to 24.
std::size_t Padded(std::size_t bytes) {
  return (bytes + kRecordAlignment - 1) / kRecordAlignment * kRecordAlignment;
}

}  // namespace

void ChangeRecords::Record(DWORD action, std::u16string_view name) {
  changed_ = true;
  if (keeps_details_) {
    const std::size_t name_bytes = name.size() * sizeof(char16_t);
    const std::size_t size = Padded(sizeof(FILE_NOTIFY_INFORMATION) + name_bytes);
    if (pending_bytes_ + size <= kMaxPendingBytes) {
      const FILE_NOTIFY_INFORMATION head{0, action, static_cast<DWORD>(name_bytes)};
      std::vector<BYTE> record(size);
      std::memcpy(record.data(), &head, sizeof head);
      std::memcpy(record.data() + sizeof head, name.data(), name_bytes);
      records_.push_back(std::move(record));
      pending_bytes_ += size;
    }
  }
  WakeWaiters();
}

std::size_t ChangeRecords::Read(std::span<BYTE> buffer) {
  std::size_t written = 0;
  std::size_t last = 0;
  // Stops at the first record that does not fit, even if a later one would, to keep the order.
  while (!records_.empty() && written + records_.front().size() <= buffer.size()) {
    const std::vector<BYTE>& record = records_.front();
    if (written != 0) {
      // Only now is it known that the previous record has a successor, so its leading
      // NextEntryOffset is filled in here. With records of 24 and 16 bytes, the word at 0 becomes
      // 24 and the one at 24 stays 0.
      const auto offset = static_cast<DWORD>(written - last);
      std::memcpy(buffer.data() + last, &offset, sizeof offset);
    }
    std::copy(record.begin(), record.end(), buffer.begin() + static_cast<std::ptrdiff_t>(written));
    last = written;
    written += record.size();
    pending_bytes_ -= record.size();
    records_.pop_front();
  }
  return written;
}

}  // namespace platform
