#pragma once

// CMusicLibraryPageData: the music plug-in's one page while the player has no playlist or is not
// running. Select plays (starting the player when it is not running), soft key 2 opens the player's
// library. UI thread only.

#include "home/plugins/music/music_page.h"

namespace home {

constexpr PageKind kMusicLibraryPageKind = 2;

class CMusicLibraryPageData final : public CMusicPage {
 public:
  explicit CMusicLibraryPageData(CMusic* model) : CMusicPage(model) {}

  // Title, two lines (the second only with "ShowText2"), soft key and the default picture.
  platform::HRESULT Initialize() override;
  PageKind GetKind() const override { return kMusicLibraryPageKind; }
  platform::HRESULT DoAction(PageAction action) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  platform::HRESULT LoadDefaultIcon() override { return LoadDefaultPicture(kPlayAllSongsImage); }

 protected:
  ~CMusicLibraryPageData() override = default;

 private:
  platform::HRESULT Play();
};

}  // namespace home
