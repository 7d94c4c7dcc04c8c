#include "home/plugins/system/browser_routines.h"

#include <string>

#include "platform/browser/browser_shortcut.h"
#include "platform/modules/module.h"

namespace home {
namespace {

// The library for one call: loaded and freed with this object.
class BrowserLibrary {
 public:
  BrowserLibrary() : module_(platform::LoadLibrary(platform::kBrowserLibrary)) {}
  BrowserLibrary(const BrowserLibrary&) = delete;
  BrowserLibrary& operator=(const BrowserLibrary&) = delete;
  ~BrowserLibrary() {
    if (module_) {
      platform::FreeLibrary(module_);
    }
  }

  template <typename Routine>
  Routine Find(platform::WORD ordinal) const {
    return module_ ? reinterpret_cast<Routine>(platform::GetProcAddress(module_, ordinal)) : nullptr;
  }

 private:
  platform::HMODULE module_;
};

}  // namespace

platform::HRESULT CallBrowserOrdinal12(std::u16string_view path, std::span<char16_t> title,
                                       std::span<char16_t> icon_folder, std::span<char16_t> address) {
  const BrowserLibrary library;
  const auto routine = library.Find<platform::ReadShortcutRoutine>(platform::kReadShortcutOrdinal);
  if (!routine) {
    return platform::E_FAIL;
  }
  const std::u16string file(path);
  return routine(file.c_str(), title.data(), static_cast<platform::DWORD>(title.size()), icon_folder.data(),
                 static_cast<platform::DWORD>(icon_folder.size()), address.data(),
                 static_cast<platform::DWORD>(address.size()));
}

bool CallBrowserOrdinal13(std::u16string_view path, platform::HICON* icon, int width, int height) {
  const BrowserLibrary library;
  const auto routine = library.Find<platform::LoadShortcutIconRoutine>(platform::kLoadShortcutIconOrdinal);
  if (!routine) {
    return false;
  }
  const std::u16string file(path);
  return routine(file.c_str(), 0, 0, 0, 0, icon, width, height) != 0;
}

}  // namespace home
