#include "home/plugins/system/change_record_walk.h"

#include <cstring>
#include <string>

#include "platform/files/change_notification.h"

namespace home {

bool WalkChangeRecords(std::span<const platform::BYTE> bytes, std::size_t max_name_bytes,
                       const std::function<bool(platform::DWORD action, std::u16string_view name)>& visit) {
  constexpr std::size_t kHead = sizeof(platform::FILE_NOTIFY_INFORMATION);
  std::size_t offset = 0;
  while (true) {
    if (bytes.size() < kHead || offset > bytes.size() - kHead) {
      return false;
    }
    platform::FILE_NOTIFY_INFORMATION head;
    std::memcpy(&head, bytes.data() + offset, kHead);
    const std::size_t name_offset = offset + kHead;
    if (head.FileNameLength > bytes.size() - name_offset) {
      return false;
    }
    if (head.FileNameLength < max_name_bytes) {
      // Copied out: the name need not be aligned in the buffer.
      std::u16string name(head.FileNameLength / sizeof(char16_t), u'\0');
      std::memcpy(name.data(), bytes.data() + name_offset, name.size() * sizeof(char16_t));
      if (!visit(head.Action, name)) {
        return true;
      }
    }
    if (head.NextEntryOffset == 0) {
      return true;
    }
    // A record never points back to itself or before it, so the walk ends.
    if (head.NextEntryOffset < kHead || head.NextEntryOffset > bytes.size() - offset) {
      return false;
    }
    offset += head.NextEntryOffset;
  }
}

}  // namespace home
