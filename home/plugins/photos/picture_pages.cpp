#include "home/plugins/photos/picture_pages.h"

#include <array>

#include "home/host/util/image_references.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/photos/photos_launch.h"
#include "home/plugins/photos/photos_strings.h"
#include "platform/base/case_compare.h"
#include "platform/shell/shell.h"

namespace home {
namespace {

constexpr std::u16string_view kPictureExtensions[] = {u"jpg", u"jpeg", u"jpe", u"bmp", u"png"};
constexpr char16_t kDefaultPictureKey[] = u"pzMyPhotos_default";

std::uint64_t StampOf(const platform::FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

}  // namespace

bool IsPictureFileName(std::u16string_view name) {
  const std::size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos) {
    return false;
  }
  const std::u16string_view extension = name.substr(dot + 1);
  for (const std::u16string_view known : kPictureExtensions) {
    if (platform::CompareNoCase(extension, known) == 0) {
      return true;
    }
  }
  return false;
}

std::u16string_view GetTitleFromFileName(std::u16string_view name) {
  const std::size_t dot = name.rfind(u'.');
  return dot == std::u16string_view::npos ? std::u16string_view() : name.substr(0, dot);
}

platform::HRESULT CPicturePageData::GetPicture(ImageRef* image) {
  RETURN_IF_FAILED(GetImageOfTag(this, image, PropertyId::kPicture));
  image->stamp = StampOf(written_);
  return platform::S_OK;
}

platform::HRESULT CPicturePageData::DoAction(PageAction action) {
  switch (action) {
    case PageAction::kSelect: {
      const std::u16string path(GetString(PropertyId::kPicture));
      return LaunchPicture(path.c_str());
    }
    case PageAction::kSoftKey2:
      return LaunchPhotos();
    default:
      return platform::E_NOTIMPL;
  }
}

platform::HRESULT CPhotosDefaultPageData::Initialize() {
  RETURN_IF_FAILED(CPage::Initialize());
  const auto text = [](PhotosString id) {
    return platform::SHGetResourceString(GetResourceModule(), static_cast<platform::UINT>(id));
  };
  RETURN_IF_FAILED(SetPageString(this, text(PhotosString::kPageTitle), PropertyId::kTitle, kPhotosTextChars));
  RETURN_IF_FAILED(SetPageString(this, text(PhotosString::kNoPictures), PropertyId::kText1, kPhotosTextChars));
  RETURN_IF_FAILED(SetPageString(this, u"", PropertyId::kText2, kPhotosTextChars));
  RETURN_IF_FAILED(SetPageString(this, text(PhotosString::kSoftKey2), PropertyId::kSoftKey2Text, kPhotosTextChars));
  std::array<char16_t, kMaxImageTextChars> picture{};
  if (platform::Succeeded(GetClassImageName(kPhotosModelName, kDefaultPictureKey, picture))) {
    static_cast<void>(SetPageProperty(this, PropertyId::kPicture, picture.data()));
  }
  return platform::S_OK;
}

platform::HRESULT CPhotosDefaultPageData::DoAction(PageAction action) {
  if (action == PageAction::kSelect || action == PageAction::kSoftKey2) {
    return LaunchPhotos();
  }
  return platform::S_OK;
}

}  // namespace home
