#pragma once

// The requests of the phone and mail applications, told to the observer of the control face. Any thread;
// the observer is called outside the lock.

#include <string_view>

#include "platform/base/hresult.h"

namespace platform::phone {

void ReportRequest(std::u16string_view target, std::u16string_view arguments);

// What the control face set for the requests that can fail.
LONG NextMakeCallResult();
HRESULT NextVoicemailCallResult();

}  // namespace platform::phone
