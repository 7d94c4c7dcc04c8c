/*
 * Turns the text of layout attributes into numbers, booleans, strings and colours. Each parser
 * refuses a null result pointer first, and the numeric ones then leave the digits to a platform
 * conversion. The short parser runs on top of the integer parser and so shares its length limit.
 */
#include "framework/core/layout/attribute_value.h"

#include "platform/base/number_text.h"
#include "platform/locale/locale.h"

namespace framework {

namespace {

constexpr std::u16string_view kTrueText = u"True";
constexpr char16_t kColorPrefix = u'#';

}  // namespace

platform::HRESULT ParseIntValue(std::u16string_view text, std::int32_t* value) {
  if (!value) {
    return platform::E_INVALIDARG;
  }
  if (text.size() > kMaxIntValueLength) {
    return platform::E_FAIL;
  }
  *value = platform::StringToLong(text, platform::Radix::kDecimal);
  return platform::S_OK;
}

platform::HRESULT ParseShortValue(std::u16string_view text, std::int16_t* value) {
  if (!value) {
    return platform::E_INVALIDARG;
  }
  std::int32_t wide = 0;
  RETURN_IF_FAILED(ParseIntValue(text, &wide));
  // The range is checked on the wide value, before the cast: "40000" is refused here, where
  // narrowing it would give -25536.
  if (wide < kMinShortValue || wide > kMaxShortValue) {
    return platform::E_INVALIDARG;
  }
  *value = static_cast<std::int16_t>(wide);
  return platform::S_OK;
}

platform::HRESULT ParseFloatValue(std::u16string_view text, float* value) {
  if (!value) {
    return platform::E_INVALIDARG;
  }
  if (text.size() > kMaxFloatValueLength) {
    return platform::E_FAIL;
  }
  *value = static_cast<float>(platform::StringToDouble(text));
  return platform::S_OK;
}

platform::HRESULT ParseBoolValue(std::u16string_view text, bool* value) {
  if (!value) {
    return platform::E_INVALIDARG;
  }
  *value = platform::CompareString(platform::LOCALE_SYSTEM_DEFAULT, platform::NORM_IGNORECASE, text, kTrueText) ==
           platform::CSTR_EQUAL;
  return platform::S_OK;
}

platform::HRESULT ParseStringValue(std::u16string_view text, CInlineString* value) {
  if (!value) {
    return platform::E_INVALIDARG;
  }
  return value->Assign(text) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT ParseColorValue(std::u16string_view text, std::uint32_t* value) {
  if (!value) {
    return platform::E_INVALIDARG;
  }
  // front() needs a non-empty view, so emptiness is tested first. `text` is a copy of the view, so
  // the caller's is not shortened. "#FF8000" is read as FF8000, which is 16744448.
  if (!text.empty() && text.front() == kColorPrefix) {
    text.remove_prefix(1);
  }
  *value = platform::StringToUnsignedLong(text, platform::Radix::kHexadecimal);
  return platform::S_OK;
}

}  // namespace framework
