#pragma once

// The simulator's and the tests' hold on the file system: which host folders play the device's, which
// device files were looked for in vain, and the storage card.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Lays `data_folder` (writable) over `system_folder` (read-only, as the build produced it). Both must be
// existing directories; they are kept in canonical form. Returns false and changes nothing otherwise.
// Until the first success every device path fails with ERROR_PATH_NOT_FOUND. Call it before the product
// runs; files opened under the old folders stay open.
bool SetDeviceFolders(const std::filesystem::path& system_folder, const std::filesystem::path& data_folder);

// The device paths (normalised) that an open of an existing file, an attributes query or a library load
// found missing since the last call, oldest first, at most the last 16; forgets them.
std::vector<std::u16string> TakeMissingFiles();
// The same for the device files that were there and could not be used as asked (a module that does not
// load as a library or as resources, a picture that does not decode).
std::vector<std::u16string> TakeUnreadableFiles();

// Delivers to the change notifications (change_notification.h) every host change made so far, at once; a
// thread of the platform otherwise delivers them shortly after. So a test that changed files sees every
// notification that those changes signal signalled when this returns. Any thread.
void SettleFileChanges();

// Puts the storage card in: its folder "\Storage Card" (made in the data folder when missing, and kept
// there while the card is out) appears, and the listeners of storage volumes (device_notifications.h) are
// sent its arrival. False, and nothing changes, when it is in already or its folder cannot be made. The
// card starts out.
bool InsertStorageCard();

// Takes the storage card out: its folder and all below it go missing, and the listeners are sent its
// departure. False when it is not in.
bool RemoveStorageCard();

}  // namespace platform
