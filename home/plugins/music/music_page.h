#pragma once

// CMusicPage: what the music plug-in's two page classes share: the model that made them (borrowed; the
// model owns its pages and outlives them), the default picture named by a class image, and the player
// program they start. UI thread only.

#include <array>
#include <string_view>

#include "home/plugins/music/music_settings.h"
#include "home/plugins/page.h"

namespace home {

class CMusic;

class CMusicPage : public CPage {
 public:
  explicit CMusicPage(CMusic* model) : CPage(kMusicName), model_(model) {}

  CMusic* Model() const { return model_; }

 protected:
  ~CMusicPage() override = default;

  // The base icon, then the class image `name` as the default picture; without one the picture stays.
  platform::HRESULT LoadDefaultPicture(std::u16string_view name);
  const char16_t* DefaultPicture() const { return default_picture_.data(); }
  // "AppLaunch" of the music key, else the player's own program.
  void ReadLaunchApplication();
  // Starts the player program with `arguments`, with launch feedback; E_FAIL when it does not start.
  platform::HRESULT StartPlayer(const char16_t* arguments) const;
  // A text of the general resource module.
  static std::u16string LoadMusicString(MusicString id);
  platform::HRESULT SetMusicString(MusicString id, PropertyId property);

 private:
  std::array<char16_t, kMusicPicturePathChars> default_picture_{};
  CMusic* model_;
  std::array<char16_t, kAppLaunchChars> launch_application_{};
};

// True when `page` is a music page whose model has an update on the way; the page views refuse drags then.
bool IsMusicModelBusy(CPage* page);

}  // namespace home
