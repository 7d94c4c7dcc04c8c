/*
 * Starts the pictures application or opens one picture, using programs configured in the registry
 * where there are any. Both entry points take their settings from LoadPhotosLaunchSettings, where
 * an empty program means the built-in behaviour. LaunchCommand does the actual start, and its
 * result goes back to the caller.
 */
#include "home/plugins/photos/photos_launch.h"

#include <array>
#include <optional>
#include <string>

#include "home/host/util/launch_command.h"
#include "platform/files/special_folder.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"

namespace home {
namespace {

constexpr char16_t kSoftKeyProgramValue[] = u"PhotosAppLaunchOnSK2";
constexpr char16_t kSoftKeyArgumentValue[] = u"PhotosAppLaunchParamForSK2";
constexpr char16_t kActionProgramValue[] = u"PhotosAppLaunchOnAction";
constexpr char16_t kPicturesApplication[] = u":MSPIMG";
constexpr char16_t kDirectoryArgument[] = u"-directory:";
constexpr char16_t kPicturesWindowClass[] = u"PICTURESAPP";
// Asks an open pictures application to come back to its folder view.
constexpr platform::UINT kPicturesReturnMessage = 0x1512;
constexpr std::size_t kLaunchTextChars = 260;

struct LaunchSettings {
  std::u16string soft_key_program;
  std::u16string soft_key_argument;
  std::u16string action_program;
};

// A value that cannot be read gives an empty string, so callers treat a missing setting and an
// empty one alike.
std::u16string ReadSetting(std::u16string_view name) {
  std::array<char16_t, kLaunchTextChars> text{};
  if (platform::Failed(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kPhotosLaunchKey, name, text))) {
    return {};
  }
  return text.data();
}

const LaunchSettings& LoadPhotosLaunchSettings() {
  // The static is initialized once, even when several threads arrive together. A registry change
  // made afterwards has no effect until the process restarts.
  static const LaunchSettings settings_once = [] {
    LaunchSettings settings;
    settings.soft_key_program = ReadSetting(kSoftKeyProgramValue);
    if (!settings.soft_key_program.empty()) {
      settings.soft_key_argument = ReadSetting(kSoftKeyArgumentValue);
    }
    settings.action_program = ReadSetting(kActionProgramValue);
    return settings;
  }();
  return settings_once;
}

void BringPicturesWindowForward() {
  const platform::HWND window = platform::FindWindow(kPicturesWindowClass, {});
  if (!window) {
    return;
  }
  // SendMessage returns only after the window has handled the message, so it is back in its folder
  // view before it is shown and brought to the front.
  platform::SendMessage(window, kPicturesReturnMessage, 0, 0);
  platform::ShowWindow(window, platform::SW_SHOWNORMAL);
  platform::SetForegroundWindow(window);
  platform::UpdateWindow(window);
}

}  // namespace

platform::HRESULT LaunchPhotos() {
  const LaunchSettings& settings = LoadPhotosLaunchSettings();
  // A configured program replaces the whole default path: no open pictures window is looked for,
  // and My Pictures is not passed.
  if (!settings.soft_key_program.empty()) {
    return LaunchCommand(settings.soft_key_program.c_str(), settings.soft_key_argument.c_str());
  }
  BringPicturesWindowForward();
  std::u16string argument = kDirectoryArgument;
  // The false argument means the folder is not created if it is missing. Without a folder path the
  // argument stays a bare "-directory:".
  if (const std::optional<std::u16string> folder =
          platform::SHGetSpecialFolderPath(platform::CSIDL_MYPICTURES, false)) {
    argument += *folder;
  }
  return LaunchCommand(kPicturesApplication, argument.c_str());
}

platform::HRESULT LaunchPicture(const char16_t* path) {
  const LaunchSettings& settings = LoadPhotosLaunchSettings();
  if (!settings.action_program.empty()) {
    return LaunchCommand(settings.action_program.c_str(), path);
  }
  // With no program configured, the path itself is the command and there is no argument.
  return LaunchCommand(path, nullptr);
}

}  // namespace home
