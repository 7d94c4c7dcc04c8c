#include "platform/shell/file_display_name.h"

#include "platform/base/bounded_string.h"
#include "platform/files/path_name.h"

namespace platform {
namespace {

constexpr std::u16string_view kPathSeparators = u"\\/:";
constexpr char16_t kExtensionMark = u'.';

}  // namespace

HRESULT SHGetFileDisplayName(std::u16string_view path, std::span<WCHAR> name) {
  if (name.empty()) {
    return E_INVALIDARG;
  }
  name[0] = 0;
  std::u16string_view file = PathFindFileName(path);
  // A path that ends in a separator names a folder, not a file.
  if (file.empty() || kPathSeparators.find(file.back()) != std::u16string_view::npos) {
    return E_INVALIDARG;
  }
  const std::size_t extension = file.find_last_of(kExtensionMark);
  if (extension != std::u16string_view::npos && extension != 0) {
    file = file.substr(0, extension);
  }
  return StringCchCopy(name, file);
}

}  // namespace platform
