#include "home/plugins/clock/clock_page_data.h"

#include <array>

#include "home/host/util/display_style.h"
#include "home/host/util/launch_command.h"
#include "home/host/util/system_state.h"
#include "home/host/util/tokenizer.h"
#include "home/host/util/wallpaper_path.h"
#include "home/plugins/system/background_image.h"
#include "platform/modules/module.h"
#include "platform/shell/shell.h"

namespace home {
namespace {

constexpr char16_t kSoftKeyTextValue[] = u"SK2TEXT";
constexpr char16_t kSoftKeyCommandValue[] = u"SK2URL";
constexpr std::size_t kSoftKeyTextChars = 80;
constexpr platform::DWORD kSoftKeyCommandChars = 260;
constexpr char16_t kCommandSeparator = u';';
constexpr std::size_t kWallpaperPathChars = 260;

// During a call soft key 2 opens the call in progress, labelled by the telephony resources.
constexpr char16_t kCallResourceLibrary[] = u"tapres.dll";
constexpr platform::UINT kCallProgressLabelId = 18222;
constexpr char16_t kCallProgressTarget[] = u":MSCPROG";

// The numbered elements of a condensed clock layout, by number from 1.
constexpr PropertyId kTextElements[] = {PropertyId::kTitle, kClockTimeText, kClockWifiText, kClockLongDate,
                                        kClockShortDate};
constexpr PropertyId kImageElements[] = {kClockAlarmImage, kClockBackgroundImage, kClockWifiImage, kClockSpareImage};

template <std::size_t N>
PropertyId ElementProperty(const PropertyId (&table)[N], int number) {
  return number >= 1 && static_cast<std::size_t>(number) <= N ? table[number - 1] : PropertyId::kNone;
}

bool IsClockImage(PropertyId id) {
  for (const PropertyId image : kImageElements) {
    if (image == id) {
      return true;
    }
  }
  return false;
}

}  // namespace

PropertyId CClockCondensedPageData::GetPropertyId(ViewKind view, bool in_text_panel, int number,
                                                  ElementKind element) const {
  switch (element) {
    case ElementKind::kText:
      return ElementProperty(kTextElements, number);
    case ElementKind::kImage:
      return ElementProperty(kImageElements, number);
    default:
      return CPage::GetPropertyId(view, in_text_panel, number, element);
  }
}

platform::HRESULT CClockCondensedPageData::GetImage(PropertyId id, ImageRef* image) {
  if (!IsClockImage(id)) {
    return CPage::GetImage(id, image);
  }
  return GetImageOfTag(this, image, id);
}

CClockPageData::~CClockPageData() {
  if (call_resources_) {
    platform::FreeLibrary(call_resources_);
  }
}

platform::HRESULT CClockPageData::LoadConfig(CRegistryKey* key) {
  if (!key) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(Initialize());
  std::array<char16_t, kSoftKeyTextChars> text{};
  RETURN_IF_FAILED(key->QueryString(kSoftKeyTextValue, text, nullptr));
  soft_key_text_.assign(text.data());
  std::unique_ptr<char16_t[]> command;
  RETURN_IF_FAILED(key->QueryStringAlloc(kSoftKeyCommandValue, kSoftKeyCommandChars, &command, nullptr));
  std::array<char16_t*, 2> parts{};
  SplitString(command.get(), kCommandSeparator, parts);
  soft_key_target_ = parts[0];
  soft_key_argument_ = parts[1];
  soft_key_command_ = std::move(command);
  if (!call_resources_) {
    call_resources_ = platform::LoadLibraryEx(kCallResourceLibrary, platform::LOAD_LIBRARY_AS_DATAFILE);
    if (!call_resources_) {
      return platform::E_FAIL;
    }
  }
  return UpdateSoftKey2Text();
}

bool CClockPageData::UsesCallProgress() const {
  return IsCallActive() && GetDisplayStyle() != DisplayStyle::kQuartz;
}

platform::HRESULT CClockPageData::UpdateSoftKey2Text() {
  const std::u16string label =
      UsesCallProgress() ? platform::SHGetResourceString(call_resources_, kCallProgressLabelId) : soft_key_text_;
  return SetPageString(this, label, PropertyId::kSoftKey2Text, kSoftKeyTextChars);
}

platform::HRESULT CClockPageData::GetPicture(ImageRef* image) {
  if (!image) {
    return platform::E_POINTER;
  }
  *image = ImageRef{};
  std::array<char16_t, kBackgroundImageChars> name{};
  if (platform::Failed(GetBackgroundImageName(name)) || name[0] == 0) {
    return platform::S_OK;
  }
  std::array<char16_t, kWallpaperPathChars> path{};
  RETURN_IF_FAILED(GetWallpaperPath(path, name.data()));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, path.data()));
  return GetImageOfTag(this, image, PropertyId::kPicture);
}

platform::HRESULT CClockPageData::DoAction(PageAction action) {
  if (action != PageAction::kSoftKey2) {
    return platform::E_NOTIMPL;
  }
  if (UsesCallProgress()) {
    return LaunchCommand(kCallProgressTarget, u"");
  }
  return LaunchCommand(soft_key_target_, soft_key_argument_);
}

}  // namespace home
