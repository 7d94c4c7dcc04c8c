/*
 * Runs the Today item as a loaded library with one window. Start takes the library's name from the
 * registry, loads it, finds the initialiser by ordinal and lets it create the window under the
 * parent. A step that fails writes its reason and undoes the steps before it, so the two handles
 * are stored just when everything has worked. Stop relies on that and keeps its own order: window
 * first, then library.
 */
#include "simulator/home_screen.h"

#include <array>
#include <optional>
#include <string>

#include "platform/base/last_error.h"
#include "platform/base/utf.h"
#include "platform/files/control.h"
#include "platform/files/device_path.h"
#include "platform/modules/module.h"
#include "platform/registry/control.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/today_item.h"
#include "platform/windowing/window.h"
#include "platform/xml/control.h"
#include "simulator/error_text.h"

namespace simulator {
namespace {

// The product logs nothing: what the platform saw during a failed start is all there is to tell.
std::string WhatThePlatformSaw() {
  // Taking a record also clears it, so a second call tells only what came after the first. Each
  // entry begins with a semicolon, ready to follow a message; nothing seen gives an empty string.
  std::string seen;
  for (const std::u16string& path : platform::TakeMissingFiles()) {
    seen += "; missing " + platform::Utf16ToUtf8(path);
  }
  for (const std::u16string& path : platform::TakeUnreadableFiles()) {
    seen += "; unreadable " + platform::Utf16ToUtf8(path);
  }
  for (const std::u16string& value : platform::TakeValuesReadInVain()) {
    seen += "; no usable value " + platform::Utf16ToUtf8(value);
  }
  if (const std::optional<platform::XmlParseFailure> xml = platform::TakeXmlParseFailure()) {
    seen += "; XML error at line " + std::to_string(xml->line) + ", column " + std::to_string(xml->column) + ": " +
            xml->reason;
  }
  return seen;
}

}  // namespace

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
    // The length leaves out the terminator; the zeros the array was filled with end the string.
    std::copy_n(kDefaultTodayItemLibrary, std::char_traits<char16_t>::length(kDefaultTodayItemLibrary), name.begin());
  }
  const std::string library = platform::Utf16ToUtf8(name.data());
  // Only what this start sees counts.
  static_cast<void>(WhatThePlatformSaw());
  const platform::HMODULE module = platform::LoadLibrary(name.data());
  if (!module) {
    *failure = library + ": " + ErrorText(platform::GetLastError()) + WhatThePlatformSaw();
    return false;
  }
  const auto initialize = reinterpret_cast<platform::InitializeTodayItemRoutine>(
      platform::GetProcAddress(module, platform::kInitializeTodayItemOrdinal));
  if (!initialize) {
    *failure = library + ": " + ErrorText(platform::GetLastError());
    // Comes after the message is built, because unloading may change the last error that the
    // message reads.
    platform::FreeLibrary(module);
    return false;
  }
  platform::TODAYLISTITEM item;
  const platform::HWND window = initialize(&item, parent);
  if (!window) {
    *failure = library + ": its initialiser created no item window" + WhatThePlatformSaw();
    platform::FreeLibrary(module);
    return false;
  }
  if (item.hwndCustom != window) {
    // The Today screen finds its item through the record; the home screen would run unreachable.
    *failure = library + ": the item record does not name the item window";
    // The window goes while the library that made it is still loaded, since destroying it may run
    // that library's code.
    platform::DestroyWindow(window);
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
  // Empty handles make a later Stop, such as the destructor's, return at once.
  module_ = platform::HMODULE();
  item_ = platform::HWND();
}

}  // namespace simulator
