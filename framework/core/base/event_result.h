#pragma once

// What an event handler answers, beyond an ordinary HRESULT. Firing an event folds its handlers' answers
// into one result (framework/core/base/event.h).

#include "platform/base/hresult.h"

namespace framework {

// Nothing special happened: the result of firing when no handler said otherwise.
constexpr platform::HRESULT EVENT_RESULT_DEFAULT = platform::MakeHresult(0x04000001);
// A handler consumed the event.
constexpr platform::HRESULT EVENT_RESULT_HANDLED = platform::MakeHresult(0x04010002);
// Remove the handler that answered it; the firing goes on.
constexpr platform::HRESULT EVENT_RESULT_UNSUBSCRIBE = platform::MakeHresult(0x04010001);
// The same, and recorded as a failure.
constexpr platform::HRESULT EVENT_RESULT_UNSUBSCRIBE_ERROR = platform::MakeHresult(0x84010001);
// Call no further handler; recorded as a failure.
constexpr platform::HRESULT EVENT_RESULT_STOP = platform::MakeHresult(0x84000001);

}  // namespace framework
