#pragma once

// The texts of the telephone and instant-message pages, from the general resource module, and the
// helpers that write them: a plain string, a string formatted with one count, and a count as text.

#include <cstdint>
#include <string>

#include "home/plugins/page.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"

namespace home {

enum class PhonePageString : platform::UINT {
  kVoicemailTitle = 1300,
  kVoicemailSoftKeyMerged = 1301,
  kVoicemailCountLine = 1303,  // one number
  kVoicemailOne = 1304,
  kVoicemailNone = 1305,
  kVoicemailNotTold = 1306,
  kMissedCallsTitle = 1400,
  kMissedCallTitle = 1401,
  kMissedCallsLine = 1402,  // one number
  kUnknownCaller = 1403,
  kNoMissedCalls = 1404,
  kMissedCallSoftKeyMerged = 1405,
  kMissedCallsTimePrefix = 1406,
  kMessengerTitle = 1450,
  kInstantMessageTitle = 1451,
  kSoftKeyDismiss = 5000,
};

// A count of -1: there are some, how many is not told; shown as kCountNotToldText.
constexpr std::int32_t kCountNotTold = -1;
constexpr char16_t kCountNotToldText[] = u"*";

// The string; "" when the module lacks it.
std::u16string LoadPhonePageString(PhonePageString id);
// The string with `count` for its one number; E_FAIL when the module lacks it or it does not format.
platform::HRESULT FormatPhonePageString(PhonePageString id, std::int32_t count, std::u16string* text);
// The count as decimal text.
std::u16string CountText(std::int32_t count);

// Writes a string of the module into property `id` of `page`.
platform::HRESULT SetPhonePageString(CPage& page, PropertyId id, PhonePageString string);

}  // namespace home
