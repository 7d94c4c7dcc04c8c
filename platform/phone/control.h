#pragma once

// The phone service's control face, for the simulator and the tests. The product never includes it.
// Any thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/hresult.h"
#include "platform/pim/pim_records.h"

namespace platform {

// A request to the phone or the mail application, as the shell prints a launch: the request's name as
// target ("make-call", "phone-application", "voicemail-call", "shell-mode", "mail-switch-to-account",
// "mail-switch-to-folder", "mail-compose", "mail-new-account-wizard", "mail-display-message") and its
// values, separated by ';', as arguments.
struct PhoneRequest {
  std::u16string target;
  std::u16string arguments;
  friend bool operator==(const PhoneRequest&, const PhoneRequest&) = default;
};

// Called on the requesting thread for each request that the application takes, outside the service's
// lock; an empty function removes it.
void SetPhoneRequestObserver(std::function<void(const PhoneRequest&)> observer);

// What the following PhoneMakeCall and PhoneCallVoicemail calls answer (by default kCallPlaced and S_OK).
// A call that does not answer success is not reported.
void SetMakeCallResult(LONG result);
void SetVoicemailCallResult(HRESULT result);

// Writes a call into the log (the record's times are FILETIME ticks).
HRESULT LogCall(const pim::CallRecord& call);

// A call that rang for kMissedCallRing and ended now, unanswered: logged as missed, and "Missed Call
// Count" raised by one. E_INVALIDARG when neither a name nor a number is given.
constexpr std::int64_t kFileTimeTicksPerSecond = 10'000'000;
constexpr std::int64_t kMissedCallRing = 30 * kFileTimeTicksPerSecond;
HRESULT LogMissedCall(std::u16string_view name, std::u16string_view number, std::u16string_view name_type);

}  // namespace platform
