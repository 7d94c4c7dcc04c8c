/*
 * Puts messages, accounts, contacts and appointments into the phone's stores and keeps the
 * matching registry values in step. Deliveries end in DeliverMessage; they differ in the account
 * they name and in how the sender's address is formed. Appointments take two steps: the calendar
 * is changed first, then its whole list is read back and summarised under the current user's key.
 * RepublishAppointmentList runs the second step alone when the published count disagrees with the
 * calendar. The functions keep no state of their own between calls, so everything they rely on is
 * in the stores and the registry.
 */
#include "simulator/phone_stores.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/variant_time.h"
#include "platform/clock/wall_time.h"
#include "platform/messaging/control.h"
#include "platform/phone/mail_application.h"
#include "platform/pim/control.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell_state.h"

namespace simulator {
namespace {

constexpr char16_t kTextStore[] = u"SMS";
constexpr char16_t kMultimediaKey[] = u"System\\State\\Messages\\MMS";
constexpr char16_t kMultimediaAccountValue[] = u"Account Name";
constexpr char16_t kDefaultMultimediaAccount[] = u"MMS";
constexpr char16_t kVoicemailKey[] = u"System\\State\\Messages\\VMail\\Total\\Unread";
constexpr char16_t kCountValue[] = u"Count";
constexpr char16_t kAppointmentsKey[] = u"System\\State\\Appointments";
constexpr char16_t kAppointmentListKey[] = u"System\\State\\Appointments\\List";
constexpr char16_t kOidsValue[] = u"OIDs";
constexpr char16_t kHomeScreenValue[] = u"HomeScreen";
constexpr std::size_t kAccountNameChars = 33;

// The store's name becomes the last part of the key path, so each store has its own key with the
// same value name in it.
platform::HRESULT WriteFriendlyName(std::u16string_view store, std::u16string_view friendly) {
  return platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE,
                                     std::u16string(platform::kMailServicesKey) + u'\\' + std::u16string(store),
                                     platform::kFriendlyNameValue, friendly);
}

// "Ann" and "555" give "Ann <555>"; an empty name gives the bare "555", without angle brackets.
std::u16string SenderAddress(std::u16string_view name, std::u16string_view number) {
  if (name.empty()) {
    return std::u16string(number);
  }
  return std::u16string(name) + u" <" + std::u16string(number) + u'>';
}

// The multimedia account's display name, made when the phone has none.
platform::HRESULT MultimediaAccount(std::u16string* account) {
  // Zero-filled, so the check of the first character below has a defined value to read. A stored
  // but empty name counts as no account.
  std::array<platform::WCHAR, kAccountNameChars> name{};
  if (platform::Succeeded(
          platform::RegistryGetString(platform::HKEY_CURRENT_USER, kMultimediaKey, kMultimediaAccountValue, name)) &&
      name[0] != u'\0') {
    *account = name.data();
    return platform::S_OK;
  }
  // The account is made before its name is recorded, so a failure here leaves no registry value
  // pointing at an account that does not exist. Once the name is recorded, later calls return from
  // the branch above and add no second account.
  RETURN_IF_FAILED(AddMailAccount(kDefaultMultimediaAccount));
  *account = kDefaultMultimediaAccount;
  return platform::RegistrySetString(platform::HKEY_CURRENT_USER, kMultimediaKey, kMultimediaAccountValue,
                                     kDefaultMultimediaAccount);
}

// Creates the key if needed and replaces the value's bytes. Failures come back as HRESULTs, like
// those of the other registry helpers, so callers can use RETURN_IF_FAILED.
platform::HRESULT WriteBinary(std::u16string_view key_path, std::u16string_view name,
                              std::span<const platform::BYTE> bytes) {
  platform::HKEY key;
  const platform::LONG created =
      platform::RegCreateKeyEx(platform::HKEY_CURRENT_USER, key_path, 0, platform::KEY_ALL_ACCESS, &key, nullptr);
  if (created != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(created));
  }
  const platform::LONG written = platform::RegSetValueEx(key, name, platform::REG_BINARY, bytes);
  // Closed before the write's result is looked at, so the handle is released whether or not the
  // write worked.
  platform::RegCloseKey(key);
  // ERROR_SUCCESS is zero and maps to S_OK, so success needs no branch of its own.
  return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(written));
}

// Local time as a DATE, the form in which appointment ends are stored, so the two compare
// directly. It stays 0 if the conversion fails, and then every appointment with a positive end
// counts as not yet over.
platform::DATE Now() {
  platform::SYSTEMTIME local;
  platform::GetLocalTime(&local);
  platform::DATE now = 0;
  static_cast<void>(platform::SystemTimeToVariantTime(local, &now));
  return now;
}

// Writes three values from one pass over the list, which must come in the order the shell is to
// show. An empty list is published too: no OID bytes, a count of 0 and a home screen value of 0.
platform::HRESULT PublishAppointmentList(const std::vector<platform::pim::AppointmentRecord>& appointments) {
  std::vector<platform::BYTE> oids(appointments.size() * sizeof(platform::CEOID));
  platform::DWORD home_screen = 0;
  const platform::DATE now = Now();
  for (std::size_t i = 0; i < appointments.size(); ++i) {
    // The OIDs are packed end to end without separators; with four-byte OIDs the third one starts
    // at byte 8.
    std::memcpy(oids.data() + i * sizeof(platform::CEOID), &appointments[i].oid, sizeof(platform::CEOID));
    // Zero means that nothing is chosen yet, so the first match is kept and later ones are passed
    // over. An appointment ending exactly now is already over: with ends at 09:00, 10:00 and 11:00
    // and a clock at 10:00, the third is chosen.
    if (home_screen == 0 && appointments[i].end > now) {
      home_screen = appointments[i].oid;
    }
  }
  // The OIDs go before the count. If this write fails or the phone stops here, the old count
  // stays, and RepublishAppointmentList can see the mismatch.
  RETURN_IF_FAILED(WriteBinary(kAppointmentListKey, kOidsValue, oids));
  RETURN_IF_FAILED(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, kAppointmentListKey, kCountValue,
                                              static_cast<platform::DWORD>(appointments.size())));
  return platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, kAppointmentsKey, kHomeScreenValue, home_screen);
}

}  // namespace

void InstallMessagingDefaults() {
  static_cast<void>(WriteFriendlyName(kTextStore, kTextStore));
  platform::DWORD abilities = 0;
  // The current bits are read first because the write below replaces the whole value; only the
  // texting bit is added and the others are kept.
  static_cast<void>(platform::SHGetShellStateValue(platform::kShellStateMessaging, &abilities));
  static_cast<void>(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, platform::kShellStateKey,
                                               platform::ShellStateValueName(platform::kShellStateMessaging),
                                               abilities | platform::kMessagingCanSendTexts));
}

// The store must exist before it is named, so a failed creation writes no friendly name.
platform::HRESULT AddMailAccount(std::u16string_view name) {
  platform::EntryId store;
  RETURN_IF_FAILED(platform::AddMessageAccount(name, &store));
  return WriteFriendlyName(name, name);
}

platform::HRESULT DeliverText(std::u16string_view name, std::u16string_view number, std::u16string_view body) {
  const std::u16string address = SenderAddress(name, number);
  platform::EntryId message;
  // The account field is left empty for a text; only multimedia and mail name one.
  return platform::DeliverMessage({platform::DeliveryKind::kText, {}, name, address, body}, &message);
}

platform::HRESULT DeliverMultimedia(std::u16string_view name, std::u16string_view number, std::u16string_view subject) {
  std::u16string account;
  // Settled before anything is delivered, so no message goes out without an account to hold it.
  RETURN_IF_FAILED(MultimediaAccount(&account));
  const std::u16string address = SenderAddress(name, number);
  platform::EntryId message;
  return platform::DeliverMessage({platform::DeliveryKind::kMultimedia, account, name, address, subject}, &message);
}

// The address is passed on as given, not built from a name and number as for texts and multimedia
// messages.
platform::HRESULT DeliverMail(std::u16string_view account, std::u16string_view name, std::u16string_view address,
                              std::u16string_view subject) {
  platform::EntryId message;
  return platform::DeliverMessage({platform::DeliveryKind::kMail, account, name, address, subject}, &message);
}

platform::HRESULT ReadMessagesWithSubject(std::u16string_view subject) {
  std::vector<platform::EntryId> found;
  RETURN_IF_FAILED(platform::FindUnreadMessages(subject, &found));
  if (found.empty()) {
    return platform::MAPI_E_NOT_FOUND;
  }
  for (const platform::EntryId& message : found) {
    // The first failure ends the loop; messages marked before it stay read, and a repeated call
    // finds only those still unread.
    RETURN_IF_FAILED(platform::MarkMessageRead(message));
  }
  return platform::S_OK;
}

platform::HRESULT AddContactPerson(std::u16string_view name, std::u16string_view number, std::u16string_view picture) {
  platform::CEOID oid = 0;
  return platform::AddContact({0, std::u16string(name), std::u16string(number), std::u16string(picture)}, &oid);
}

platform::HRESULT SetVoicemailCount(int count) {
  // The cast turns kVoicemailCountUnknown, -1, into 0xFFFFFFFF in the registry; zero and positive
  // counts are stored unchanged.
  return platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, kVoicemailKey, kCountValue,
                                    static_cast<platform::DWORD>(count));
}

platform::HRESULT AddScriptAppointment(const ScriptAppointment& appointment) {
  platform::pim::AppointmentRecord record;
  record.subject = appointment.subject;
  record.location = appointment.location;
  record.all_day = appointment.all_day;
  record.busy_status = appointment.busy_status;
  record.recurrence = appointment.recurrence;
  // Both dates are converted before the calendar is touched, so an invalid one stores nothing.
  if (!platform::SystemTimeToVariantTime(appointment.start, &record.start) ||
      !platform::SystemTimeToVariantTime(appointment.end, &record.end)) {
    return platform::E_INVALIDARG;
  }
  if (appointment.all_day) {
    // A DATE counts in days, so adding 1 moves the end to the next midnight. An all-day entry from
    // 5 March to 5 March runs from midnight on the 5th to midnight on the 6th.
    record.end += 1;
  }
  platform::CEOID oid = 0;
  RETURN_IF_FAILED(platform::AddAppointment(record, &oid));
  std::vector<platform::pim::AppointmentRecord> appointments;
  // The whole calendar is read back, since the new appointment may belong anywhere in the order. A
  // failure from here on leaves the appointment stored but its list unpublished.
  RETURN_IF_FAILED(platform::ListAppointments(&appointments));
  return PublishAppointmentList(appointments);
}

platform::HRESULT RepublishAppointmentList() {
  std::vector<platform::pim::AppointmentRecord> appointments;
  RETURN_IF_FAILED(platform::ListAppointments(&appointments));
  // Starts at 0, so a phone with no published count and an empty calendar matches and nothing is
  // written. Only the counts are compared, not the OIDs.
  platform::DWORD published = 0;
  static_cast<void>(
      platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, kAppointmentListKey, kCountValue, &published));
  return published == appointments.size() ? platform::S_OK : PublishAppointmentList(appointments);
}

}  // namespace simulator
