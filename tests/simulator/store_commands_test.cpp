/*
 * Tests the script commands that fill the phone's message and appointment stores, from the words
 * on a line to the values published in the registry. The first tests need no store: they check
 * argument parsing and the sorting of optional appointment words. The PhoneStoresTest cases call
 * the store functions directly, then read back the lists and registry values that result. The
 * appointment cases set the wall clock first, since what is published depends on which
 * appointments have ended.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/control.h"
#include "platform/messaging/control.h"
#include "platform/pim/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell_state.h"
#include "simulator/phone_stores.h"
#include "simulator/script.h"
#include "simulator/store_values.h"

namespace simulator {
namespace {

TEST(StoreCommandsTest, ParserChecksTheStoreCommandsArguments) {
  struct Case {
    const char* line;
    bool valid;
  };
  // An appointment's start and end must both carry a time or both be plain dates. After them, at
  // most one status and one location are accepted: "busy free" and "Here There" each fail for
  // giving two of a kind. For voicemail, -1 is the lowest count accepted.
  const Case cases[] = {
      {"account Work", true},
      {"account", false},
      {"text Desk 555123 \"Hi there\"", true},
      {"text Desk 555123", false},
      {"mms Desk 555123 Photo", true},
      {"mail Work Ann ann@example.org Lunch", true},
      {"mail Work Ann ann@example.org", false},
      {"read Hi", true},
      {"contact Desk 555123", true},
      {"contact Desk 555123 \\desk.png", true},
      {"missed-call Office 555200 Work", true},
      {"missed-call Office", false},
      {"voicemail 3", true},
      {"voicemail -1", true},
      {"voicemail -2", false},
      {"voicemail some", false},
      {"appointment A 2024-03-10T10:00 2024-03-10T11:00", true},
      {"appointment A 2024-03-10T10:00 2024-03-10T11:00 \"Room 1\" tentative weekly", true},
      {"appointment C 2024-03-10 2024-03-11 free", true},
      {"appointment A 2024-03-10 2024-03-10T11:00", false},
      {"appointment A 2024-02-30 2024-03-01", false},
      {"appointment A 2024-03-10T10:00 2024-03-10T11:00 busy free", false},
      {"appointment A 2024-03-10T10:00 2024-03-10T11:00 Here There", false},
      {"appointment A 2024-03-10T10:00", false},
  };
  for (const Case& one : cases) {
    std::string error;
    EXPECT_EQ(ParseCommand(one.line, 1, &error).has_value(), one.valid) << one.line << ": " << error;
  }
}

TEST(StoreCommandsTest, AppointmentWordsInAnyOrder) {
  // Words are told apart by meaning, not position: "daily" is a recurrence, "away" a status, and
  // the word that is neither becomes the location. With no words at all, the result is a busy
  // appointment that does not repeat.
  const ScriptAppointmentWords words = SplitAppointmentWords({"daily", "Room 1", "away"});
  EXPECT_TRUE(words.sound);
  EXPECT_EQ(words.location, "Room 1");
  EXPECT_EQ(words.busy_status, platform::kBusyStatusOutOfOffice);
  EXPECT_EQ(words.recurrence, platform::pim::Recurrence::kDaily);
  const ScriptAppointmentWords plain = SplitAppointmentWords({});
  EXPECT_EQ(plain.busy_status, platform::kBusyStatusBusy);
  EXPECT_EQ(plain.recurrence, platform::pim::Recurrence::kNone);
}

ScriptAppointment Appointment(std::u16string_view subject, platform::SYSTEMTIME start, platform::SYSTEMTIME end,
                              bool all_day = false) {
  ScriptAppointment appointment;
  appointment.subject = subject;
  appointment.start = start;
  appointment.end = end;
  appointment.all_day = all_day;
  return appointment;
}

class PhoneStoresTest : public ::testing::Test {
 protected:
  // The stores outlive a single test, so they are closed both before and after each one. Otherwise
  // leftover appointments would upset the exact counts expected below.
  void SetUp() override {
    platform::SelectManualClock();
    platform::CloseRegistryStore();
    platform::CloseMessageStores();
    platform::ClosePimStore();
  }
  void TearDown() override {
    platform::ClosePimStore();
    platform::CloseMessageStores();
    platform::CloseRegistryStore();
  }

  // The status is dropped and the buffer starts zeroed, so a missing value is meant to show up as
  // a text mismatch in the caller's check. The text must fit in 64 characters including its
  // terminator.
  static std::u16string ReadString(platform::HKEY root, std::u16string_view key, std::u16string_view name) {
    std::array<platform::WCHAR, 64> text{};
    static_cast<void>(platform::RegistryGetString(root, key, name, text));
    return text.data();
  }
  // A value that cannot be read looks the same as a stored 0 here. Tests that must tell the two
  // apart call RegistryGetDWORD and check its status.
  static platform::DWORD ReadDword(platform::HKEY root, std::u16string_view key, std::u16string_view name) {
    platform::DWORD value = 0;
    static_cast<void>(platform::RegistryGetDWORD(root, key, name, &value));
    return value;
  }
};

TEST_F(PhoneStoresTest, BlankPhoneSendsTextsAndNamesEveryStoreItMakes) {
  InstallMessagingDefaults();
  platform::DWORD abilities = 0;
  ASSERT_EQ(platform::SHGetShellStateValue(platform::kShellStateMessaging, &abilities), platform::S_OK);
  // Masking first lets other ability bits be set without failing the test.
  EXPECT_EQ(abilities & platform::kMessagingCanSendTexts, platform::kMessagingCanSendTexts);
  ASSERT_EQ(AddMailAccount(u"Work"), platform::S_OK);
  ASSERT_EQ(DeliverMultimedia(u"Desk", u"555123", u"Photo"), platform::S_OK);
  // Three stores are covered: the one for texts, the account just added, and the one for the
  // multimedia message, which no explicit call set up. Each must carry its own key name as its
  // friendly name.
  for (const std::u16string_view store : {u"SMS", u"Work", u"MMS"}) {
    EXPECT_EQ(ReadString(platform::HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Inbox\\Svc\\" + std::u16string(store),
                         u"FriendlyName"),
              store);
  }
  EXPECT_EQ(ReadString(platform::HKEY_CURRENT_USER, u"System\\State\\Messages\\MMS", u"Account Name"), u"MMS");
}

TEST_F(PhoneStoresTest, ReadingMarksEveryUnreadMessageOfTheSubject) {
  ASSERT_EQ(DeliverText(u"Desk", u"555123", u"Hi"), platform::S_OK);
  ASSERT_EQ(DeliverText(u"", u"555200", u"Hi"), platform::S_OK);
  ASSERT_EQ(ReadMessagesWithSubject(u"Hi"), platform::S_OK);
  // Finding nothing the second time proves that the first call marked both messages, including the
  // one whose sender has no name.
  EXPECT_EQ(ReadMessagesWithSubject(u"Hi"), platform::MAPI_E_NOT_FOUND);
  // Mail needs an account that already exists; an unknown name is refused and no account is made
  // for it.
  EXPECT_EQ(DeliverMail(u"Nowhere", u"Ann", u"ann@example.org", u"Lunch"), platform::MAPI_E_NOT_FOUND);
}

TEST_F(PhoneStoresTest, AppointmentsArePublishedByStartWithTheFirstThatHasNotEnded) {
  // The third SYSTEMTIME field is the day of the week, left at 0 here, and the fourth is the day:
  // this is 10 March 2024, 09:00.
  ASSERT_TRUE(platform::SetWallTime({2024, 3, 0, 10, 9, 0, 0, 0}));
  ASSERT_EQ(AddScriptAppointment(Appointment(u"Ended", {2024, 3, 0, 10, 8, 0, 0, 0}, {2024, 3, 0, 10, 8, 30, 0, 0})),
            platform::S_OK);
  // Added before the 10:00 appointment although it starts a day later, so the order checked below
  // can only come from sorting by start.
  ASSERT_EQ(
      AddScriptAppointment(Appointment(u"Holiday", {2024, 3, 0, 11, 0, 0, 0, 0}, {2024, 3, 0, 11, 0, 0, 0, 0}, true)),
      platform::S_OK);
  ASSERT_EQ(AddScriptAppointment(Appointment(u"Review", {2024, 3, 0, 10, 10, 0, 0, 0}, {2024, 3, 0, 10, 11, 0, 0, 0})),
            platform::S_OK);
  std::vector<platform::pim::AppointmentRecord> appointments;
  ASSERT_EQ(platform::ListAppointments(&appointments), platform::S_OK);
  ASSERT_EQ(appointments.size(), 3U);
  EXPECT_EQ(appointments[1].subject, u"Review");
  EXPECT_TRUE(appointments[2].all_day);
  // Times are counted in days, so 1.0 is 24 hours. An all-day appointment given the same start and
  // end date therefore covers that whole day.
  EXPECT_DOUBLE_EQ(appointments[2].end - appointments[2].start, 1.0);
  EXPECT_EQ(ReadDword(platform::HKEY_CURRENT_USER, u"System\\State\\Appointments\\List", u"Count"), 3U);
  // At 09:00 the first appointment is over, having ended at 08:30, so the home screen must point
  // to the second, which starts at 10:00. The count still includes the ended one.
  EXPECT_EQ(ReadDword(platform::HKEY_CURRENT_USER, u"System\\State\\Appointments", u"HomeScreen"), appointments[1].oid);
}

TEST_F(PhoneStoresTest, AListOneShortOfTheCalendarIsPublishedAgain) {
  constexpr char16_t kList[] = u"System\\State\\Appointments\\List";
  ASSERT_TRUE(platform::SetWallTime({2024, 3, 0, 10, 9, 0, 0, 0}));
  // A blank phone publishes no list.
  ASSERT_EQ(RepublishAppointmentList(), platform::S_OK);
  platform::DWORD count = 0;
  // The status is checked directly because ReadDword would return 0 for a missing value, hiding
  // the difference between no list and an empty one.
  EXPECT_NE(platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, kList, u"Count", &count), platform::S_OK);

  for (const char16_t* subject : {u"Stand-up", u"Review"}) {
    ASSERT_EQ(AddScriptAppointment(Appointment(subject, {2024, 3, 0, 10, 10, 0, 0, 0}, {2024, 3, 0, 10, 11, 0, 0, 0})),
              platform::S_OK);
  }
  // The phone died after the second appointment was stored, before its list was.
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, kList, u"Count", 1), platform::S_OK);
  // Zeroing this value as well ensures that a non-zero result below was written by the
  // republishing and is not left from adding the appointments.
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, u"System\\State\\Appointments", u"HomeScreen", 0),
            platform::S_OK);
  // The published count is 1 while the calendar holds 2 appointments; that mismatch must lead to
  // both the list and the home screen's entry being written again.
  ASSERT_EQ(RepublishAppointmentList(), platform::S_OK);
  EXPECT_EQ(ReadDword(platform::HKEY_CURRENT_USER, kList, u"Count"), 2U);
  EXPECT_NE(ReadDword(platform::HKEY_CURRENT_USER, u"System\\State\\Appointments", u"HomeScreen"), 0U);
}

}  // namespace
}  // namespace simulator
