/*
 * Tests how a repeating appointment is laid out in time, first with the pure functions on a record
 * and then through the stored object and its pattern. The records come from Standup, a half-hour
 * meeting at 9:00 starting on a Sunday, with the pattern and last day chosen by the test. The last
 * test sets up COM and the store itself, as there is no fixture here.
 */
#include "platform/pim/recurrence.h"

#include <gtest/gtest.h>

#include "platform/base/com.h"
#include "platform/base/ref_ptr.h"
#include "platform/pim/control.h"
#include "platform/pim/pim.h"

namespace platform::testing {
namespace {

// Sunday 2024-03-10 as variant time.
constexpr DATE kSunday = 45361.0;
constexpr DATE kHour = 1.0 / 24;
constexpr DATE kWeek = 7.0;

pim::AppointmentRecord Standup(pim::Recurrence recurrence, DATE until) {
  pim::AppointmentRecord standup;
  standup.oid = 7;
  standup.subject = u"Standup";
  standup.start = kSunday + 9 * kHour;
  standup.end = kSunday + 9.5 * kHour;
  standup.recurrence = recurrence;
  // Zero stands for no end; otherwise it is a day on which an occurrence may still fall.
  standup.recurrence_until = until;
  return standup;
}

TEST(Recurrence, OccursOnTheDaysOfItsPatternWhateverTheTimeAsked) {
  struct Case {
    pim::Recurrence recurrence;
    DATE until;
    DATE asked;
    bool occurs;
  };
  // Only the day of the time asked matters. With the end at day 3, 3.99 is late on that last day
  // and still counts, while 4 is past it. The weekly case ending on day 10 has occurrences on days
  // 0 and 7; day 14 is too late.
  const Case cases[] = {
      {pim::Recurrence::kDaily, 0, kSunday + 23 * kHour, true},  // its own first day, asked late
      {pim::Recurrence::kDaily, 0, kSunday - 1, false},          // the day before the first
      {pim::Recurrence::kDaily, 0, kSunday + 400.2, true},       // no end
      {pim::Recurrence::kDaily, kSunday + 3, kSunday + 3.99, true},
      {pim::Recurrence::kDaily, kSunday + 3, kSunday + 4, false},
      {pim::Recurrence::kWeekly, 0, kSunday + kWeek, true},
      {pim::Recurrence::kWeekly, 0, kSunday + 1, false},
      {pim::Recurrence::kWeekly, kSunday + kWeek + 3, kSunday + 2 * kWeek, false},
      {pim::Recurrence::kNone, 0, kSunday, false},
  };
  for (const Case& item : cases) {
    const auto occurrence = pim::OccurrenceOn(Standup(item.recurrence, item.until), item.asked);
    EXPECT_EQ(occurrence.has_value(), item.occurs) << "asked " << item.asked;
    if (occurrence) {
      // The cast drops the time of day: 400.2 days after Sunday becomes day 45761, so the
      // occurrence starts at 45761.375.
      const DATE day = static_cast<DATE>(static_cast<long>(item.asked));
      EXPECT_DOUBLE_EQ(occurrence->start, day + 9 * kHour);
      EXPECT_DOUBLE_EQ(occurrence->end, day + 9.5 * kHour);
      // An occurrence is a single appointment and must not repeat in turn.
      EXPECT_EQ(occurrence->recurrence, pim::Recurrence::kNone);
    }
  }
}

TEST(Recurrence, PatternSpansFromTheFirstStartToTheLastEnd) {
  EXPECT_DOUBLE_EQ(pim::PatternEnd(Standup(pim::Recurrence::kDaily, 0)), pim::kLastRepresentableDay);
  // The end is that of the last occurrence, not the start of the last day: day 3 at 9:30.
  EXPECT_DOUBLE_EQ(pim::PatternEnd(Standup(pim::Recurrence::kDaily, kSunday + 3)), kSunday + 3 + 9.5 * kHour);
  // The last weekly occurrence before the end day is a week in.
  EXPECT_DOUBLE_EQ(pim::PatternEnd(Standup(pim::Recurrence::kWeekly, kSunday + 12)), kSunday + kWeek + 9.5 * kHour);
  EXPECT_DOUBLE_EQ(pim::PatternStart(Standup(pim::Recurrence::kWeekly, 0)), kSunday + 9 * kHour);
}

TEST(Recurrence, StoredRecurringAppointmentGivesItsOccurrencesThroughThePattern) {
  ClosePimStore();
  ASSERT_TRUE(Succeeded(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
  RefPtr<IPOutlookApp2> app;
  ASSERT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IPOutlookApp2::kIid, app.PutVoid()),
            S_OK);
  CEOID oid = 0;
  ASSERT_EQ(AddAppointment(Standup(pim::Recurrence::kWeekly, 0), &oid), S_OK);
  RefPtr<IItem> item;
  ASSERT_EQ(app->GetItemFromOid(oid, item.Put()), S_OK);
  RefPtr<IAppointment> master;
  ASSERT_EQ(item.As(&master), S_OK);
  VARIANT_BOOL recurring = VARIANT_FALSE;
  ASSERT_EQ(master->get_IsRecurring(&recurring), S_OK);
  EXPECT_EQ(recurring, VARIANT_TRUE);
  RefPtr<IRecurrencePattern> pattern;
  ASSERT_EQ(master->GetRecurrencePattern(pattern.Put()), S_OK);

  RefPtr<IAppointment> occurrence;
  // 0.75 is 18:00, long after the meeting is over, yet it names the day and so finds the
  // occurrence.
  ASSERT_EQ(pattern->GetOccurrence(kSunday + kWeek + 0.75, occurrence.Put()), S_OK);
  DATE start = 0;
  long occurrence_oid = 0;
  ASSERT_EQ(occurrence->get_Start(&start), S_OK);
  ASSERT_EQ(occurrence->get_Oid(&occurrence_oid), S_OK);
  EXPECT_DOUBLE_EQ(start, kSunday + kWeek + 9 * kHour);
  // Occurrences have no id of their own; they carry that of the stored appointment.
  EXPECT_EQ(occurrence_oid, static_cast<long>(oid));
  RefPtr<IAppointment> none;
  // The Monday after the first occurrence is not a day of the weekly pattern.
  EXPECT_EQ(pattern->GetOccurrence(kSunday + 1, none.Put()), PimNotFound());
  EXPECT_FALSE(none);

  app = nullptr;
  CoUninitialize();
  ClosePimStore();
}

}  // namespace
}  // namespace platform::testing
