/*
 * Carries out the script commands that fill the phone's mail, message, contact, call and
 * appointment stores. ExecuteStores hands the command to Carry, which picks the store call by kind
 * and turns the words into UTF-16 through Word. The HRESULT that comes back becomes either success
 * or an error text with its code.
 */
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/utf.h"
#include "platform/phone/control.h"
#include "simulator/phone_stores.h"
#include "simulator/script_runner.h"
#include "simulator/store_values.h"

namespace simulator {
namespace {

constexpr std::size_t kFirstAppointmentWord = 3;
// Room for 0x, eight hexadecimal digits and the terminator, which take 11 characters.
constexpr std::size_t kResultTextChars = 16;

// A word the script left out reads as an empty string, so Carry can ask for trailing words without
// checking the count.
std::u16string Word(const Command& command, std::size_t index) {
  return index < command.words.size() ? platform::Utf8ToUtf16(command.words[index]) : std::u16string();
}

platform::HRESULT AddAppointmentOf(const Command& command) {
  // Both times are dereferenced unchecked below, so they must already be known to parse. Whether
  // the appointment is date-only is taken from the start alone.
  const std::optional<ScriptTimeOrDate> start = ParseScriptTimeOrDate(command.words[1]);
  const std::optional<ScriptTimeOrDate> end = ParseScriptTimeOrDate(command.words[2]);
  const ScriptAppointmentWords words = SplitAppointmentWords(
      std::vector<std::string_view>(command.words.begin() + kFirstAppointmentWord, command.words.end()));
  const std::u16string subject = Word(command, 0);
  const std::u16string location = platform::Utf8ToUtf16(words.location);
  return AddScriptAppointment(
      {subject, start->time, end->time, start->date_only, location, words.busy_status, words.recurrence});
}

platform::HRESULT Carry(const Command& command) {
  switch (command.kind) {
    case CommandKind::kAccount:
      return AddMailAccount(Word(command, 0));
    case CommandKind::kTextMessage:
      return DeliverText(Word(command, 0), Word(command, 1), Word(command, 2));
    case CommandKind::kMultimediaMessage:
      return DeliverMultimedia(Word(command, 0), Word(command, 1), Word(command, 2));
    case CommandKind::kMail:
      return DeliverMail(Word(command, 0), Word(command, 1), Word(command, 2), Word(command, 3));
    case CommandKind::kRead:
      return ReadMessagesWithSubject(Word(command, 0));
    case CommandKind::kContact:
      return AddContactPerson(Word(command, 0), Word(command, 1), Word(command, 2));
    case CommandKind::kMissedCall:
      return platform::LogMissedCall(Word(command, 0), Word(command, 1), Word(command, 2));
    case CommandKind::kVoicemail:
      return SetVoicemailCount(command.numbers.front());
    // Appointments are the default, so a new store command needs its own case here, or its words
    // would be read as an appointment.
    default:
      return AddAppointmentOf(command);
  }
}

std::string ResultText(platform::HRESULT result) {
  std::array<char, kResultTextChars> text{};
  std::snprintf(text.data(), text.size(), "0x%08X", static_cast<unsigned>(result));
  return text.data();
}

}  // namespace

bool ScriptRunner::ExecuteStores(const Command& command, std::string* error) {
  const platform::HRESULT result = Carry(command);
  // A running home screen hears of the change as it would on the phone.
  phone_.Settle();
  if (platform::Failed(result)) {
    *error = "the phone's stores refused it (" + ResultText(result) + ")";
    return false;
  }
  return true;
}

}  // namespace simulator
