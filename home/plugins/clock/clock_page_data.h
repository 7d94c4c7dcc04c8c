#pragma once

// The clock's two pages. The condensed page carries what the clock model publishes (operator, time,
// Wi-Fi text, the two dates and three image names) and maps the numbered elements of a condensed layout
// onto them, so that a plain page view shows a clock. The expanded page carries the configured soft key 2,
// turns it into the call-progress application during a call, and names the wallpaper as its picture.
// UI thread only.

#include <memory>

#include "home/host/util/registry_key.h"
#include "home/plugins/default_condensed_page.h"
#include "home/plugins/page.h"

namespace home {

// The plug-in's registry key name, which is also the pages' icon source.
constexpr char16_t kClockName[] = u"CClock";

// The clock's published properties, shown by the condensed layout's numbered elements.
constexpr PropertyId kClockTimeText = NumberedText(0);
constexpr PropertyId kClockWifiText = NumberedText(1);
constexpr PropertyId kClockLongDate = NumberedText(2);
constexpr PropertyId kClockShortDate = NumberedText(3);
constexpr PropertyId kClockAlarmImage = NumberedIcon(0);
constexpr PropertyId kClockBackgroundImage = NumberedIcon(1);
constexpr PropertyId kClockWifiImage = NumberedIcon(2);
constexpr PropertyId kClockSpareImage = NumberedIcon(3);

class CClockCondensedPageData : public CDefaultCondensedPage {
 public:
  CClockCondensedPageData() : CDefaultCondensedPage(kClockName) {}

  PropertyId GetPropertyId(ViewKind view, bool in_text_panel, int number, ElementKind element) const override;
  platform::HRESULT GetImage(PropertyId id, ImageRef* image) override;

 protected:
  ~CClockCondensedPageData() override = default;
};

// The page kind of the clock's expanded page.
constexpr PageKind kClockPageKind = 4;

class CClockPageData : public CPage {
 public:
  CClockPageData() : CPage(kClockName) {}

  PageKind GetKind() const override { return kClockPageKind; }
  // The wallpaper of the present screen size for the background the user chose, as a file path (kept as
  // property kPictures); no image, and S_OK, while none is chosen. GetWallpaperPath's failure as it comes.
  platform::HRESULT GetPicture(ImageRef* image) override;
  // Soft key 2 only: the call-progress application during a call (outside Quartz), else the configured
  // command. E_NOTIMPL for other actions.
  platform::HRESULT DoAction(PageAction action) override;

  // Initialises the page and reads "SK2TEXT" and "SK2URL" from the plug-in's key; E_FAIL without the
  // telephony resource library.
  platform::HRESULT LoadConfig(CRegistryKey* key);
  // The soft key's label for the phone's state, as property kSoftKey2Text.
  platform::HRESULT UpdateSoftKey2Text();

 protected:
  ~CClockPageData() override;

 private:
  bool UsesCallProgress() const;

  std::u16string soft_key_text_;
  std::unique_ptr<char16_t[]> soft_key_command_;
  const char16_t* soft_key_target_ = nullptr;
  const char16_t* soft_key_argument_ = nullptr;
  platform::HMODULE call_resources_;
};

}  // namespace home
