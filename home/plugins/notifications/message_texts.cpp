#include "home/plugins/notifications/message_texts.h"

#include <array>

#include "platform/base/format.h"
#include "platform/base/last_error.h"
#include "platform/base/message_format.h"
#include "platform/modules/resource.h"

namespace home {
namespace {

// Lines and titles are shown on one line; a longer result is cut, which the formatting reports.
constexpr std::size_t kMessageLineChars = 260;

platform::HRESULT Finish(platform::HRESULT formatted, std::span<const char16_t> buffer, std::size_t length,
                         std::u16string* text) {
  if (formatted == platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
    formatted = platform::S_OK;
  }
  RETURN_IF_FAILED(formatted);
  text->assign(buffer.data(), length);
  return platform::S_OK;
}

}  // namespace

std::u16string_view StripAddress(std::u16string_view address) {
  if (!address.ends_with(u'>')) {
    return address;
  }
  const std::size_t open = address.rfind(u'<');
  if (open == std::u16string_view::npos) {
    return address;
  }
  return address.substr(open + 1, address.size() - open - 2);
}

platform::HRESULT LoadMessageString(platform::HMODULE module, MessageString id, std::u16string* text) {
  *text = platform::GetModuleString(module, static_cast<platform::UINT>(id));
  return text->empty() ? platform::E_OUTOFMEMORY : platform::S_OK;
}

platform::HRESULT FormatCountText(platform::HMODULE module, std::uint32_t count, std::u16string_view format,
                                  std::u16string* line) {
  std::u16string templ;
  RETURN_IF_FAILED(LoadMessageString(module, MessageString::kCountLine, &templ));
  std::array<char16_t, kMessageLineChars> buffer{};
  std::size_t length = 0;
  const std::u16string format_text(format);
  const platform::HRESULT formatted =
      platform::FormatMessageInserts(buffer, templ, &length, count, format_text.c_str());
  if (platform::Failed(formatted) && formatted != platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  return Finish(formatted, buffer, length, line);
}

platform::HRESULT FormatAccountTitle(platform::HMODULE module, std::u16string_view display_name,
                                     std::u16string* title) {
  std::u16string format;
  RETURN_IF_FAILED(LoadMessageString(module, MessageString::kEmailTitleFormat, &format));
  std::array<char16_t, kMessageLineChars> buffer{};
  const std::u16string name(display_name);
  const platform::HRESULT formatted = platform::StringCchPrintf(buffer, format, name.c_str());
  const std::u16string_view result(buffer.data());
  return Finish(formatted, buffer, result.size(), title);
}

}  // namespace home
