#pragma once

// The folders the pictures model searches and watches: the device's My Pictures folder, the fixed
// "\Pictures\" folder and, while a storage card is in, the card's "DCIM" and "Pictures" folders. Each
// model owns its own paths. Made on the UI thread before the worker starts; afterwards only the worker
// rescans the card and reads them.

#include <string>

#include "platform/base/hresult.h"

namespace home {

// Every folder path ends with a backslash and stays below this many characters.
constexpr std::size_t kPicturePathChars = 260;

constexpr char16_t kFixedPicturesFolder[] = u"\\Pictures\\";
constexpr char16_t kDeviceRootFolder[] = u"\\";

struct PicturePaths {
  bool card_present = false;
  std::u16string my_pictures;
  std::u16string card_dcim;
  std::u16string card_pictures;
  std::u16string card_root;
};

// Fills all of `paths`: My Pictures (made when missing; E_FAIL when it cannot be had), then the card.
platform::HRESULT InitPicturePaths(PicturePaths* paths);

// Forgets the card and looks for it again: the first root folder that is both a folder and temporary.
// No such folder is S_OK with no card; a search that cannot start gives the platform's error.
platform::HRESULT RescanStorageCard(PicturePaths* paths);

}  // namespace home
