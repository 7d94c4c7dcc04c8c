// The missed-call and voicemail pages that the phone-state watcher keeps in a notification model.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/plugins/notifications/missed_call_page_data.h"
#include "home/plugins/notifications/notification_codes.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"
#include "home/plugins/notifications/phone_state_watcher.h"
#include "platform/clock/wall_time.h"
#include "platform/locale/date_time_format.h"
#include "platform/phone/control.h"
#include "platform/phone/phone_calls.h"
#include "platform/pim/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"
#include "tests/home/plugins/notifications/notification_pages_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace home {
namespace {

using platform::HKEY_CURRENT_USER;
using platform::S_OK;

// This id is looked up in tapres.dll through TelephonyString; the string ids below go through
// String, which reads the general resource module.
constexpr platform::UINT kWorkNumberKind = 15005;
constexpr platform::UINT kMissedCallsTitle = 1400;
constexpr platform::UINT kMissedCallTitle = 1401;
constexpr platform::UINT kMissedCallsLine = 1402;
constexpr platform::UINT kMissedCallsTimePrefix = 1406;
constexpr platform::UINT kVoicemailNotTold = 1306;
// How long a single missed call waits for its own page. The first test pins it from both sides: no
// page after 1999 ms, a page after 2000 ms.
constexpr std::uint32_t kMissedCallDelayMs = 2000;

class PhonePagesTest : public testing::NotificationPagesTest {
 protected:
  // Pumps without moving time, so the model learns of the call but its delayed page is still
  // pending on return.
  void LogMissedCall(std::u16string_view name, std::u16string_view number, std::u16string_view kind = u"") {
    ASSERT_EQ(platform::LogMissedCall(name, number, kind), S_OK);
    Pump();
  }

  std::uint32_t MissedCallCount() {
    // Starts at 0 because the result of the read is ignored.
    platform::DWORD count = 0;
    static_cast<void>(platform::RegistryGetDWORD(HKEY_CURRENT_USER, platform::kPhoneStateKey,
                                                 platform::kMissedCallCountValue, &count));
    return count;
  }

  // The returned pointer is kept alive by page_ and lasts only until the next call of this
  // function or of SummaryAt, unless the test holds its own reference. It is null when the page is
  // of another type.
  CMissedCallPageData* MissedCallPage(int index) {
    page_ = PageAt(index);
    return dynamic_cast<CMissedCallPageData*>(page_.Get());
  }

  // Replaces page_ as well, so a pointer obtained earlier from MissedCallPage loses its hold.
  bool SummaryAt(int index) {
    const CMissedCallPageData* page = MissedCallPage(index);
    return page && page->IsSummary();
  }

  // The local short date and time of day of the present moment, as the summary's time line shows them.
  static std::u16string NowText() {
    // The manual clock stands still between pumps, so this matches the time of a call logged just
    // before.
    platform::SYSTEMTIME now{};
    platform::GetLocalTime(&now);
    std::array<char16_t, 80> date{};
    std::array<char16_t, 80> time{};
    platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, platform::DATE_SHORTDATE, &now, u"", date);
    platform::GetTimeFormat(platform::LOCALE_USER_DEFAULT, platform::TIME_NOSECONDS, &now, u"", time);
    return std::u16string(date.data()) + u" " + time.data();
  }

  platform::RefPtr<CPage> page_;
};

TEST_F(PhonePagesTest, OneMissedCallGetsItsPageAfterTwoSecondsAndTwoCollapseAtOnce) {
  StartModel();
  // The baseline already counts the empty summary at index 0, which the call page is to replace.
  const int pages = PageCount();
  EXPECT_TRUE(SummaryAt(0));
  // The user looks at the empty summary, as on the plug-in's activation.
  ASSERT_EQ(model_->SetCurrentPage(0, PositionMode::kAbsolute), S_OK);

  LogMissedCall(u"Office", u"5550100", TelephonyString(kWorkNumberKind));
  // One millisecond short of the delay the summary must still be there; the Pump(1) below
  // completes the 2000 ms.
  Pump(kMissedCallDelayMs - 1);
  EXPECT_TRUE(SummaryAt(0));
  Pump(1);
  CMissedCallPageData* call = MissedCallPage(0);
  ASSERT_NE(call, nullptr);
  EXPECT_FALSE(call->IsSummary());
  EXPECT_EQ(call->GetTitle(), String(kMissedCallTitle));
  EXPECT_EQ(call->GetText1(), u"Office");
  // The call was logged with the work kind's text from the telephony strings, and that text
  // selects the work icon.
  EXPECT_EQ(call->GetString(PropertyId::kSmallIcon), ImageOf(u"pzNotifications_sm_work"));
  EXPECT_EQ(PageCount(), pages) << "the call page takes the empty summary's place";
  // The current index was 0 before the call; the new page now sits at 0, and the current position
  // has moved on to 1.
  EXPECT_EQ(model_->GetCurrentIndex(), 1) << "the new page is not made current";

  // The second call must not wait: LogMissedCall advances the clock by 0 ms, and the summary is
  // expected straight afterwards.
  LogMissedCall(u"", u"5550101");
  const std::u16string logged_at = NowText();
  CMissedCallPageData* summary = MissedCallPage(0);
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->IsSummary());
  EXPECT_EQ(summary->GetTitle(), String(kMissedCallsTitle));
  EXPECT_EQ(summary->GetText1(), String(kMissedCallsLine, 2));
  EXPECT_EQ(summary->GetText2(), String(kMissedCallsTimePrefix) + logged_at);
  // Two calls, but one page: the single-call page is gone rather than standing next to the
  // summary.
  EXPECT_EQ(model_->CountPagesOfKind(NotificationPageKind::PAGE_KIND_MISSED_CALL, {}, NotificationItemType::ITEM_ANY),
            1u);

  // Empties the record first, so the check below sees only what talk on the summary requested.
  TakeRequests();
  EXPECT_EQ(summary->DoAction(PageAction::kTalk), platform::E_NOTIMPL);
  EXPECT_TRUE(TakeRequests().empty()) << "talk on the summary dials nothing";
}

// A call back that does not go out keeps the page and the count; only a placed or cancelled one clears.
TEST_F(PhonePagesTest, CallBackClearsTheCallOnlyOnceItWentOut) {
  // The result the platform reports for the call, what DoAction must return for it, and whether
  // page and count are then cleared.
  struct Case {
    platform::LONG result;
    platform::HRESULT expected;
    bool cleared;
  };
  const Case cases[] = {
      {platform::kCallFailed, platform::E_FAIL, false},
      {static_cast<platform::LONG>(platform::ERROR_ACCESS_DENIED),
       platform::HRESULT_FROM_WIN32(platform::ERROR_ACCESS_DENIED), false},
      {platform::kCallCancelled, S_OK, true},
      {platform::kCallPlaced, S_OK, true},
  };
  // One model serves all cases, so each case has to end with a missed-call count of 0 for the next
  // call to count as a single one.
  StartModel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    LogMissedCall(u"Office", u"5550100");
    Pump(kMissedCallDelayMs);
    CMissedCallPageData* call = MissedCallPage(0);
    ASSERT_NE(call, nullptr);
    ASSERT_FALSE(call->IsSummary());
    // MissedCallPage below replaces page_. This reference keeps the old page alive, so the address
    // comparison cannot match a new page at a reused address, and the page can still be acted on
    // afterwards.
    const platform::RefPtr<CPage> held = page_;
    platform::SetMakeCallResult(c.result);
    TakeRequests();
    EXPECT_EQ(call->DoAction(PageAction::kTalk), c.expected);
    Pump();
    EXPECT_EQ(MissedCallCount(), c.cleared ? 0u : 1u);
    // Compares identity, not content: an uncleared call must keep the very same page object at
    // index 0.
    EXPECT_EQ(MissedCallPage(0) == call, !c.cleared);
    if (!c.cleared) {
      // Clear by hand for the next case.
      platform::SetMakeCallResult(platform::kCallPlaced);
      // Works on the page that stayed; with the call now placed, the count goes from 1 to 0.
      ASSERT_EQ(call->DoAction(PageAction::kTalk), S_OK);
      Pump();
    }
  }
}

// Merged in Quartz, selecting a one-call page calls back only a caller whose number is known; a withheld
// caller's page opens the call history as a summary does.
TEST_F(PhonePagesTest, QuartzSelectCallsBackOnlyAKnownNumber) {
  // Replaces the Slate style from SetUp, and does so before the model is created.
  UseStyle(u"Quartz");
  StartModel();
  // The caller has a name but no number, which is what HasNumber must report as false below.
  LogMissedCall(u"Office", u"");
  Pump(kMissedCallDelayMs);
  CMissedCallPageData* call = MissedCallPage(0);
  ASSERT_NE(call, nullptr);
  ASSERT_FALSE(call->HasNumber());
  TakeRequests();
  EXPECT_EQ(call->DoAction(PageAction::kSelect), S_OK);
  const std::vector<platform::PhoneRequest> requests = TakeRequests();
  // Exactly one request, addressed to the phone application, shows that no call was placed
  // alongside it.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, u"phone-application");
  EXPECT_EQ(requests[0].arguments, u"1");
}

// The watcher's own decrement is passed over once; when it lands on the summary (or on none), the mark
// must not linger and swallow the page of the next real missed call.
TEST_F(PhonePagesTest, OwnDecrementThatEndsOnTheSummaryLeavesTheNextCallItsPage) {
  StartModel();
  // Three calls leave room for two steps down: the watcher's own from 3 to 2, which still shows
  // the summary, and an outside one from 2 to 1, which calls for a single-call page.
  for (int call = 0; call < 3; ++call) {
    LogMissedCall(u"Office", u"5550100");
  }
  Pump(kMissedCallDelayMs);
  ASSERT_TRUE(SummaryAt(0));
  // Lowers the count through the watcher itself, which sets the mark this test is about.
  model_->PhoneWatcher()->DecrementMissedCallCount();
  Pump();
  ASSERT_EQ(MissedCallCount(), 2u);
  ASSERT_TRUE(SummaryAt(0));

  // Written straight to the registry, so the watcher sees a change that is not its own. If the
  // mark from the first decrement were still set, this change would be passed over and the summary
  // would stay.
  SetDword(HKEY_CURRENT_USER, platform::kPhoneStateKey, platform::kMissedCallCountValue, 1);
  Pump(kMissedCallDelayMs);
  CMissedCallPageData* call = MissedCallPage(0);
  ASSERT_NE(call, nullptr);
  EXPECT_FALSE(call->IsSummary());
  // All three logged calls carry this name, so the check holds whichever entry supplies the page.
  EXPECT_EQ(call->GetText1(), u"Office");
}

// A caller the contacts know shows the contact's picture, unless contact pictures are turned off.
TEST_F(PhonePagesTest, KnownCallerShowsTheContactsPictureUnlessTurnedOff) {
  const std::vector<platform::BYTE> picture = platform::EncodePicture("png", 40, 60, false);
  // The file name matches the path given to the contact below.
  Put(data_, "Office.png", std::string(picture.begin(), picture.end()));
  platform::CEOID oid = 0;
  ASSERT_EQ(platform::AddContact({0, u"Office", u"5550100", u"\\Office.png"}, &oid), S_OK);
  for (const bool turned_off : {false, true}) {
    SCOPED_TRACE(turned_off);
    // The flag is stored as 0 in the first run and 1 in the second, before the model for that run
    // is created.
    SetDword(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey, kDisableNonFavContactPictureValue, turned_off);
    StartModel();
    LogMissedCall(u"Office", u"5550100");
    Pump(kMissedCallDelayMs);
    CMissedCallPageData* call = MissedCallPage(0);
    ASSERT_NE(call, nullptr);
    // Expected in both runs: the setting affects the picture only, not whether the caller is
    // matched to a contact.
    EXPECT_NE(call->Contact(), nullptr);
    ImageRef image;
    ASSERT_EQ(call->GetPicture(&image), S_OK);
    if (turned_off) {
      EXPECT_EQ(image.kind, ImageKind::kModuleResource);
    } else {
      EXPECT_EQ(image.kind, ImageKind::kBitmap);
      EXPECT_TRUE(image.bitmap);
    }
    // Calling back clears the missed call, so the second run starts from a count of 0 and again
    // gets a single-call page.
    ASSERT_EQ(call->DoAction(PageAction::kTalk), S_OK);
    Pump();
    // Ends this run's model so that StartModel can build a new one under the other setting;
    // TearDown then finds model_ empty.
    ASSERT_EQ(model_->Uninitialize(), S_OK);
    model_.Reset();
  }
}

TEST_F(PhonePagesTest, VoicemailCountNotToldShowsAStar) {
  StartModel();
  // All bits set stands for a count that is not told, so the page must show a star instead of a
  // number.
  SetDword(HKEY_CURRENT_USER, kVoicemailTotalKey, kVoicemailCountValue, 0xFFFFFFFF);
  Pump();
  const int pages = PageCount();
  platform::RefPtr<CPage> voicemail;
  // The page is searched for by kind, since its position among the others is not part of what is
  // tested.
  for (int i = 0; i < pages; ++i) {
    if (KindOf(*PageAt(i)) == NotificationPageKind::PAGE_KIND_VOICEMAIL) {
      voicemail = PageAt(i);
    }
  }
  ASSERT_TRUE(voicemail);
  EXPECT_EQ(voicemail->GetString(PropertyId::kCountText), u"*");
  EXPECT_EQ(voicemail->GetText1(), String(kVoicemailNotTold));
  // The loop keeps the last match, so this makes sure there was only one.
  EXPECT_EQ(model_->CountPagesOfKind(NotificationPageKind::PAGE_KIND_VOICEMAIL, {}, NotificationItemType::ITEM_ANY),
            1u);
}

// Apart from the message centre, a voicemail call that did not go out leaves the page for another try;
// one that went out takes the page away.
TEST_F(PhonePagesTest, VoicemailPageStaysUntilTheCallGoesOut) {
  // Must be in place before StartModel, so that the model starts with voicemail kept apart from
  // the message centre.
  SetDword(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey, kMergedMessageCenterValue, 0);
  StartModel();
  SetDword(HKEY_CURRENT_USER, kVoicemailTotalKey, kVoicemailCountValue, 2);
  Pump();
  // Asks the model anew at each use, so the same check serves before the call, after the failure
  // and after the success.
  const auto voicemail_pages = [this] {
    return model_->CountPagesOfKind(NotificationPageKind::PAGE_KIND_VOICEMAIL, {}, NotificationItemType::ITEM_ANY);
  };
  ASSERT_EQ(voicemail_pages(), 1u);
  // This reference keeps the page object usable even after the model has dropped it from its
  // pages.
  platform::RefPtr<CPage> voicemail;
  for (int i = 0; i < PageCount(); ++i) {
    if (KindOf(*PageAt(i)) == NotificationPageKind::PAGE_KIND_VOICEMAIL) {
      voicemail = PageAt(i);
    }
  }
  ASSERT_TRUE(voicemail);
  TakeRequests();
  platform::SetVoicemailCallResult(platform::E_FAIL);
  EXPECT_EQ(voicemail->DoAction(PageAction::kSelect), platform::E_FAIL);
  Pump();
  // A failed voicemail call leaves no entry in the record, so the single request found later
  // belongs to the second try.
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(voicemail_pages(), 1u) << "the page stays for another try";

  platform::SetVoicemailCallResult(S_OK);
  // Selects the same page object again, which shows that the failed try left it working.
  EXPECT_EQ(voicemail->DoAction(PageAction::kSelect), S_OK);
  Pump();
  const std::vector<platform::PhoneRequest> requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, u"voicemail-call");
  EXPECT_EQ(voicemail_pages(), 0u);
}

}  // namespace
}  // namespace home
