#pragma once

// The texts both the clock model and the text clock view keep: the operator name as shown, the Wi-Fi
// status, and whether an alarm is set. UI thread.

#include <span>

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace home {

// Operator text and Wi-Fi text buffers of the clock, in characters with the terminator.
constexpr std::size_t kOperatorTextChars = 32;
constexpr std::size_t kWifiTextChars = 70;

// Where the shell keeps the next alarm: HKCU kAlarmsKey, value kNextAlarmValue (a time of 8 bytes).
constexpr char16_t kAlarmsKey[] = u"System\\State\\Shell\\Alarms";
constexpr char16_t kNextAlarmValue[] = u"Next";

// The operator name composed with the operator's branding into `text`; the name's or the composition's
// failure.
platform::HRESULT ReadOperatorText(std::span<char16_t> text);

// The Wi-Fi status while the radio is powered and connected, else empty; the radio state's read failure.
platform::HRESULT ReadWifiText(std::span<char16_t> text);

// The alarm key opens and its next alarm reads into 8 bytes.
bool IsAlarmSet();

}  // namespace home
