#include "home/plugins/windows_live/carrier_resources.h"

#include <array>
#include <string_view>

#include "home/host/util/resource_modules.h"
#include "home/plugins/windows_live/live_state.h"
#include "platform/base/format.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"

namespace home {
namespace {

constexpr char16_t kCarrierLibraryValue[] = u"CarrierDll";
constexpr std::u16string_view kFormatFlags = u"-+ 0#";
constexpr std::u16string_view kIntegerConversions = u"diu";
constexpr char16_t kBareCount[] = u"%u";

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
  if (carrier_) {
    platform::FreeLibrary(carrier_);
  }
}

platform::HRESULT CCarrierResources::Load() {
  general_ = GetResourceModule();
  std::u16string file;
  if (!carrier_ && platform::Succeeded(ReadLiveConfig(kCarrierLibraryValue, &file))) {
    carrier_ = platform::LoadLibraryEx(file, platform::LOAD_LIBRARY_AS_DATAFILE);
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
