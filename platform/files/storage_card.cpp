/*
 * Keeps one flag for whether the card is in and answers questions about paths from it and the
 * path's first name. Insertion and removal both run through ChangeCard, which holds a mutex while
 * it changes the flag and announces the change; readers load the flag without the mutex.
 */
#include "platform/files/storage_card.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/utf.h"
#include "platform/files/control.h"
#include "platform/files/device_listeners.h"
#include "platform/files/device_notifications.h"
#include "platform/files/device_view.h"
#include "platform/files/host_lookup.h"

namespace platform {
namespace {

constexpr char16_t kSeparator = u'\\';

std::atomic<bool> card_in{false};
// Orders the insertions and removals, so that listeners hear them in the order they happened.
std::mutex card_mutex;

std::u16string_view DeviceName() {
  return kStorageCardFolder.substr(1);
}

// The first name of a normalized path ("\a\b" gives "a").
std::u16string_view FirstName(std::u16string_view normalized_path) {
  // The path must not be empty, since substr(1) would throw; callers test size() > 1 first.
  const std::u16string_view names = normalized_path.substr(1);
  return names.substr(0, names.find(kSeparator));
}

bool IsCardName(std::u16string_view name) {
  return FoldHostName(Utf16ToUtf8(name)) == FoldHostName(Utf16ToUtf8(DeviceName()));
}

bool ChangeCard(bool in) {
  std::lock_guard lock(card_mutex);
  if (card_in.load() == in) {
    return false;
  }
  // The folder is made before the flag is set, so a failure leaves the card out and nothing is
  // announced.
  if (in && !MakeDataFolder(kStorageCardFolder)) {
    return false;
  }
  card_in.store(in);
  AnnounceDevice(STORE_MOUNT_GUID, DeviceName(), in);
  return true;
}

}  // namespace

bool IsStorageCardIn() {
  return card_in.load();
}

bool IsStorageCardRoot(std::u16string_view normalized_path) {
  // "\Storage Card" has no second separator and passes; "\Storage Card\a" has one and fails.
  return normalized_path.size() > 1 && normalized_path.find(kSeparator, 1) == std::u16string_view::npos &&
         IsCardName(FirstName(normalized_path));
}

bool IsOnMissingStorageCard(std::u16string_view normalized_path) {
  return !IsStorageCardIn() && normalized_path.size() > 1 && IsCardName(FirstName(normalized_path));
}

bool InsertStorageCard() {
  return ChangeCard(true);
}

bool RemoveStorageCard() {
  return ChangeCard(false);
}

}  // namespace platform
