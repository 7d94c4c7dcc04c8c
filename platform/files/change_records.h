#pragma once

// The waitable object behind file and registry change notifications (change_notification.h): a change
// signals it and, when it keeps details, leaves a record. For the platform's services.
//
// Every member runs under the scheduler's lock (platform/threads/scheduler.h).

#include <cstddef>
#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/kernel_object.h"
#include "platform/base/types.h"
#include "platform/threads/waitable.h"

namespace platform {

class ChangeRecords : public KernelObject, public Waitable {
 public:
  explicit ChangeRecords(bool keeps_details) : keeps_details_(keeps_details) {}

  bool IsSignalled() const override { return keeps_details_ ? !records_.empty() : changed_; }

  // A change to `name`: signals the object and wakes its waiters. Records beyond kMaxPendingBytes are
  // dropped, so that a reader that never reads holds memory within bounds; the object stays signalled.
  void Record(DWORD action, std::u16string_view name);
  void Rearm() { changed_ = false; }

  std::size_t PendingBytes() const { return pending_bytes_; }
  // Moves the whole records that fit into `buffer`; returns the bytes written (0 when the first does not
  // fit).
  std::size_t Read(std::span<BYTE> buffer);

 private:
  static constexpr std::size_t kMaxPendingBytes = std::size_t{64} * 1024;

  const bool keeps_details_;
  bool changed_ = false;
  std::deque<std::vector<BYTE>> records_;  // each padded, its offset word still 0
  std::size_t pending_bytes_ = 0;
};

}  // namespace platform
