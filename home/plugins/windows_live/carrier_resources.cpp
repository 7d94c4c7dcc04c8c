#include "home/plugins/windows_live/carrier_resources.h"

#include <array>
#include <string_view>

#include "home/host/util/resource_modules.h"
#include "home/plugins/image_ref.h"
#include "home/plugins/windows_live/live_state.h"
#include "platform/base/case_compare.h"
#include "platform/base/format.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "platform/shell/carrier_images.h"

namespace home {
namespace {

constexpr char16_t kCarrierLibraryValue[] = u"CarrierDll";
constexpr std::u16string_view kFormatFlags = u"-+ 0#";
constexpr std::u16string_view kIntegerConversions = u"diu";
constexpr char16_t kBareCount[] = u"%u";
constexpr char16_t kGifResourceType[] = u"GIF";

// The carrier's GIF for each page picture.
struct CarrierPicture {
  std::u16string_view file;
  platform::WORD gif_id;
};
constexpr std::array<CarrierPicture, 5> kCarrierPictures = {{
    {kLiveSignInPicture, 101},
    {kLiveMessengerPicture, 102},
    {kLiveProfilePicture, 103},
    {kLiveSyncPicture, 104},
    {kLiveSearchPicture, 105},
}};

// The end of the conversion that starts at `start` (just after '%'), or npos when it is not an integer one.
std::size_t IntegerConversionEnd(std::u16string_view format, std::size_t start) {
  std::size_t at = start;
  while (at < format.size() && kFormatFlags.find(format[at]) != std::u16string_view::npos) {
    ++at;
  }
  while (at < format.size() && format[at] >= u'0' && format[at] <= u'9') {
    ++at;
  }
  if (at < format.size() && format[at] == u'l') {
    ++at;
  }
  if (at >= format.size() || kIntegerConversions.find(format[at]) == std::u16string_view::npos) {
    return std::u16string_view::npos;
  }
  return at + 1;
}

}  // namespace

bool IsCountFormat(std::u16string_view format) {
  int conversions = 0;
  for (std::size_t at = 0; at < format.size();) {
    if (format[at] != u'%') {
      ++at;
    } else if (at + 1 < format.size() && format[at + 1] == u'%') {
      at += 2;
    } else {
      const std::size_t end = IntegerConversionEnd(format, at + 1);
      if (end == std::u16string_view::npos || ++conversions > 1) {
        return false;
      }
      at = end;
    }
  }
  return true;
}

CCarrierResources::~CCarrierResources() {
  for (const platform::HMODULE module : {carrier_, images_}) {
    if (module) {
      platform::FreeLibrary(module);
    }
  }
}

platform::HRESULT CCarrierResources::Load() {
  general_ = GetResourceModule();
  std::u16string file;
  if (!carrier_ && !images_ && platform::Succeeded(ReadLiveConfig(kCarrierLibraryValue, &file))) {
    carrier_ = platform::LoadLibraryEx(file, platform::LOAD_LIBRARY_AS_DATAFILE);
    images_ = platform::SHLoadCarrierImageModule(file);
  }
  return platform::S_OK;
}

platform::HRESULT CCarrierResources::GetGifImage(ImageRef* image) const {
  if (!image) {
    return platform::E_FAIL;
  }
  if (!images_) {
    return platform::S_OK;
  }
  for (const CarrierPicture& picture : kCarrierPictures) {
    std::u16string full;
    if (platform::Failed(WindowsFolderPath(picture.file, &full))) {
      return platform::E_FAIL;
    }
    if (image->kind != ImageKind::kFile || !image->path) {
      continue;
    }
    const std::u16string_view path = image->path;
    const bool named = platform::CompareNoCase(path, picture.file) == 0 || platform::CompareNoCase(path, full) == 0;
    if (named && platform::FindResource(images_, picture.gif_id, kGifResourceType)) {
      *image = ImageRef{};
      image->kind = ImageKind::kModuleResource;
      image->resource_type = platform::ResourceType(kGifResourceType);
      image->resource_id = picture.gif_id;
      image->module = images_;
      return platform::S_OK;
    }
  }
  return platform::S_OK;
}

platform::HRESULT CCarrierResources::LoadString(platform::UINT id, std::u16string* text) const {
  if (!general_) {
    return platform::E_FAIL;
  }
  std::u16string found = carrier_ ? platform::GetModuleString(carrier_, id) : std::u16string();
  if (found.empty()) {
    found = platform::GetModuleString(general_, id);
  }
  if (found.empty()) {
    return platform::E_FAIL;
  }
  *text = std::move(found);
  return platform::S_OK;
}

platform::HRESULT CCarrierResources::FormatCount(platform::UINT id, std::uint32_t count, std::u16string* text) const {
  std::u16string format;
  RETURN_IF_FAILED(LoadString(id, &format));
  if (!IsCountFormat(format)) {
    format = platform::GetModuleString(general_, id);
    if (!IsCountFormat(format) || format.empty()) {
      format = kBareCount;
    }
  }
  std::array<char16_t, kLiveStringChars> line{};
  RETURN_IF_FAILED(platform::StringCchPrintf(line, format, count));
  *text = line.data();
  return platform::S_OK;
}

}  // namespace home
