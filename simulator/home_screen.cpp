#include "simulator/home_screen.h"

#include <array>

#include "platform/base/last_error.h"
#include "platform/base/utf.h"
#include "platform/files/device_path.h"
#include "platform/modules/module.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/today_item.h"
#include "platform/windowing/window.h"
#include "simulator/error_text.h"

namespace simulator {

HomeScreen::~HomeScreen() {
  Stop();
}

bool HomeScreen::Start(platform::HWND parent, std::string* failure) {
  if (module_) {
    return true;
  }
  std::array<platform::WCHAR, platform::MAX_PATH> name{};
  if (platform::Failed(
          platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kTodayItemKey, kTodayItemLibraryValue, name))) {
    std::copy_n(kDefaultTodayItemLibrary, std::char_traits<char16_t>::length(kDefaultTodayItemLibrary), name.begin());
  }
  const std::string library = platform::Utf16ToUtf8(name.data());
  const platform::HMODULE module = platform::LoadLibrary(name.data());
  if (!module) {
    *failure = library + ": " + ErrorText(platform::GetLastError());
    return false;
  }
  const auto initialize = reinterpret_cast<platform::InitializeTodayItemRoutine>(
      platform::GetProcAddress(module, platform::kInitializeTodayItemOrdinal));
  if (!initialize) {
    *failure = library + ": " + ErrorText(platform::GetLastError());
    platform::FreeLibrary(module);
    return false;
  }
  platform::TODAYLISTITEM item;
  const platform::HWND window = initialize(&item, parent);
  if (!window) {
    *failure = library + ": its initialiser created no item window";
    platform::FreeLibrary(module);
    return false;
  }
  module_ = module;
  item_ = window;
  return true;
}

void HomeScreen::Stop() {
  if (!module_) {
    return;
  }
  platform::DestroyWindow(item_);
  platform::FreeLibrary(module_);
  module_ = platform::HMODULE();
  item_ = platform::HWND();
}

}  // namespace simulator
