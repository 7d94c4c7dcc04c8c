#pragma once

// What the home screen asks of the phone application: place a call, show the phone application, call the
// voicemail box, and tell the shell that the user has seen the new calls or messages. This platform
// places no call: each request is told to the shell (the simulator prints it as it prints launches).
// Any thread.

#include <string_view>

#include "platform/base/hresult.h"

namespace platform {

struct PhoneCallRequest {
  DWORD flags = 0;
  std::u16string_view number;
};

// PhoneMakeCall's results besides a Win32 error: placed, failed, or cancelled by the user.
constexpr LONG kCallPlaced = 0;
constexpr LONG kCallFailed = -1;
constexpr LONG kCallCancelled = 1223;

// Places a call to `request.number`. ERROR_INVALID_PARAMETER for an empty number.
LONG PhoneMakeCall(const PhoneCallRequest& request);

// What PhoneShowApplication opens. The call history also marks the missed calls seen.
enum : DWORD {
  kPhoneViewDialer = 0,
  kPhoneViewCallHistory = 1,
};
// E_INVALIDARG for another view.
HRESULT PhoneShowApplication(DWORD view);

// Calls the voicemail box.
HRESULT PhoneCallVoicemail();

// Which new items the user has now seen: kNewMissedCalls clears "Missed Call Count".
enum : DWORD {
  kNewMissedCalls = 0,
  kNewTextMessages = 1,
  kNewOtherMessages = 2,
};
// E_INVALIDARG for another kind.
HRESULT SHMarkNewItemsSeen(DWORD kind);

// Where the phone counts the missed calls the user has not looked at: HKCU kPhoneStateKey, DWORD
// kMissedCallCountValue.
constexpr char16_t kPhoneStateKey[] = u"System\\State\\Phone";
constexpr char16_t kMissedCallCountValue[] = u"Missed Call Count";

}  // namespace platform
