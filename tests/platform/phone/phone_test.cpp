/*
 * Drives the call log, the phone and shell requests and the mail application's requests, and
 * checks what each leaves behind. Accepted requests reach an observer that the fixture installs,
 * which collects them in requests_ as target and arguments. Missed calls are also counted in a
 * registry value, read back by MissedCallCount. The clock, the stores, the observer and the preset
 * call results are shared by the whole process, so the fixture sets them up and puts them back
 * around each test.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/control.h"
#include "platform/clock/wall_time.h"
#include "platform/messaging/control.h"
#include "platform/phone/call_log.h"
#include "platform/phone/control.h"
#include "platform/phone/mail_application.h"
#include "platform/phone/phone_calls.h"
#include "platform/pim/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"

namespace platform::testing {
namespace {

// One minute in FILETIME ticks, so it can be added to or taken from the 64-bit times below.
constexpr std::int64_t kMinute = 60 * kFileTimeTicksPerSecond;

class Phone : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectManualClock();
    CloseRegistryStore();
    ClosePimStore();
    CloseMessageStores();
    SetPhoneRequestObserver([this](const PhoneRequest& request) { requests_.push_back(request); });
  }
  void TearDown() override {
    // The observer captured this fixture, so it must be removed before the fixture is destroyed.
    // The preset results are put back as well, or a cancelled call in one test would carry over to
    // the next.
    SetPhoneRequestObserver({});
    SetMakeCallResult(kCallPlaced);
    SetVoicemailCallResult(S_OK);
    CloseMessageStores();
    ClosePimStore();
    CloseRegistryStore();
  }

  static DWORD MissedCallCount() {
    // The status is ignored, and the zero here makes a read that stores nothing count as no missed
    // calls.
    DWORD count = 0;
    static_cast<void>(RegistryGetDWORD(HKEY_CURRENT_USER, kPhoneStateKey, kMissedCallCountValue, &count));
    return count;
  }

  static std::vector<CallLogEntry> ReadLog() {
    HCALLLOG log;
    std::vector<CallLogEntry> entries;
    EXPECT_EQ(OpenCallLog(&log), S_OK);
    CallLogEntry entry;
    // Reads until the first status other than S_OK, which ends the log. The read after closing
    // must then fail, so each use of this helper also checks that a closed handle is refused.
    while (ReadCallLogEntry(log, &entry) == S_OK) {
      entries.push_back(entry);
    }
    EXPECT_EQ(CloseCallLog(log), S_OK);
    EXPECT_EQ(ReadCallLogEntry(log, &entry), E_HANDLE);
    return entries;
  }

  std::vector<PhoneRequest> requests_;
};

TEST_F(Phone, LogsMissedCallsBeforeNowNewestFirstAndCountsThem) {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  // The high half is widened before the shift, since moving a 32-bit value by 32 bits is
  // undefined.
  const std::int64_t ticks = (static_cast<std::int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  // This call ran from ten to nine minutes ago, so it is older than the missed calls logged next
  // and must come out last.
  ASSERT_EQ(LogCall({ticks - 10 * kMinute, ticks - 9 * kMinute, pim::CallKind::kOutgoing, u"555300", u"", u"", u""}),
            S_OK);
  ASSERT_EQ(LogMissedCall(u"Office", u"555200", u"w"), S_OK);
  ASSERT_EQ(LogMissedCall(u"", u"555123", u""), S_OK);
  // A name or a number alone is enough, but not neither. The refused call adds no entry and leaves
  // the count at 2.
  EXPECT_EQ(LogMissedCall(u"", u"", u""), E_INVALIDARG);

  const std::vector<CallLogEntry> log = ReadLog();
  ASSERT_EQ(log.size(), 3U);
  EXPECT_EQ(log[0].number, u"555123");
  EXPECT_EQ(log[1].name, u"Office");
  EXPECT_EQ(log[1].name_type, u"w");
  EXPECT_EQ(log[1].kind, kCallMissed);
  EXPECT_EQ(log[2].kind, kCallOutgoing);
  const auto start = (static_cast<std::int64_t>(log[0].start.dwHighDateTime) << 32) | log[0].start.dwLowDateTime;
  // LogMissedCall takes no time from its caller. The start it stores must lie before the moment
  // read at the top, even though the call was logged later.
  EXPECT_LT(start, ticks);
  EXPECT_EQ(MissedCallCount(), 2U);
}

TEST_F(Phone, ReportsCallsAndClearsTheMissedCallsOnlyWhereTheUserSeesThem) {
  ASSERT_EQ(LogMissedCall(u"Office", u"555200", u""), S_OK);
  EXPECT_EQ(PhoneMakeCall({0x20, u"555123"}), kCallPlaced);
  EXPECT_EQ(PhoneShowApplication(kPhoneViewDialer), S_OK);
  EXPECT_EQ(SHMarkNewItemsSeen(kNewTextMessages), S_OK);
  EXPECT_EQ(PhoneCallVoicemail(), S_OK);
  // The dialer, seen text messages and a voicemail call leave the count alone. Only the call
  // history view and marking missed calls as seen reset it, as the next steps show.
  EXPECT_EQ(MissedCallCount(), 1U);
  EXPECT_EQ(PhoneShowApplication(kPhoneViewCallHistory), S_OK);
  EXPECT_EQ(MissedCallCount(), 0U);
  ASSERT_EQ(LogMissedCall(u"Office", u"555200", u""), S_OK);
  EXPECT_EQ(SHMarkNewItemsSeen(kNewMissedCalls), S_OK);
  EXPECT_EQ(MissedCallCount(), 0U);
  // Requests arrive in call order, and logging a missed call reports none. The call's arguments
  // are the number, a semicolon and the flags in hex, so {0x20, 555123} becomes 555123;0x20.
  EXPECT_EQ(requests_, (std::vector<PhoneRequest>{{u"make-call", u"555123;0x20"},
                                                  {u"phone-application", u"0"},
                                                  {u"shell-mode", u"1"},
                                                  {u"voicemail-call", u""},
                                                  {u"phone-application", u"1"},
                                                  {u"shell-mode", u"0"}}));
}

TEST_F(Phone, FailedOrRefusedRequestsAreNotReported) {
  EXPECT_EQ(PhoneMakeCall({0, u""}), static_cast<LONG>(ERROR_INVALID_PARAMETER));
  // The preset value becomes the result of the next call, and only a call that was placed is
  // reported.
  SetMakeCallResult(kCallCancelled);
  EXPECT_EQ(PhoneMakeCall({0, u"555123"}), kCallCancelled);
  SetVoicemailCallResult(E_FAIL);
  EXPECT_EQ(PhoneCallVoicemail(), E_FAIL);
  // The views used above are reported as 0 and 1, so 2 is the first value out of range.
  EXPECT_EQ(PhoneShowApplication(2), E_INVALIDARG);
  EXPECT_EQ(SHMarkNewItemsSeen(3), E_INVALIDARG);
  EXPECT_TRUE(requests_.empty());
}

TEST_F(Phone, MailApplicationTakesAnAccountByFriendlyOrDisplayName) {
  EntryId store;
  ASSERT_EQ(AddMessageAccount(u"work@example.org", &store), S_OK);
  // The friendly name is stored under a key named after the account. With it, Work and the address
  // both lead to the same request, which carries the address.
  ASSERT_EQ(RegistrySetString(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Inbox\\Svc\\work@example.org",
                              kFriendlyNameValue, u"Work"),
            S_OK);
  EntryId message;
  ASSERT_EQ(DeliverMessage({DeliveryKind::kText, {}, u"Desk", u"555123", u"Hi"}, &message), S_OK);

  EXPECT_EQ(MailSwitchToAccount(u"Work", 1), S_OK);
  EXPECT_EQ(MailSwitchToAccount(u"work@example.org", 1), S_OK);
  EXPECT_EQ(MailSwitchToAccount(u"SMS", 1), S_OK);
  EXPECT_EQ(MailComposeMessage({1, u"SMS", u"IPM.MMS"}), S_OK);
  EXPECT_EQ(MailDisplayMessage(message), S_OK);
  EXPECT_EQ(MailLaunchNewAccountWizard(), S_OK);
  ASSERT_EQ(requests_.size(), 6U);
  EXPECT_EQ(requests_[0], (PhoneRequest{u"mail-switch-to-account", u"work@example.org"}));
  EXPECT_EQ(requests_[1], requests_[0]);
  EXPECT_EQ(requests_[2], (PhoneRequest{u"mail-switch-to-account", u"SMS"}));
  EXPECT_EQ(requests_[3], (PhoneRequest{u"mail-compose", u"SMS;IPM.MMS"}));
  EXPECT_EQ(requests_[4].target, u"mail-display-message");
  // The entry id is passed as text with two characters for each byte.
  EXPECT_EQ(requests_[4].arguments.size(), message.size() * 2);

  requests_.clear();
  EXPECT_EQ(MailSwitchToAccount(u"Home", 1), MAPI_E_NOT_FOUND);
  EXPECT_EQ(MailSwitchToAccount(u"", 1), E_INVALIDARG);
  // The id of a store is well formed but does not name a message, so it is refused just like the
  // empty id below.
  EXPECT_EQ(MailDisplayMessage(store), MAPI_E_INVALID_ENTRYID);
  EXPECT_EQ(MailSwitchToFolder(std::span<const BYTE>()), MAPI_E_INVALID_ENTRYID);
  EXPECT_TRUE(requests_.empty());
}

}  // namespace
}  // namespace platform::testing
