#pragma once

// What the scripts put into the phone's stores: mail accounts, messages, contacts, missed calls, the
// voicemail count and appointments. They write the stores and the shell's state values, so they work
// whether or not the home screen runs; a running one hears of them as the phone would tell it.
// UI thread.

#include <string_view>

#include "platform/base/hresult.h"
#include "platform/base/system_time.h"
#include "platform/pim/pim_records.h"

namespace simulator {

// What a phone has before anyone set it up: the text store's friendly name, and the shell state value
// that says the phone sends texts.
void InstallMessagingDefaults();

// A mail account: a store named `name`, with `name` as its friendly name.
platform::HRESULT AddMailAccount(std::u16string_view name);

// An unread text from `name` at `number`; the sender's address is "NAME <NUMBER>" (the number alone
// without a name), as the text store writes it.
platform::HRESULT DeliverText(std::u16string_view name, std::u16string_view number, std::u16string_view body);
// The same as a multimedia message, into the multimedia account (made as "MMS" when the phone has none).
platform::HRESULT DeliverMultimedia(std::u16string_view name, std::u16string_view number, std::u16string_view subject);
// An unread mail in the account of that display name.
platform::HRESULT DeliverMail(std::u16string_view account, std::u16string_view name, std::u16string_view address,
                              std::u16string_view subject);
// Marks every unread message with that subject read; MAPI_E_NOT_FOUND when there is none.
platform::HRESULT ReadMessagesWithSubject(std::u16string_view subject);

platform::HRESULT AddContactPerson(std::u16string_view name, std::u16string_view number, std::u16string_view picture);

// The unread voicemails: -1 for some, the number not told.
constexpr int kVoicemailCountUnknown = -1;
platform::HRESULT SetVoicemailCount(int count);

struct ScriptAppointment {
  std::u16string_view subject;
  platform::SYSTEMTIME start;
  platform::SYSTEMTIME end;
  // Bare dates: from the start day's midnight to the midnight after the end day.
  bool all_day = false;
  std::u16string_view location;
  long busy_status = 0;
  platform::pim::Recurrence recurrence = platform::pim::Recurrence::kNone;
};
// Adds the appointment, then publishes the appointment list as the shell does: HKCU
// "System\State\Appointments\List" "Count" and "OIDs" (every appointment, by start) and
// "System\State\Appointments" "HomeScreen" (the first that has not ended).
platform::HRESULT AddScriptAppointment(const ScriptAppointment& appointment);
// Publishes the appointment list again when its count is not the calendar's: a phone killed after an
// appointment was stored, before its list was, starts with the list one short.
platform::HRESULT RepublishAppointmentList();

}  // namespace simulator
