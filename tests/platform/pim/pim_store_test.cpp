/*
 * Exercises the store of appointments and contacts from both sides: the control functions change
 * it, and the application object reads it and tells a window about changes. Messages posted to the
 * logged-on window are dispatched by Received into RecordingProcedure, which appends them to the
 * list in Delivered, and Received then takes that list away. The fixture closes the store before
 * and after each test, so items do not carry over. Other tests cover reopening a store from its
 * folder and the calls it refuses.
 */
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/com.h"
#include "platform/base/ref_ptr.h"
#include "platform/pim/control.h"
#include "platform/pim/pim.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"

namespace platform::testing {
namespace {

using Posts = std::vector<std::tuple<UINT, WPARAM, LPARAM>>;

// Shared by the window procedure, which has no access to the fixture, and by Received, which
// empties it.
Posts& Delivered() {
  static Posts delivered;
  return delivered;
}

LRESULT RecordingProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Only messages from WM_USER on are recorded. The rest must reach the default handling, as
  // window creation itself sends messages that need its answer.
  if (message >= WM_USER) {
    Delivered().emplace_back(message, wparam, lparam);
    return 0;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

// 2024-03-10 as variant time.
constexpr DATE kTenthOfMarch = 45361.0;
// Variant time counts in days, so an hour is 1/24 and 10:00 on that day is 45361 + 10/24.
constexpr DATE kHour = 1.0 / 24;

pim::AppointmentRecord Meeting() {
  pim::AppointmentRecord meeting;
  meeting.subject = u"Review";
  meeting.location = u"Room 1";
  meeting.start = kTenthOfMarch + 10 * kHour;
  meeting.end = kTenthOfMarch + 11 * kHour;
  meeting.busy_status = kBusyStatusTentative;
  return meeting;
}

class PimStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ClosePimStore();
    ASSERT_TRUE(Succeeded(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    // A class name can be registered only once, while SetUp runs for every test; the static keeps
    // the first result for the later ones.
    static const ATOM registered = RegisterClass({0, &RecordingProcedure, HINSTANCE(), u"PimStoreTest"});
    ASSERT_NE(registered, 0);
    window_ = CreateWindowEx(0, u"PimStoreTest", u"", 0, 0, 0, 0, 0, HWND(), HINSTANCE(), nullptr);
    ASSERT_TRUE(window_);
    ASSERT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IPOutlookApp2::kIid, app_.PutVoid()),
              S_OK);
  }
  void TearDown() override {
    // Drains the queue while the window still exists, so that messages a test left unread do not
    // show up in the next one.
    Received();
    app_ = nullptr;
    DestroyWindow(window_);
    CoUninitialize();
    ClosePimStore();
  }

  static Posts Received() {
    MSG message;
    // Must run on the thread that created the window, since a thread sees only its own queue.
    // Returns at once when nothing is waiting.
    while (PeekMessage(&message, PM_REMOVE)) {
      DispatchMessage(message);
    }
    Posts received;
    // The swap leaves the shared list empty, so each call gives just the messages since the one
    // before.
    received.swap(Delivered());
    return received;
  }

  // The switch is a property of the folder, so the folder is asked for its IItem side and written
  // through that. Flags replace the earlier setting.
  HRESULT SetNotifications(DWORD folder_id, DWORD flags) {
    RefPtr<IFolder> folder;
    RETURN_IF_FAILED(app_->GetDefaultFolder(folder_id, folder.Put()));
    RefPtr<IItem> settings;
    RETURN_IF_FAILED(folder.As(&settings));
    CEPROPVAL value;
    value.propid = kPimFolderNotifications;
    value.integer = flags;
    return settings->SetProps(std::span(&value, 1));
  }

  // Null when the id is unknown or the item is not an appointment.
  RefPtr<IAppointment> Lookup(CEOID oid) {
    RefPtr<IItem> item;
    RefPtr<IAppointment> appointment;
    if (Succeeded(app_->GetItemFromOid(oid, item.Put()))) {
      static_cast<void>(item.As(&appointment));
    }
    return appointment;
  }

  HWND window_;
  RefPtr<IPOutlookApp2> app_;
};

TEST_F(PimStore, PostsItemMessagesOfTheFoldersSwitchedOnToTheLoggedOnWindow) {
  ASSERT_EQ(app_->Logon(window_), S_OK);
  ASSERT_EQ(SetNotifications(kPimFolderCalendar, kPimNotifyDeviceChanges | kPimNotifySyncChanges), S_OK);
  CEOID oid = 0;
  ASSERT_EQ(AddAppointment(Meeting(), &oid), S_OK);
  CEOID contact = 0;
  // The contacts folder is not switched on, so this item must be missing from the messages
  // expected below.
  ASSERT_EQ(AddContact({0, u"Desk", u"555123", u""}, &contact), S_OK);
  pim::AppointmentRecord moved = Meeting();
  moved.oid = oid;
  moved.start += kHour;
  moved.end += kHour;
  ASSERT_EQ(ChangeAppointment(moved), S_OK);
  ASSERT_EQ(DeletePimItem(oid), S_OK);
  const LPARAM calendar = kPimFolderCalendar;
  EXPECT_EQ(
      Received(),
      (Posts{{kPimItemCreated, oid, calendar}, {kPimItemChanged, oid, calendar}, {kPimItemDeleted, oid, calendar}}));

  // Tries the two ways to silence together: first the folder is switched off with the window
  // logged on, then the folder is on but the window logged off. Neither addition may post.
  ASSERT_EQ(SetNotifications(kPimFolderCalendar, kPimNotifyNone), S_OK);
  ASSERT_EQ(AddAppointment(Meeting(), &oid), S_OK);
  ASSERT_EQ(SetNotifications(kPimFolderCalendar, kPimNotifyDeviceChanges), S_OK);
  ASSERT_EQ(app_->Logoff(), S_OK);
  ASSERT_EQ(AddAppointment(Meeting(), &oid), S_OK);
  EXPECT_TRUE(Received().empty());
  EXPECT_EQ(app_->Logoff(), S_FALSE);
}

TEST_F(PimStore, ReadsAppointmentsAsStoredAlsoAfterTheSessionEnds) {
  CEOID oid = 0;
  ASSERT_EQ(AddAppointment(Meeting(), &oid), S_OK);
  RefPtr<IAppointment> appointment = Lookup(oid);
  ASSERT_TRUE(appointment);
  // The session is released and the item deleted before anything is read, so the getters below
  // must work from what the appointment object itself holds.
  app_ = nullptr;
  ASSERT_EQ(DeletePimItem(oid), S_OK);

  std::u16string subject;
  std::u16string location;
  DATE start = 0;
  DATE end = 0;
  long status = 0;
  long read_oid = 0;
  // Starts as true so that the false expected later can only come from the getter.
  VARIANT_BOOL all_day = VARIANT_TRUE;
  VARIANT_BOOL recurring = VARIANT_TRUE;
  ASSERT_EQ(appointment->get_Subject(&subject), S_OK);
  ASSERT_EQ(appointment->get_Location(&location), S_OK);
  ASSERT_EQ(appointment->get_Start(&start), S_OK);
  ASSERT_EQ(appointment->get_End(&end), S_OK);
  ASSERT_EQ(appointment->get_BusyStatus(&status), S_OK);
  ASSERT_EQ(appointment->get_Oid(&read_oid), S_OK);
  ASSERT_EQ(appointment->get_AllDayEvent(&all_day), S_OK);
  ASSERT_EQ(appointment->get_IsRecurring(&recurring), S_OK);
  EXPECT_EQ(subject, u"Review");
  EXPECT_EQ(location, u"Room 1");
  EXPECT_DOUBLE_EQ(start, Meeting().start);
  EXPECT_DOUBLE_EQ(end, Meeting().end);
  EXPECT_EQ(status, kBusyStatusTentative);
  EXPECT_EQ(read_oid, static_cast<long>(oid));
  EXPECT_EQ(all_day, VARIANT_FALSE);
  EXPECT_EQ(recurring, VARIANT_FALSE);
  RefPtr<IRecurrencePattern> pattern;
  EXPECT_EQ(appointment->GetRecurrencePattern(pattern.Put()), E_FAIL);
}

TEST_F(PimStore, KeepsItemsAndObjectIdsThroughARestart) {
  // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
  // literal.
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "pim-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(pattern.data());
  ASSERT_EQ(OpenPimStore(folder), S_OK);
  CEOID kept = 0;
  CEOID deleted = 0;
  ASSERT_EQ(AddAppointment(Meeting(), &kept), S_OK);
  ASSERT_EQ(AddContact({0, u"Desk", u"555123", u""}, &deleted), S_OK);
  ASSERT_EQ(DeletePimItem(deleted), S_OK);
  ClosePimStore();
  ASSERT_EQ(OpenPimStore(folder), S_OK);
  // The lookups below go through an application object created after the reopening.
  ASSERT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IPOutlookApp2::kIid, app_.PutVoid()),
            S_OK);

  EXPECT_TRUE(Lookup(kept));
  CEOID added = 0;
  ASSERT_EQ(AddContact({0, u"Office", u"555200", u""}, &added), S_OK);
  // The deleted contact had the highest id, so the surviving items alone would not show that it
  // was used. A new item must still get a higher one, lest an old id come to mean another item.
  EXPECT_GT(added, deleted);
  RefPtr<IItem> gone;
  EXPECT_EQ(app_->GetItemFromOid(deleted, gone.Put()), PimNotFound());
  app_ = nullptr;
  // The store is closed before its folder is removed from under it.
  ClosePimStore();
  std::filesystem::remove_all(folder);
}

// The control face may change the store from any thread; the message reaches the window's own thread.
TEST_F(PimStore, ChangesOfAnotherThreadArePostedToTheWindowsThread) {
  ASSERT_EQ(app_->Logon(window_), S_OK);
  ASSERT_EQ(SetNotifications(kPimFolderContacts, kPimNotifyDeviceChanges), S_OK);
  CEOID oid = 0;
  HRESULT added = E_FAIL;
  std::thread writer([&] { added = AddContact({0, u"Desk", u"555123", u""}, &oid); });
  // The join also makes the two captured variables ready to read here.
  writer.join();
  ASSERT_EQ(added, S_OK);
  EXPECT_EQ(Received(), (Posts{{kPimItemCreated, oid, static_cast<LPARAM>(kPimFolderContacts)}}));
}

TEST_F(PimStore, RefusesWhatItCannotDo) {
  RefPtr<IFolder> folder;
  EXPECT_EQ(app_->GetDefaultFolder(kPimFolderTasks + 1, folder.Put()), E_INVALIDARG);
  EXPECT_EQ(app_->Logon(HWND()), E_INVALIDARG);
  ASSERT_EQ(app_->Logon(window_), S_OK);
  // A second logon is refused while the first lasts, even for the same window.
  EXPECT_EQ(app_->Logon(window_), E_UNEXPECTED);

  ASSERT_EQ(app_->GetDefaultFolder(kPimFolderContacts, folder.Put()), S_OK);
  RefPtr<IItem> settings;
  ASSERT_EQ(folder.As(&settings), S_OK);
  CEPROPVAL other;
  other.propid = kContactDisplayName;
  // The same call that sets the notifications refuses a contact's property on a folder.
  EXPECT_EQ(settings->SetProps(std::span(&other, 1)), E_ACCESSDENIED);

  pim::AppointmentRecord backwards = Meeting();
  // Ends at 9:00 after starting at 10:00.
  backwards.end = backwards.start - kHour;
  pim::AppointmentRecord unknown_status = Meeting();
  unknown_status.busy_status = kBusyStatusOutOfOffice + 1;
  CEOID oid = 0;
  EXPECT_EQ(AddAppointment(backwards, &oid), E_INVALIDARG);
  EXPECT_EQ(AddAppointment(unknown_status, &oid), E_INVALIDARG);
  EXPECT_EQ(AddContact({0, u"", u"555", u""}, &oid), E_INVALIDARG);
  // All additions above were refused, so the store is empty and no item has this id.
  EXPECT_EQ(DeletePimItem(4242), PimNotFound());
  pim::AppointmentRecord missing = Meeting();
  missing.oid = 4242;
  EXPECT_EQ(ChangeAppointment(missing), PimNotFound());
}

}  // namespace
}  // namespace platform::testing
