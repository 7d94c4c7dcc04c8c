/*
 * Numbers messages by their name's place in a process-wide list that only grows, so a number once
 * given stays valid.
 */
#include "platform/windowing/registered_messages.h"

#include <string>
#include <vector>

#include "platform/base/case_compare.h"
#include "platform/base/last_error.h"
#include "platform/threads/scheduler.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/window_class.h"

namespace platform {

UINT RegisterWindowMessage(std::u16string_view name) {
  if (name.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // The index in the list is the number's offset from the first registered message.
  static std::vector<std::u16string>& names = *new std::vector<std::u16string>;
  // Search and append share one hold of the lock; otherwise two threads could add the same name
  // twice.
  SchedulerLock lock = Scheduler::Instance().Lock();
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (CompareNoCase(names[index], name) == 0) {
      return kFirstRegisteredMessage + static_cast<UINT>(index);
    }
  }
  // The last number is usable: for a range of 4 the difference is 3, and only a list of 4 is full.
  if (names.size() > kLastRegisteredMessage - kFirstRegisteredMessage) {
    SetLastError(ERROR_NO_SYSTEM_RESOURCES);
    return 0;
  }
  names.emplace_back(name);
  return kFirstRegisteredMessage + static_cast<UINT>(names.size() - 1);
}

}  // namespace platform
