#include "home/plugins/music/music_page.h"

#include "home/host/util/image_references.h"
#include "home/host/util/launch_command.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/music/music_model.h"
#include "platform/base/bounded_string.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell.h"

namespace home {

platform::HRESULT CMusicPage::LoadDefaultPicture(std::u16string_view name) {
  RETURN_IF_FAILED(LoadIcon());
  std::array<char16_t, kMusicPicturePathChars> picture{};
  if (platform::Succeeded(GetClassImageName(kMusicName, name, picture))) {
    default_picture_ = picture;
  }
  return platform::S_OK;
}

void CMusicPage::ReadLaunchApplication() {
  if (platform::Failed(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kMusicSettingsKey, kAppLaunchValue,
                                                   launch_application_)) ||
      launch_application_[0] == 0) {
    static_cast<void>(platform::StringCchCopy(launch_application_, kDefaultAppLaunch));
  }
}

platform::HRESULT CMusicPage::StartPlayer(const char16_t* arguments) const {
  // LaunchCommand ends the feedback itself when the program does not start.
  const char16_t* program = launch_application_[0] != 0 ? launch_application_.data() : kDefaultAppLaunch;
  return LaunchCommand(program, arguments) == platform::S_OK ? platform::S_OK : platform::E_FAIL;
}

std::u16string CMusicPage::LoadMusicString(MusicString id) {
  return platform::SHGetResourceString(GetResourceModule(), static_cast<platform::UINT>(id));
}

platform::HRESULT CMusicPage::SetMusicString(MusicString id, PropertyId property) {
  return SetPageString(this, LoadMusicString(id), property, kMusicTextChars);
}

bool IsMusicModelBusy(CPage* page) {
  const auto* music_page = dynamic_cast<CMusicPage*>(page);
  return music_page && music_page->Model() && music_page->Model()->HasPendingUpdate();
}

}  // namespace home
