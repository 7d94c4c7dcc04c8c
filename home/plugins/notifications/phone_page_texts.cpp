#include "home/plugins/notifications/phone_page_texts.h"

#include <array>

#include "home/host/util/resource_modules.h"
#include "platform/base/format.h"
#include "platform/base/message_format.h"
#include "platform/modules/resource.h"

namespace home {
namespace {

// A page line, in characters with the terminator; a longer line is cut.
constexpr std::size_t kPageLineChars = 260;
constexpr std::size_t kCountChars = 16;

}  // namespace

std::u16string LoadPhonePageString(PhonePageString id) {
  return platform::GetModuleString(GetResourceModule(), static_cast<platform::UINT>(id));
}

platform::HRESULT FormatPhonePageString(PhonePageString id, std::int32_t count, std::u16string* text) {
  const std::u16string format = LoadPhonePageString(id);
  if (format.empty()) {
    return platform::E_FAIL;
  }
  std::array<char16_t, kPageLineChars> buffer{};
  std::size_t length = 0;
  const platform::HRESULT formatted = platform::FormatMessageInserts(buffer, format, &length, count);
  if (platform::Failed(formatted) && formatted != platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
    return platform::E_FAIL;
  }
  text->assign(buffer.data(), length);
  return platform::S_OK;
}

std::u16string CountText(std::int32_t count) {
  std::array<char16_t, kCountChars> buffer{};
  static_cast<void>(platform::StringCchPrintf(buffer, u"%d", count));
  return buffer.data();
}

platform::HRESULT SetPhonePageString(CPage& page, PropertyId id, PhonePageString string) {
  const std::u16string text = LoadPhonePageString(string);
  return SetPageProperty(&page, id, text.c_str());
}

}  // namespace home
