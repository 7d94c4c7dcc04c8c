#include "home/plugins/music/music_library_page.h"

#include "home/plugins/music/music_model.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// What the library page saves as its play state.
constexpr platform::DWORD kLibraryPlayState = 1;

bool ShowsSecondLine() {
  platform::DWORD show = 0;
  return platform::Succeeded(
             platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kMusicDefaultPageKey, kShowText2Value, &show)) &&
         show != 0;
}

}  // namespace

platform::HRESULT CMusicLibraryPageData::Initialize() {
  RETURN_IF_FAILED(CPage::Initialize());
  RETURN_IF_FAILED(SetMusicString(MusicString::kLibraryTitle, PropertyId::kTitle));
  RETURN_IF_FAILED(SetMusicString(MusicString::kLibraryLine1, PropertyId::kText1));
  RETURN_IF_FAILED(SetMusicString(MusicString::kLibrarySoftKey, PropertyId::kSoftKey2Text));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, DefaultPicture()));
  if (ShowsSecondLine()) {
    RETURN_IF_FAILED(SetMusicString(MusicString::kLibraryLine2, PropertyId::kText2));
  }
  ReadLaunchApplication();
  return platform::S_OK;
}

platform::HRESULT CMusicLibraryPageData::Play() {
  if (Model() && platform::Succeeded(Model()->SendPlayerCommand(media::MediaCommand::MEDIA_CMD_PLAY, 0, 0))) {
    return platform::S_OK;
  }
  // The player is not running: start it, and play once it attaches.
  RETURN_IF_FAILED(StartPlayer(kPlayerMainArguments));
  if (Model()) {
    Model()->SetPendingPlay();
  }
  return platform::S_OK;
}

platform::HRESULT CMusicLibraryPageData::DoAction(PageAction action) {
  switch (action) {
    case PageAction::kSelect:
      return Play();
    case PageAction::kSoftKey2:
      return StartPlayer(kPlayerLibraryArguments);
    default:
      return platform::E_NOTIMPL;
  }
}

platform::HRESULT CMusicLibraryPageData::SaveToRegistry(platform::HKEY key) {
  RETURN_IF_FAILED(CPage::SaveToRegistry(key));
  return platform::RegistrySetDWORD(key, u"", kPlayStateValue, kLibraryPlayState);
}

}  // namespace home
