#pragma once

// The texts of the pictures plug-in in the general resource module, read once by the model on the UI
// thread so that its worker never touches the module cache.

#include <array>
#include <string>

#include "platform/base/types.h"

namespace home {

enum class PhotosString : platform::UINT {
  kPageTitle = 3000,
  kSoftKey2 = 3001,
  kNoPictures = 3002,
  kOnePicture = 3003,
  kPictureCount = 3004,  // insert: the count
};

class PhotosStrings {
 public:
  // Loads every text; a missing one stays empty.
  void Load();
  const std::u16string& Get(PhotosString id) const;

 private:
  static constexpr platform::UINT kFirst = static_cast<platform::UINT>(PhotosString::kPageTitle);
  std::array<std::u16string, 5> texts_;
};

// Page texts are cut to this many characters with the terminator.
constexpr std::size_t kPhotosTextChars = 80;

}  // namespace home
