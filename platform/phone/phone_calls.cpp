/*
 * Checks each phone request, works out its result and reports it as a target with text arguments.
 * The two call requests answer what the control face has set and are reported only on success.
 * Showing the call history and marking missed calls seen both reset the same registry count.
 */
#include "platform/phone/phone_calls.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/base/utf.h"
#include "platform/phone/phone_requests.h"
#include "platform/registry/registry_helpers.h"

namespace platform {
namespace {

constexpr char16_t kMakeCall[] = u"make-call";
constexpr char16_t kPhoneApplication[] = u"phone-application";
constexpr char16_t kVoicemailCall[] = u"voicemail-call";
constexpr char16_t kShellMode[] = u"shell-mode";
constexpr std::size_t kNumberTextChars = 16;

std::u16string DecimalText(DWORD value) {
  return Utf8ToUtf16(std::to_string(value));
}

std::u16string HexText(DWORD value) {
  // Sixteen characters hold the longest text, "0xFFFFFFFF", and its terminator; flags of 26 give
  // "0x1A".
  std::array<char, kNumberTextChars> text{};
  std::snprintf(text.data(), text.size(), "0x%X", static_cast<unsigned>(value));
  return Utf8ToUtf16(text.data());
}

HRESULT ClearMissedCallCount() {
  return RegistrySetDWORD(HKEY_CURRENT_USER, kPhoneStateKey, kMissedCallCountValue, 0);
}

}  // namespace

LONG PhoneMakeCall(const PhoneCallRequest& request) {
  if (request.number.empty()) {
    return static_cast<LONG>(ERROR_INVALID_PARAMETER);
  }
  const LONG result = phone::NextMakeCallResult();
  // Any other result, a cancelled call included, goes back to the caller unreported.
  if (result == kCallPlaced) {
    phone::ReportRequest(kMakeCall, std::u16string(request.number) + u';' + HexText(request.flags));
  }
  return result;
}

HRESULT PhoneShowApplication(DWORD view) {
  if (view != kPhoneViewDialer && view != kPhoneViewCallHistory) {
    return E_INVALIDARG;
  }
  if (view == kPhoneViewCallHistory) {
    // The count is cleared before the report, so a failed registry write returns its error and the
    // shell is told nothing.
    RETURN_IF_FAILED(ClearMissedCallCount());
  }
  phone::ReportRequest(kPhoneApplication, DecimalText(view));
  return S_OK;
}

HRESULT PhoneCallVoicemail() {
  const HRESULT result = phone::NextVoicemailCallResult();
  if (Succeeded(result)) {
    phone::ReportRequest(kVoicemailCall, u"");
  }
  return result;
}

HRESULT SHMarkNewItemsSeen(DWORD kind) {
  if (kind != kNewMissedCalls && kind != kNewTextMessages && kind != kNewOtherMessages) {
    return E_INVALIDARG;
  }
  if (kind == kNewMissedCalls) {
    // The other two kinds have no count here and are only reported.
    RETURN_IF_FAILED(ClearMissedCallCount());
  }
  phone::ReportRequest(kShellMode, DecimalText(kind));
  return S_OK;
}

}  // namespace platform
