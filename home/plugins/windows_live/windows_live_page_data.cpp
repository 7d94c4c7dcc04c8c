#include "home/plugins/windows_live/windows_live_page_data.h"

#include <string>

#include "home/host/util/display_style.h"
#include "home/host/util/launch_command.h"
#include "home/plugins/windows_live/live_state.h"

namespace home {
namespace {

constexpr platform::UINT kSignInSoftKeyString = 4501;
constexpr platform::UINT kOptionsSoftKeyString = 4502;
// Page texts are shown cut to this many characters.
constexpr std::size_t kShownChars = 80;

}  // namespace

platform::HRESULT CWindowsLivePageData::Initialize() {
  RETURN_IF_FAILED(CPage::Initialize());
  return Refresh();
}

platform::HRESULT CWindowsLivePageData::GetPicture(ImageRef* image) {
  RETURN_IF_FAILED(GetImageOfTag(this, image, PropertyId::kPicture));
  return resources_ ? resources_->GetGifImage(image) : platform::S_OK;
}

platform::HRESULT CWindowsLivePageData::DoAction(PageAction action) {
  if (action == PageAction::kSelect || (action == PageAction::kSoftKey2 && !options_)) {
    return RunAction();
  }
  if (action != PageAction::kSoftKey2) {
    return platform::E_NOTIMPL;
  }
  return OpenOptions();
}

platform::HRESULT CWindowsLivePageData::OpenOptions() {
  return LaunchConfigured(u"DeckLaunch", u"DeckParamOptions");
}

platform::HRESULT CWindowsLivePageData::LaunchConfigured(std::u16string_view program, std::u16string_view arguments) {
  std::u16string target;
  RETURN_IF_FAILED(ReadLiveConfig(program, &target));
  std::u16string parameters;
  static_cast<void>(ReadLiveConfig(arguments, &parameters));
  return LaunchCommand(target.c_str(), parameters.c_str());
}

platform::HRESULT CWindowsLivePageData::RefreshState() {
  if (!resources_) {
    return platform::E_OUTOFMEMORY;
  }
  std::u16string label;
  RETURN_IF_FAILED(resources_->LoadString(options_ ? kOptionsSoftKeyString : kSignInSoftKeyString, &label));
  SetText(this, PropertyId::kSoftKey2Text, label);
  return platform::S_OK;
}

platform::HRESULT CWindowsLivePageData::SetResourceText(PropertyId property, platform::UINT id) {
  if (!resources_) {
    return platform::E_OUTOFMEMORY;
  }
  std::u16string text;
  RETURN_IF_FAILED(resources_->LoadString(id, &text));
  SetText(this, property, text);
  return platform::S_OK;
}

platform::HRESULT CWindowsLivePageData::SetHeading(platform::UINT title) {
  return IsQuartz() ? SetResourceText(PropertyId::kText1, kLiveServiceTitle)
                    : SetResourceText(PropertyId::kTitle, title);
}

void CWindowsLivePageData::SetText(CPage* page, PropertyId property, std::u16string_view text) {
  // A text that cannot be set leaves the line as it was; the rest of the page still follows.
  static_cast<void>(SetPageString(page, text, property, kShownChars + 1));
}

platform::HRESULT CWindowsLivePageData::SetWindowsPicture(PropertyId property, std::u16string_view name) {
  std::u16string path;
  RETURN_IF_FAILED(WindowsFolderPath(name, &path));
  return SetPageProperty(this, property, path.c_str());
}

bool CWindowsLivePageData::IsQuartz() {
  return GetDisplayStyle() == DisplayStyle::kQuartz;
}

}  // namespace home
