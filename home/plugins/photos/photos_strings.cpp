#include "home/plugins/photos/photos_strings.h"

#include "home/host/util/resource_modules.h"
#include "platform/shell/shell.h"

namespace home {

void PhotosStrings::Load() {
  for (std::size_t index = 0; index < texts_.size(); ++index) {
    texts_[index] = platform::SHGetResourceString(GetResourceModule(), kFirst + static_cast<platform::UINT>(index));
  }
}

const std::u16string& PhotosStrings::Get(PhotosString id) const {
  return texts_[static_cast<platform::UINT>(id) - kFirst];
}

}  // namespace home
