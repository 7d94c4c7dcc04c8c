/*
 * Checks how changes to appointments reach the sinks subscribed to a folder, through a real event
 * manager and its window. Subscribing switches on notifications in the folder, a change in the
 * store becomes a message, and the next pump calls the folder's sinks in turn. Unsubscribing stops
 * the calls at once, but the sink's reference is given back by a later message. The folder's own
 * notification setting is read back to see that it follows the subscriptions.
 */
#include "home/host/events/pim_source.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/events/event_manager.h"
#include "include/home/ref_counted_object.h"
#include "platform/clock/control.h"
#include "platform/messaging/control.h"
#include "platform/pim/control.h"
#include "platform/registry/control.h"

namespace home {
namespace {

using platform::S_OK;

struct ItemMessage {
  PimSubscription subscription = 0;
  platform::UINT message = 0;
  platform::CEOID item = 0;
  platform::DWORD folder = 0;
  friend bool operator==(const ItemMessage&, const ItemMessage&) = default;
};

// Lives in the test; counts the references others hold on it.
class RecordingPimSink final : public IPimSink {
 public:
  platform::HRESULT QueryInterface(const platform::IID& /*iid*/, void** object) override {
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  // The count starts at 0 and never deletes, as the sink lives on the test's stack; it must be
  // back at 0 before the test returns.
  std::uint32_t AddRef() override { return ++holders; }
  std::uint32_t Release() override { return --holders; }
  platform::HRESULT OnPimNotify(PimSubscription subscription, platform::UINT message, platform::CEOID item_id,
                                platform::DWORD folder_id) override {
    received.push_back({subscription, message, item_id, folder_id});
    // Runs inside the source's delivery, after the message is on record, so a test can change the
    // subscriptions in the middle of a round.
    if (on_notify) {
      on_notify();
    }
    return S_OK;
  }
  std::uint32_t holders = 0;
  std::vector<ItemMessage> received;
  std::function<void()> on_notify;
};

class PimSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SelectManualClock();
    platform::CloseRegistryStore();
    platform::CloseMessageStores();
    platform::ClosePimStore();
    // The source is asked for after Create has succeeded, and TearDown shuts the manager down with
    // the source pointer still held.
    ASSERT_EQ(manager_->Create(platform::HWND()), S_OK);
    ASSERT_EQ(manager_->QueryInterface(platform::IidOf<IPimSource>(), source_.PutVoid()), S_OK);
  }
  void TearDown() override {
    manager_->Shutdown();
    platform::CloseRegistryStore();
  }

  static platform::CEOID AddAppointment() {
    platform::pim::AppointmentRecord appointment;
    appointment.subject = u"Review";
    appointment.start = 45000.5;
    appointment.end = 45000.6;
    platform::CEOID oid = 0;
    EXPECT_EQ(platform::AddAppointment(appointment, &oid), S_OK);
    // Pumps the messages that the new item caused, so the sinks have been called by the time the
    // id is returned.
    platform::AdvanceClock(0);
    return oid;
  }

  // Asks the store and not the source: the folder is also an item, and its notification setting is
  // one of that item's properties. A missing property reads as 0.
  platform::DWORD FolderNotifications(platform::DWORD folder_id) {
    platform::RefPtr<platform::IPOutlookApp2> application;
    EXPECT_EQ(source_->GetApplication(application.Put()), S_OK);
    platform::RefPtr<platform::IFolder> folder;
    EXPECT_EQ(application->GetDefaultFolder(folder_id, folder.Put()), S_OK);
    platform::RefPtr<platform::IItem> settings;
    EXPECT_EQ(folder.As(&settings), S_OK);
    const platform::CEPROPID id = platform::kPimFolderNotifications;
    std::vector<platform::CEPROPVAL> values;
    EXPECT_EQ(settings->GetProps(std::span(&id, 1), &values), S_OK);
    return values.empty() ? 0 : values.front().integer;
  }

  platform::RefPtr<CEventManager> manager_ = CEventManager::New();
  platform::RefPtr<IPimSource> source_;
};

TEST_F(PimSourceTest, SinksOfAFolderGetItsItemMessagesUntilTheyUnsubscribe) {
  RecordingPimSink first;
  RecordingPimSink second;
  RecordingPimSink contacts;
  PimSubscription first_id = 0;
  ASSERT_EQ(source_->Subscribe(&first, platform::kPimFolderCalendar, platform::kPimNotifyDeviceChanges, &first_id),
            S_OK);
  // The top byte of a subscription id is all ones: 0xFF000001 would pass, while 1 or an id left at
  // 0 would not.
  EXPECT_EQ(first_id & 0xFF000000U, 0xFF000000U);
  // A caller that doesn't need the id may pass null; Unsubscribe goes by the sink.
  ASSERT_EQ(source_->Subscribe(&second, platform::kPimFolderCalendar, platform::kPimNotifyDeviceChanges, nullptr),
            S_OK);
  ASSERT_EQ(source_->Subscribe(&contacts, platform::kPimFolderContacts, platform::kPimNotifyDeviceChanges, nullptr),
            S_OK);

  const platform::CEOID created = AddAppointment();
  ASSERT_EQ(first.received.size(), 1U);
  EXPECT_EQ(first.received[0],
            (ItemMessage{first_id, platform::kPimItemCreated, created, platform::kPimFolderCalendar}));
  EXPECT_EQ(second.received.size(), 1U);
  EXPECT_TRUE(contacts.received.empty());

  EXPECT_EQ(source_->Unsubscribe(&first), S_OK);
  EXPECT_EQ(source_->Unsubscribe(&first), platform::E_INVALIDARG);
  // The second sink still listens to the calendar, so the folder keeps its setting when the first
  // one leaves.
  EXPECT_EQ(FolderNotifications(platform::kPimFolderCalendar), platform::kPimNotifyDeviceChanges);
  ASSERT_EQ(platform::DeletePimItem(created), S_OK);
  platform::AdvanceClock(0);
  EXPECT_EQ(first.received.size(), 1U);
  ASSERT_EQ(second.received.size(), 2U);
  EXPECT_EQ(second.received[1].message, platform::kPimItemDeleted);
  EXPECT_EQ(first.holders, 0U);  // released once the release message came

  EXPECT_EQ(source_->Unsubscribe(&second), S_OK);
  // The last calendar sink is gone, so the folder's notifications are off, although the contacts
  // sink is still subscribed: the setting goes folder by folder.
  EXPECT_EQ(FolderNotifications(platform::kPimFolderCalendar), platform::kPimNotifyNone);
  AddAppointment();
  EXPECT_EQ(second.received.size(), 2U);
  EXPECT_EQ(source_->Unsubscribe(&contacts), S_OK);
  platform::AdvanceClock(0);
  EXPECT_EQ(contacts.holders, 0U);
}

TEST_F(PimSourceTest, ASinkRemovedDuringADeliveryGetsNoMoreAndOutlivesIt) {
  RecordingPimSink first;
  RecordingPimSink second;
  first.on_notify = [&] {
    // Removes the sink being called and the one next in line, so the round has to cope with a list
    // that shrinks under it.
    EXPECT_EQ(source_->Unsubscribe(&first), S_OK);
    EXPECT_EQ(source_->Unsubscribe(&second), S_OK);
    EXPECT_GT(first.holders, 0U);  // still queued for release
  };
  // The order of these two calls matters: the first sink is called first and takes the second out
  // before its turn.
  ASSERT_EQ(source_->Subscribe(&first, platform::kPimFolderCalendar, platform::kPimNotifyDeviceChanges, nullptr), S_OK);
  ASSERT_EQ(source_->Subscribe(&second, platform::kPimFolderCalendar, platform::kPimNotifyDeviceChanges, nullptr),
            S_OK);
  AddAppointment();
  EXPECT_EQ(first.received.size(), 1U);
  EXPECT_TRUE(second.received.empty());
  // No further pump is needed: the one inside AddAppointment also handles the release messages
  // posted during the delivery.
  EXPECT_EQ(first.holders, 0U);
  EXPECT_EQ(second.holders, 0U);
}

TEST_F(PimSourceTest, AFolderThatCannotBeOpenedKeepsNoSubscription) {
  RecordingPimSink sink;
  constexpr platform::DWORD kNoSuchFolder = 77;
  ASSERT_EQ(source_->Subscribe(&sink, platform::kPimFolderCalendar, platform::kPimNotifyDeviceChanges, nullptr), S_OK);
  // A folder id that can't be opened fails the call and leaves the sink with no subscription at
  // all, not even the calendar one made just before.
  EXPECT_EQ(source_->Subscribe(&sink, kNoSuchFolder, platform::kPimNotifyDeviceChanges, nullptr),
            platform::E_INVALIDARG);
  // The earlier subscription went with it.
  EXPECT_EQ(source_->Unsubscribe(&sink), platform::E_INVALIDARG);
  EXPECT_EQ(source_->Subscribe(nullptr, platform::kPimFolderCalendar, 0, nullptr), platform::E_INVALIDARG);
  platform::AdvanceClock(0);
  // Both the failed subscription and the earlier one have given back their references.
  EXPECT_EQ(sink.holders, 0U);
}

}  // namespace
}  // namespace home
