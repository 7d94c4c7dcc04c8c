#include "home/plugins/photos/picture_paths.h"

#include <optional>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/file_attributes.h"
#include "platform/files/find_file.h"
#include "platform/files/special_folder.h"

namespace home {
namespace {

constexpr char16_t kRootPattern[] = u"\\*";
constexpr char16_t kCardDcimFolder[] = u"DCIM\\";
constexpr char16_t kCardPicturesFolder[] = u"Pictures\\";

bool IsStorageCardEntry(const platform::WIN32_FIND_DATA& entry) {
  constexpr platform::DWORD kCard = platform::FILE_ATTRIBUTE_DIRECTORY | platform::FILE_ATTRIBUTE_TEMPORARY;
  return (entry.dwFileAttributes & kCard) == kCard;
}

// The card's three folders from its root name; false when one would not fit.
bool SetCardFolders(std::u16string_view name, PicturePaths* paths) {
  std::u16string root = u"\\" + std::u16string(name) + u"\\";
  std::u16string dcim = root + kCardDcimFolder;
  std::u16string pictures = root + kCardPicturesFolder;
  if (dcim.size() >= kPicturePathChars || pictures.size() >= kPicturePathChars) {
    return false;
  }
  paths->card_present = true;
  paths->card_root = std::move(root);
  paths->card_dcim = std::move(dcim);
  paths->card_pictures = std::move(pictures);
  return true;
}

platform::HRESULT FindStorageCard(PicturePaths* paths) {
  platform::WIN32_FIND_DATA entry;
  const platform::HANDLE search = platform::FindFirstFile(kRootPattern, &entry);
  if (search == platform::INVALID_HANDLE_VALUE) {
    const platform::DWORD error = platform::GetLastError();
    return error == platform::ERROR_FILE_NOT_FOUND ? platform::S_OK : platform::HRESULT_FROM_WIN32(error);
  }
  do {
    if (IsStorageCardEntry(entry) && SetCardFolders(entry.cFileName.data(), paths)) {
      break;
    }
  } while (platform::FindNextFile(search, &entry));
  platform::FindClose(search);
  return platform::S_OK;
}

}  // namespace

platform::HRESULT InitPicturePaths(PicturePaths* paths) {
  *paths = PicturePaths{};
  const std::optional<std::u16string> folder = platform::SHGetSpecialFolderPath(platform::CSIDL_MYPICTURES, true);
  if (!folder || folder->size() + 1 >= kPicturePathChars) {
    return platform::E_FAIL;
  }
  paths->my_pictures = *folder + u"\\";
  return FindStorageCard(paths);
}

platform::HRESULT RescanStorageCard(PicturePaths* paths) {
  paths->card_present = false;
  paths->card_root.clear();
  paths->card_dcim.clear();
  paths->card_pictures.clear();
  return FindStorageCard(paths);
}

}  // namespace home
