// The calendar model on the real event manager and contacts and calendar store, with the device's
// strings; the test plays the shell that publishes the list of candidate appointments.

#include "home/plugins/appointments/appointments_model.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/events/event_manager.h"
#include "home/host/util/settings_keys.h"
#include "include/home/ref_counted_object.h"
#include "platform/clock/control.h"
#include "platform/messaging/control.h"
#include "platform/pim/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;
using platform::S_OK;

// Gives Initialize the timer sink it takes. Its notices are dropped because the tests move the
// clock themselves and read the model directly.
class IgnoringOwner final : public RefCountedObject<ITimerSink> {
 public:
  void OnTimer(TimerId /*id*/, TimerArgument /*argument*/) override {}
};

// Picture ids run from 3000 to 3999.
constexpr std::size_t kFirstPictureId = 3000;
constexpr std::size_t kPictureIds = 1000;

// Widens character by character, which is correct for ASCII only.
std::u16string Utf16(std::string_view ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// 2024-03-10 plus `day_offset` days at hh:mm, local time (the bias is 0).
platform::DATE At(int hour, int minute, int day_offset = 0) {
  // The offset is added to the day without a carry into the next month, so it has to keep the day
  // within March. At(8, 0, 1) is 08:00 on the 11th.
  platform::SYSTEMTIME time{};
  time.wYear = 2024;
  time.wMonth = 3;
  time.wDay = static_cast<platform::WORD>(10 + day_offset);
  time.wHour = static_cast<platform::WORD>(hour);
  time.wMinute = static_cast<platform::WORD>(minute);
  platform::DATE date = 0;
  EXPECT_TRUE(platform::SystemTimeToVariantTime(time, &date));
  return date;
}

// Sets up registry, appointments and clock for a model that a test starts itself, once its data is
// in place. The helpers write the store and the published list on one side and read pages back on
// the other.
class AppointmentsModelTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    platform::CloseRegistryStore();
    platform::CloseMessageStores();
    platform::ClosePimStore();
    platform::SelectManualClock();
    LayBuiltSystemFiles("Windows");
    platform::SetTimeZoneBias(0);
    platform::SYSTEMTIME now{};
    now.wYear = 2024;
    now.wMonth = 3;
    now.wDay = 10;
    now.wHour = 9;
    // Every test starts at 09:00 on 10 March 2024. This decides which appointments are already
    // over and which day is called today.
    ASSERT_TRUE(platform::SetWallTime(now));
    // Fixed formats keep the expected texts independent of the locale. The time format has
    // seconds, yet the pages show only hours and minutes.
    SetString(HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", u"HH:mm:ss");
    SetString(HKEY_LOCAL_MACHINE, u"nls\\overrides", u"SSDte", u"dd.MM.yyyy");
    // Each picture key gets its own resource id as its value, which the picture checks compare
    // later.
    const std::u16string images = std::u16string(kSettingsKey) + u"\\" + kCalendarName + u"\\Images";
    for (const char16_t* key : {u"pzCalendar_allday_free", u"pzCalendar_appt_busy", u"pzCalendar_appt_busy_conflict",
                                u"pzCalendar_appt_tentative_conflict"}) {
      SetString(HKEY_LOCAL_MACHINE, images, key, PictureOf(key));
    }
    // The plug-in's key as the configuration import writes it: its pages show its icon.
    SetString(HKEY_LOCAL_MACHINE, std::u16string(kSettingsKey) + u"\\" + kCalendarName, u"ICONPATHS", u"2210;2211");
    platform::SetLaunchObserver([this](const platform::LaunchRecord& launch) { launches_.push_back(launch); });
    // The model is initialised with this event manager, so the manager has to be created before
    // Start.
    ASSERT_EQ(events_->Create(platform::HWND()), S_OK);
  }

  void TearDown() override {
    // The model may be missing here, since a test can release it itself or setup can stop early.
    // It is uninitialised before the event manager it was given shuts down.
    if (model_) {
      static_cast<void>(model_->Uninitialize());
      model_.Reset();
    }
    events_->Shutdown();
    platform::SetLaunchObserver({});
    platform::CloseRegistryStore();
    DeviceFixture::TearDown();
  }

  // A distinct resource id a picture key, so that a test can tell which key a page chose.
  static std::u16string PictureOf(std::u16string_view key) {
    // The id is 3000 plus the hash modulo 1000. The same key gives the same id throughout a run,
    // so the value written in SetUp can be computed again in a check. Keys compared with each
    // other need different remainders.
    return Utf16(std::to_string(kFirstPictureId + std::hash<std::u16string_view>{}(key) % kPictureIds));
  }

  static void SetString(platform::HKEY root, std::u16string_view key, std::u16string_view name,
                        std::u16string_view value) {
    ASSERT_EQ(platform::RegistrySetString(root, key, name, value), S_OK);
  }

  // Only stores the appointment and returns its id. The model takes its candidates from the
  // published list, so a test also has to pass the id to List.
  static platform::CEOID Add(std::u16string_view subject, platform::DATE start, platform::DATE end,
                             long busy = platform::kBusyStatusBusy, std::u16string_view location = {},
                             bool all_day = false) {
    platform::pim::AppointmentRecord record;
    record.subject = subject;
    record.location = location;
    record.start = start;
    record.end = end;
    record.all_day = all_day;
    record.busy_status = busy;
    platform::CEOID oid = 0;
    EXPECT_EQ(platform::AddAppointment(record, &oid), S_OK);
    return oid;
  }

  // As the shell publishes it: "Count" and the ids, which may disagree.
  static void List(const std::vector<platform::CEOID>& ids, platform::DWORD count) {
    ASSERT_EQ(platform::RegistrySetDWORD(HKEY_CURRENT_USER, kAppointmentListKey, kAppointmentCountValue, count), S_OK);
    platform::HKEY key;
    // Opens the key that the count has just created; the ids need the raw call because they are
    // binary data.
    ASSERT_EQ(platform::RegCreateKeyEx(HKEY_CURRENT_USER, kAppointmentListKey, 0, 0, &key, nullptr),
              platform::ERROR_SUCCESS);
    const auto* bytes = reinterpret_cast<const platform::BYTE*>(ids.data());
    // The ids lie one after another without a header, so the size is their number times the size
    // of one id. An empty list writes a value of zero bytes.
    ASSERT_EQ(platform::RegSetValueEx(key, kAppointmentIdsValue, platform::REG_BINARY,
                                      std::span(bytes, ids.size() * sizeof(platform::CEOID))),
              platform::ERROR_SUCCESS);
    platform::RegCloseKey(key);
  }

  // Replaces the model without uninitialising an earlier one, so a test that starts twice has to
  // do that first.
  void Start() {
    model_ = CAppointments::Create();
    ASSERT_EQ(model_->Initialize(events_.Get(), owner_.Get()), S_OK);
  }

  platform::RefPtr<CPage> Page(int index) {
    platform::RefPtr<CPage> page;
    EXPECT_EQ(model_->GetPage(index, PositionMode::kAbsolute, &page), S_OK);
    return page;
  }

  std::vector<std::u16string> Subjects() {
    // The count includes the closing "New appointment" page, which is why that text ends each
    // expected list.
    const int count = model_->GetCount(CountKind::kPages);
    std::vector<std::u16string> subjects;
    subjects.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
      subjects.emplace_back(Page(index)->GetText1());
    }
    return subjects;
  }

  std::u16string Picture(int index) {
    const platform::RefPtr<CPage> page = Page(index);
    ImageRef image;
    // The picture has to resolve to an image, but the image does not tell which key was chosen.
    // The property text holds the resource id, and that is what is returned.
    EXPECT_EQ(page->GetPicture(&image), S_OK);
    return std::u16string(page->GetString(PropertyId::kPicture));
  }

  // Members are destroyed in reverse order, so the model goes before the owner and the event
  // manager it was initialised with.
  platform::RefPtr<CEventManager> events_ = CEventManager::New();
  platform::RefPtr<IgnoringOwner> owner_ = platform::MakeRef<IgnoringOwner>();
  platform::RefPtr<CAppointments> model_;
  std::vector<platform::LaunchRecord> launches_;
};

TEST_F(AppointmentsModelTest, ShowsTodayAndTomorrowSortedWithConflictsMarked) {
  // A and B overlap from 10:30 to 11:00, so both get a conflict picture. The all-day C covers the
  // same hours but neither gets a conflict mark nor counts as one for D. E ended at 08:30, before
  // the current time of 09:00, and is left out.
  const platform::CEOID a = Add(u"A", At(10, 0), At(11, 0), platform::kBusyStatusBusy, u"Room 1");
  const platform::CEOID b = Add(u"B", At(10, 30), At(12, 0), platform::kBusyStatusTentative);
  const platform::CEOID c = Add(u"C", At(0, 0), At(0, 0, 1), platform::kBusyStatusFree, {}, true);
  const platform::CEOID d = Add(u"D", At(8, 0, 1), At(9, 0, 1));
  const platform::CEOID e = Add(u"E", At(7, 0), At(8, 30));
  List({a, b, c, d, e}, 5);
  // Written before Start so that the condensed row already finds A when it is read.
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_CURRENT_USER, u"System\\State\\Appointments", u"HomeScreen", a), S_OK);
  Start();

  // The list was published as A, B, C, D, E. The pages put the all-day entry first, then follow
  // the start times across both days.
  EXPECT_EQ(Subjects(), (std::vector<std::u16string>{u"C", u"A", u"B", u"D", u"New appointment"}));
  EXPECT_EQ(Picture(0), PictureOf(u"pzCalendar_allday_free"));
  EXPECT_EQ(Picture(1), PictureOf(u"pzCalendar_appt_busy_conflict"));
  EXPECT_EQ(Picture(2), PictureOf(u"pzCalendar_appt_tentative_conflict"));
  EXPECT_EQ(Picture(3), PictureOf(u"pzCalendar_appt_busy"));
  EXPECT_EQ(Page(1)->GetText2(), u"10:00-11:00 (Room 1)");
  EXPECT_EQ(Page(1)->GetTitle(), u"Today, 10.03.2024");
  EXPECT_EQ(Page(3)->GetTitle(), u"Tomorrow, 11.03.2024");
  EXPECT_EQ(Page(3)->GetString(kAppointmentLine), u"Tomorrow, 08:00");
  EXPECT_EQ(Page(0)->GetText2(), u"All day");

  // The row names the appointment "HomeScreen" names.
  platform::RefPtr<CPage> row;
  ASSERT_EQ(model_->GetItem(ViewKind::kCondensed, 0, PositionMode::kAbsolute, &row), S_OK);
  EXPECT_EQ(row->GetString(PropertyId::kText1), u"A");
  EXPECT_EQ(row->GetString(PropertyId::kText2), u"10:00 (Room 1)");
  // The condensed row is item 0 of its own view, but activation leads to A's place among the
  // pages, which is 1 behind the all-day C.
  EXPECT_EQ(model_->ActivationIndex(), 1);

  // Select on the last page creates an appointment; on an appointment it opens that day's entry.
  ASSERT_EQ(Page(4)->DoAction(PageAction::kSelect), S_OK);
  ASSERT_EQ(Page(1)->DoAction(PageAction::kSelect), S_OK);
  ASSERT_EQ(Page(1)->DoAction(PageAction::kSoftKey2), S_OK);
  // A fatal check, because the lines below index the list. The records stand in the order of the
  // three actions above.
  ASSERT_EQ(launches_.size(), 3U);
  EXPECT_EQ(launches_[0].target, u":MSCALENDAR");
  EXPECT_EQ(launches_[0].arguments, u"-new");
  std::array<char, 16> hex{};
  // The format writes the 0x prefix itself. A 32-bit id needs at most 10 characters and the
  // terminator, so 16 places are enough.
  std::snprintf(hex.data(), hex.size(), "%#x", a);
  EXPECT_EQ(launches_[1].arguments, u"-d20240310 -o" + Utf16(hex.data()) + u" -appointment");
  // The second soft key passes neither a date nor an id, although it was used on an appointment's
  // page.
  EXPECT_EQ(launches_[2].arguments, u"-va");
}

}  // namespace
}  // namespace home

namespace home {
namespace {

TEST_F(AppointmentsModelTest, ReadsNoMoreIdsThanTheListHolds) {
  const platform::CEOID first = Add(u"First", At(10, 0), At(11, 0));
  const platform::CEOID second = Add(u"Second", At(12, 0), At(13, 0));
  struct Case {
    std::vector<platform::CEOID> ids;
    platform::DWORD count;
    std::vector<std::u16string> subjects;
  };
  // The number of ids read is the smaller of "Count" and the ids present: 50 with two ids gives
  // two, and 1 with two ids gives one. With no ids a "No appointments" page takes their place,
  // whatever the count says.
  const Case cases[] = {
      {{first, second}, 50, {u"First", u"Second", u"New appointment"}},  // "Count" beyond the ids
      {{first, second}, 1, {u"First", u"New appointment"}},
      {{}, 3, {u"No appointments", u"New appointment"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.count);
    List(test.ids, test.count);
    Start();
    EXPECT_EQ(Subjects(), test.subjects);
    // The model is started anew for each case, and the old one has to be uninitialised before it
    // is released.
    ASSERT_EQ(model_->Uninitialize(), S_OK);
    model_.Reset();
  }
  // An empty calendar still names its first page in the row.
  List({}, 0);
  Start();
  platform::RefPtr<CPage> row;
  ASSERT_EQ(model_->GetItem(ViewKind::kCondensed, 0, PositionMode::kAbsolute, &row), S_OK);
  EXPECT_EQ(row->GetString(PropertyId::kText1), u"No appointments");
  // With no appointment to show, the second text gives the two days the model covers, today and
  // tomorrow.
  EXPECT_EQ(row->GetString(PropertyId::kText2), u"10.03.2024 - 11.03.2024");
}

TEST_F(AppointmentsModelTest, AStoreChangeMovesThePageAndKeepsItCurrent) {
  platform::pim::AppointmentRecord moved;
  moved.subject = u"Moved";
  moved.start = At(10, 0);
  moved.end = At(11, 0);
  // The new id is stored in the record itself, so the later change addresses the same appointment.
  ASSERT_EQ(platform::AddAppointment(moved, &moved.oid), S_OK);
  const platform::CEOID later = Add(u"Later", At(12, 0), At(13, 0));
  List({moved.oid, later}, 2);
  Start();
  ASSERT_EQ(model_->SetCurrentPage(0, PositionMode::kAbsolute), S_OK);

  // The move from 10:00 to 14:00 passes "Later" at 12:00, so the page goes from index 0 to 1. The
  // current index has to follow the appointment, not stay at the old place.
  moved.start = At(14, 0);
  moved.end = At(15, 0);
  ASSERT_EQ(platform::ChangeAppointment(moved), S_OK);
  // No time needs to pass: a step of 0 is enough for the change to reach the model.
  platform::AdvanceClock(0);
  EXPECT_EQ(Subjects(), (std::vector<std::u16string>{u"Later", u"Moved", u"New appointment"}));
  EXPECT_EQ(model_->GetCurrentIndex(), 1);
}

TEST_F(AppointmentsModelTest, ChangesDuringSynchronisationBringOneRebuildAfterIt) {
  constexpr char16_t kActiveSyncKey[] = u"System\\State\\ActiveSync";
  // Set before Start, so the model begins in the middle of a synchronisation. It still has to
  // build its first pages.
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, kActiveSyncKey, u"Synchronizing", 1), S_OK);
  platform::pim::AppointmentRecord changed;
  changed.subject = u"Before";
  changed.start = At(10, 0);
  changed.end = At(11, 0);
  ASSERT_EQ(platform::AddAppointment(changed, &changed.oid), S_OK);
  List({changed.oid}, 1);
  Start();  // subscribes although a synchronisation runs
  EXPECT_EQ(Subjects(), (std::vector<std::u16string>{u"Before", u"New appointment"}));

  changed.subject = u"After";
  ASSERT_EQ(platform::ChangeAppointment(changed), S_OK);
  platform::AdvanceClock(0);
  // The same step of 0 that brings a change through in the test above has no effect while the flag
  // is 1, so the old subject stays.
  EXPECT_EQ(Subjects(), (std::vector<std::u16string>{u"Before", u"New appointment"}));

  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, kActiveSyncKey, u"Synchronizing", 0), S_OK);
  // The store is not changed again after the flag drops. The new subject can only come from the
  // change held back earlier, and it has to appear within this step of 600.
  platform::AdvanceClock(600);
  EXPECT_EQ(Subjects(), (std::vector<std::u16string>{u"After", u"New appointment"}));
}

}  // namespace
}  // namespace home
