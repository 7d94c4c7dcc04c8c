/*
 * Calls CeGetFileNotificationInfo twice, first for the size and then for the bytes, and unpacks
 * the chained records into pairs of action and name that tests can compare as a whole.
 */
#pragma once

// Reads every record that waits on a change notification or key-change handle.

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/change_notification.h"

namespace platform {

using ChangeList = std::vector<std::pair<DWORD, std::u16string>>;

// Returns an empty list both when nothing waits and when a call fails. Reading uses up the
// records.
inline ChangeList TakeChanges(HANDLE notification) {
  ChangeList changes;
  DWORD available = 0;
  if (!CeGetFileNotificationInfo(notification, 0, {}, nullptr, &available) || available == 0) {
    return changes;
  }
  std::vector<BYTE> buffer(available);
  DWORD returned = 0;
  if (!CeGetFileNotificationInfo(notification, 0, buffer, &returned, nullptr)) {
    return changes;
  }
  for (std::size_t offset = 0; offset < returned;) {
    FILE_NOTIFY_INFORMATION head;
    std::memcpy(&head, buffer.data() + offset, sizeof head);
    // FileNameLength is in bytes, so "a.jpg" has 10 and gives 5 characters.
    std::u16string name(head.FileNameLength / sizeof(char16_t), u'\0');
    std::memcpy(name.data(), buffer.data() + offset + sizeof head, head.FileNameLength);
    changes.emplace_back(head.Action, std::move(name));
    // Zero marks the last record; adding it would repeat that record forever.
    if (head.NextEntryOffset == 0) {
      break;
    }
    offset += head.NextEntryOffset;
  }
  return changes;
}

}  // namespace platform
