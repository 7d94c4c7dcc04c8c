/*
 * Drives the message stores through a session as a client would, while control calls such as
 * DeliverMessage, MarkMessageRead and MoveMessage play the outside world. A change is stored first
 * and then told to the advise sinks on the stores' own thread; tests call AdvanceClock(0) before
 * they look at what a sink received. RecordingSink keeps the notifications for comparison, and
 * LeavingSink ends its session from inside one. Sessions, sinks and opened objects hold
 * references, so the order in which tests let go of them decides when the stores end.
 */
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/clock/control.h"
#include "platform/messaging/control.h"
#include "platform/messaging/mapi.h"

namespace platform::testing {
namespace {

constexpr DWORD kAllEvents = EventMask(MapiEvent::kObjectCreated) | EventMask(MapiEvent::kObjectDeleted) |
                             EventMask(MapiEvent::kObjectModified) | EventMask(MapiEvent::kObjectMoved);

// Records what it is told, with what the notified message read at that moment.
class RecordingSink final : public ComObject<IMAPIAdviseSink> {
 public:
  struct Seen {
    MapiNotification notification;
    std::u16string subject;  // Read during the call: the change must already be stored.
  };
  explicit RecordingSink(RefPtr<IMAPISession> session) : session_(std::move(session)) {}
  // Runs on the stores' thread. A message that cannot be opened, or has no readable subject, is
  // still recorded, with an empty subject.
  DWORD OnNotify(std::span<const MapiNotification> notifications) override {
    for (const MapiNotification& notification : notifications) {
      Seen seen{notification, {}};
      MapiObjectType type{};
      RefPtr<IUnknown> object;
      if (notification.object_type == MapiObjectType::kMessage &&
          Succeeded(session_->OpenEntry(notification.entry_id, &type, object.Put()))) {
        PropValue subject;
        if (Succeeded(HrGetOneProp(static_cast<IMessage*>(object.Get()), PR_SUBJECT, &subject))) {
          seen.subject = std::get<std::u16string>(subject.value);
        }
      }
      // The lock is taken after the calls into the session, so it is never held while other code
      // runs. It guards the fields that the test thread reads through Take and OffTestThread.
      const std::lock_guard hold(lock_);
      seen_.push_back(std::move(seen));
      // One call on the test thread makes this false for good. It starts as true, so it says
      // something only after at least one notification has come.
      off_test_thread_ = off_test_thread_ && std::this_thread::get_id() != test_thread_;
    }
    return 0;
  }
  std::vector<Seen> Take() {
    const std::lock_guard hold(lock_);
    // Leaves the record empty, so each Take returns just what arrived since the one before.
    return std::exchange(seen_, {});
  }
  bool OffTestThread() {
    const std::lock_guard hold(lock_);
    return off_test_thread_;
  }

 private:
  RefPtr<IMAPISession> session_;
  std::mutex lock_;
  std::vector<Seen> seen_;
  // Taken when the sink is constructed, so the sink has to be made on the test thread.
  std::thread::id test_thread_ = std::this_thread::get_id();
  bool off_test_thread_ = true;
};

class MessageStoreTest : public ::testing::Test {
 protected:
  // The stores are closed before the logon so that the test does not continue with those of an
  // earlier one. The logon needs MAPIInitialize first.
  void SetUp() override {
    SelectManualClock();
    CloseMessageStores();
    ASSERT_EQ(MAPIInitialize(), S_OK);
    ASSERT_EQ(MAPILogonEx(session_.Put()), S_OK);
  }
  void TearDown() override {
    // The session goes first because it holds on to the stores that are closed next.
    session_ = nullptr;
    CloseMessageStores();
    MAPIUninitialize();
  }

  // Callers that do not care about the type pass null, and a local variable then receives it. A
  // failed open is reported here and gives an empty pointer.
  RefPtr<IUnknown> Open(std::span<const BYTE> id, MapiObjectType* type = nullptr) {
    MapiObjectType ignored{};
    RefPtr<IUnknown> object;
    EXPECT_EQ(session_->OpenEntry(id, type ? type : &ignored, object.Put()), S_OK);
    return object;
  }
  // A failed read or a value of another type gives T{}, so the test goes on instead of throwing
  // from std::get. The failed read is reported by the expectation; a wrong type shows up only in
  // the caller's comparison.
  template <typename T>
  T Prop(IUnknown* object, PropTag tag) {
    PropValue value;
    EXPECT_EQ(HrGetOneProp(dynamic_cast<IMAPIProp*>(object), tag, &value), S_OK);
    return std::holds_alternative<T>(value.value) ? std::get<T>(value.value) : T{};
  }
  std::vector<PropRow> Rows(IMAPITable* table) {
    std::vector<PropRow> all;
    // Fetches one row at a time and relies on the table moving its position forward. An empty
    // batch or a failed call ends the loop.
    for (std::vector<PropRow> rows; Succeeded(table->QueryRows(1, &rows)) && !rows.empty();) {
      all.push_back(rows.front());
    }
    return all;
  }
  std::vector<PropRow> Stores() {
    RefPtr<IMAPITable> table;
    EXPECT_EQ(session_->GetMsgStoresTable(table.Put()), S_OK);
    return Rows(table.Get());
  }
  EntryId Inbox(std::span<const BYTE> store_id) {
    RefPtr<IUnknown> store = Open(store_id);
    EntryId inbox;
    // The cast is unchecked, so store_id must name a store and not a folder or message.
    EXPECT_EQ(static_cast<IMsgStore*>(store.Get())->GetReceiveFolder(u"", &inbox), S_OK);
    return inbox;
  }
  // The sink hears of changes made after this call, so tests deliver their starting messages
  // before it when those should not be counted. The connection number is not returned, so the
  // subscription cannot be ended singly.
  RefPtr<RecordingSink> Listen() {
    auto sink = MakeRef<RecordingSink>(session_);
    DWORD connection = 0;
    EXPECT_EQ(session_->Advise(kAllEvents, sink.Get(), &connection), S_OK);
    return sink;
  }

  RefPtr<IMAPISession> session_;
};

TEST_F(MessageStoreTest, BlankPhoneHasOnlyTheTextStore) {
  const std::vector<PropRow> stores = Stores();
  ASSERT_EQ(stores.size(), 1U);
  EXPECT_EQ(std::get<std::u16string>(FindProp(stores[0], PR_DISPLAY_NAME)->value), u"SMS");
  const EntryId store_id = std::get<EntryId>(FindProp(stores[0], PR_ENTRYID)->value);
  const EntryId subtree = std::get<EntryId>(FindProp(stores[0], PR_IPM_SUBTREE_ENTRYID)->value);
  EXPECT_EQ(store_id.size(), kEntryIdSize);
  EXPECT_EQ(subtree.size(), kEntryIdSize);
  MapiObjectType type{};
  RefPtr<IUnknown> store = Open(store_id, &type);
  EXPECT_EQ(type, MapiObjectType::kStore);
  EXPECT_EQ(Prop<std::u16string>(store.Get(), PR_TRANSPORT_NAME), u"SMS");
  const EntryId inbox = Inbox(store_id);
  EXPECT_NE(inbox, subtree);
  RefPtr<IUnknown> folder = Open(inbox, &type);
  EXPECT_EQ(type, MapiObjectType::kFolder);
  EXPECT_EQ(Prop<LONG>(folder.Get(), PR_CONTENT_UNREAD), 0);

  bool equal = false;
  // The copy has the same bytes at another address, which shows that identifiers are compared by
  // content.
  EXPECT_EQ(session_->CompareEntryIDs(store_id, EntryId(store_id), &equal), S_OK);
  EXPECT_TRUE(equal);
  EXPECT_EQ(session_->CompareEntryIDs(store_id, inbox, &equal), S_OK);
  EXPECT_FALSE(equal);
  // An identifier one byte short is an error, not merely unequal.
  EXPECT_EQ(session_->CompareEntryIDs(store_id, std::span(inbox).first(kEntryIdSize - 1), &equal),
            MAPI_E_INVALID_ENTRYID);
}

// An arrival is written, then given its properties, and the inbox's unread count changes: each is told
// after it is stored, on the stores' thread.
TEST_F(MessageStoreTest, ArrivalsAreToldAsCreatedThenModified) {
  EntryId mail_store;
  ASSERT_EQ(AddMessageAccount(u"work@example.org", &mail_store), S_OK);
  // Text deliveries name no account, multimedia goes to the "SMS" store, and mail names the
  // account added above. The sender address is kept whole, so "Desk <555123>" is expected back
  // unchanged.
  const struct {
    Delivery delivery;
    std::u16string_view message_class;
  } cases[] = {
      {{DeliveryKind::kText, {}, u"Desk", u"Desk <555123>", u"Hi"}, u"IPM.SMStext"},
      {{DeliveryKind::kMultimedia, u"SMS", u"Desk", u"555123", u"Picture"}, u"IPM.MMS"},
      {{DeliveryKind::kMail, u"work@example.org", u"Boss", u"boss@example.org", u"Plan"}, u"IPM.Note"},
  };
  RefPtr<RecordingSink> sink = Listen();
  for (const auto& [delivery, message_class] : cases) {
    SCOPED_TRACE(std::string(delivery.subject.begin(), delivery.subject.end()));
    EntryId message_id;
    ASSERT_EQ(DeliverMessage(delivery, &message_id), S_OK);
    // Needed before Take, as the notifications arrive on another thread and the count below relies
    // on them being in.
    ASSERT_TRUE(AdvanceClock(0));
    const std::vector<RecordingSink::Seen> seen = sink->Take();
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].notification.event, MapiEvent::kObjectCreated);
    EXPECT_EQ(seen[0].notification.entry_id, message_id);
    EXPECT_EQ(seen[1].notification.event, MapiEvent::kObjectModified);
    EXPECT_EQ(seen[1].notification.changed_tags.front(), PR_SUBJECT);
    EXPECT_EQ(seen[1].subject, delivery.subject);
    EXPECT_EQ(seen[2].notification.object_type, MapiObjectType::kFolder);
    // The third notification is about the folder the message was created in, whose unread count
    // rose.
    EXPECT_EQ(seen[2].notification.entry_id, seen[0].notification.parent_id);
    EXPECT_EQ(seen[2].notification.changed_tags, std::vector<PropTag>{PR_CONTENT_UNREAD});

    RefPtr<IUnknown> message = Open(message_id);
    EXPECT_EQ(Prop<std::u16string>(message.Get(), PR_MESSAGE_CLASS), message_class);
    EXPECT_EQ(Prop<std::u16string>(message.Get(), PR_SENDER_NAME), delivery.sender_name);
    EXPECT_EQ(Prop<std::u16string>(message.Get(), PR_SENDER_EMAIL_ADDRESS), delivery.sender_address);
    EXPECT_EQ(Prop<LONG>(message.Get(), PR_MESSAGE_FLAGS) & MSGFLAG_READ, 0);
    EXPECT_EQ(Prop<EntryId>(message.Get(), PR_PARENT_ENTRYID), seen[0].notification.parent_id);
  }
  EXPECT_TRUE(sink->OffTestThread());
  EntryId nowhere;
  EXPECT_EQ(DeliverMessage({DeliveryKind::kMail, u"missing", u"A", u"a", u"S"}, &nowhere), MAPI_E_NOT_FOUND);
}

TEST_F(MessageStoreTest, ReadingTellsTheFlagsAndTheUnreadCount) {
  EntryId first;
  EntryId second;
  ASSERT_EQ(DeliverMessage({DeliveryKind::kText, {}, u"A", u"1", u"one"}, &first), S_OK);
  ASSERT_EQ(DeliverMessage({DeliveryKind::kText, {}, u"B", u"2", u"two"}, &second), S_OK);
  RefPtr<RecordingSink> sink = Listen();
  ASSERT_EQ(MarkMessageRead(first), S_OK);
  ASSERT_TRUE(AdvanceClock(0));
  const std::vector<RecordingSink::Seen> seen = sink->Take();
  // One notification for the message's flags and one for the folder. Of the two unread messages
  // one is left, hence the 1 below.
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[0].notification.entry_id, first);
  EXPECT_EQ(seen[0].notification.changed_tags, std::vector<PropTag>{PR_MESSAGE_FLAGS});
  EXPECT_EQ(seen[1].notification.object_type, MapiObjectType::kFolder);

  RefPtr<IUnknown> inbox = Open(seen[1].notification.entry_id);
  EXPECT_EQ(Prop<LONG>(inbox.Get(), PR_CONTENT_UNREAD), 1);
  RefPtr<IMAPITable> contents;
  ASSERT_EQ(static_cast<IMAPIFolder*>(inbox.Get())->GetContentsTable(contents.Put()), S_OK);
  // The order of the columns fixes the cells of each row: cell 0 is the identifier and cell 1 the
  // flags.
  const PropTag columns[] = {PR_ENTRYID, PR_MESSAGE_FLAGS, PR_MESSAGE_DELIVERY_TIME};
  ASSERT_EQ(contents->SetColumns(columns), S_OK);
  const std::vector<PropRow> rows = Rows(contents.Get());
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(std::get<EntryId>(rows[0][0].value), first);
  EXPECT_EQ(std::get<LONG>(rows[0][1].value) & MSGFLAG_READ, MSGFLAG_READ);
  EXPECT_EQ(std::get<LONG>(rows[1][1].value) & MSGFLAG_READ, 0);

  // Marking a message that is already read changes nothing, so it returns S_FALSE and tells no
  // sink.
  EXPECT_EQ(MarkMessageRead(first), S_FALSE);
  ASSERT_TRUE(AdvanceClock(0));
  EXPECT_TRUE(sink->Take().empty());
}

TEST_F(MessageStoreTest, BadEntryIdsAreRefused) {
  EntryId message;
  ASSERT_EQ(DeliverMessage({DeliveryKind::kText, {}, u"A", u"1", u"one"}, &message), S_OK);
  // The bad identifiers are copies of a good one with one thing wrong. A wrong length, byte 0 or
  // byte 4 makes the identifier invalid, while a changed byte 8 leaves it well formed but naming
  // nothing. XOR with a nonzero value is certain to change the byte.
  EntryId short_id(message.begin(), message.end() - 1);
  EntryId flagged = message;
  flagged[0] = 1;
  EntryId unknown_type = message;
  unknown_type[4] = 2;
  EntryId gone = message;
  gone[8] ^= 0x7F;
  const struct {
    EntryId id;
    HRESULT expected;
  } cases[] = {{{}, MAPI_E_INVALID_ENTRYID},
               {short_id, MAPI_E_INVALID_ENTRYID},
               {flagged, MAPI_E_INVALID_ENTRYID},
               {unknown_type, MAPI_E_INVALID_ENTRYID},
               {gone, MAPI_E_NOT_FOUND}};
  for (const auto& [id, expected] : cases) {
    MapiObjectType type{};
    RefPtr<IUnknown> object;
    EXPECT_EQ(session_->OpenEntry(id, &type, object.Put()), expected);
    EXPECT_EQ(MarkMessageRead(id), expected);
  }
}

TEST_F(MessageStoreTest, ObjectsOutliveLogoffAndItsSinks) {
  EntryId message_id;
  ASSERT_EQ(DeliverMessage({DeliveryKind::kText, {}, u"A", u"1", u"kept"}, &message_id), S_OK);
  RefPtr<IUnknown> message = Open(message_id);
  RefPtr<RecordingSink> sink = Listen();
  // Logging off ends the subscriptions but not the objects: the sink stays silent, while the
  // message opened earlier still shows the new read flag. It even outlasts the release of the
  // session below.
  ASSERT_EQ(session_->Logoff(), S_OK);
  ASSERT_EQ(MarkMessageRead(message_id), S_OK);
  ASSERT_TRUE(AdvanceClock(0));
  EXPECT_TRUE(sink->Take().empty());
  EXPECT_EQ(Prop<std::u16string>(message.Get(), PR_SUBJECT), u"kept");
  EXPECT_EQ(Prop<LONG>(message.Get(), PR_MESSAGE_FLAGS) & MSGFLAG_READ, MSGFLAG_READ);
  EXPECT_EQ(session_->Unadvise(1), MAPI_E_NOT_FOUND);
  session_ = nullptr;
  EXPECT_EQ(Prop<std::u16string>(message.Get(), PR_SUBJECT), u"kept");
}

TEST_F(MessageStoreTest, EntryIdsSurviveAMoveAndARestart) {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "messaging-XXXXXX").string();
  // mkdtemp writes the final name over the X characters, so it needs the string's writable buffer.
  const std::filesystem::path folder = mkdtemp(pattern.data());
  ASSERT_EQ(OpenMessageStores(folder), S_OK);
  // The session from SetUp was opened on the stores before this folder, so a new logon is needed.
  ASSERT_EQ(MAPILogonEx(session_.Put()), S_OK);
  EntryId message_id;
  ASSERT_EQ(DeliverMessage({DeliveryKind::kText, {}, u"A", u"1", u"moved"}, &message_id), S_OK);
  const EntryId store_id = std::get<EntryId>(FindProp(Stores()[0], PR_ENTRYID)->value);
  const EntryId subtree = std::get<EntryId>(FindProp(Stores()[0], PR_IPM_SUBTREE_ENTRYID)->value);
  RefPtr<RecordingSink> sink = Listen();
  ASSERT_EQ(MoveMessage(message_id, subtree), S_OK);
  ASSERT_TRUE(AdvanceClock(0));
  const std::vector<RecordingSink::Seen> seen = sink->Take();
  ASSERT_EQ(seen.size(), 3U);  // Moved, then both unread counts.
  EXPECT_EQ(seen[0].notification.event, MapiEvent::kObjectMoved);
  EXPECT_EQ(seen[0].notification.old_parent_id, Inbox(store_id));
  EXPECT_EQ(seen[0].notification.parent_id, subtree);
  // Moving the message back gives the parent check after the restart a definite answer, the inbox.
  ASSERT_EQ(MoveMessage(message_id, Inbox(store_id)), S_OK);

  // The sink holds a session too, so both must go before the stores can close and be read again
  // from the folder.
  session_ = nullptr;
  sink = nullptr;
  CloseMessageStores();
  ASSERT_EQ(OpenMessageStores(folder), S_OK);
  ASSERT_EQ(MAPILogonEx(session_.Put()), S_OK);
  ASSERT_EQ(Stores().size(), 1U);  // The text store is made once, not at every start.
  RefPtr<IUnknown> message = Open(message_id);
  EXPECT_EQ(Prop<std::u16string>(message.Get(), PR_SUBJECT), u"moved");
  EXPECT_EQ(Prop<EntryId>(message.Get(), PR_PARENT_ENTRYID), Inbox(store_id));
  // The message also keeps its store in use, so it is released before the stores close and their
  // folder is deleted.
  message = nullptr;
  session_ = nullptr;
  CloseMessageStores();
  std::filesystem::remove_all(folder);
}

// Logs off and lets go of its session from inside a notification.
class LeavingSink final : public ComObject<IMAPIAdviseSink> {
 public:
  explicit LeavingSink(RefPtr<IMAPISession> session) : session_(std::move(session)) {}
  DWORD OnNotify(std::span<const MapiNotification> /*notifications*/) override {
    // The session is there for the first call only, so calls_ cannot pass 1 however many
    // notifications follow.
    if (session_) {
      session_->Logoff();
      session_ = nullptr;
      ++calls_;
    }
    return 0;
  }
  int calls() const { return calls_; }

 private:
  RefPtr<IMAPISession> session_;
  int calls_ = 0;
};

// The sink holds the last hold on the stores, so they end on their own notification thread.
TEST_F(MessageStoreTest, StoresMayEndOnTheirOwnThread) {
  auto sink = MakeRef<LeavingSink>(session_);
  DWORD connection = 0;
  ASSERT_EQ(session_->Advise(kAllEvents, sink.Get(), &connection), S_OK);
  EntryId message_id;
  ASSERT_EQ(DeliverMessage({DeliveryKind::kText, {}, u"A", u"1", u"last"}, &message_id), S_OK);
  // The delivery's notification is still waiting for the clock. With the test's session gone and
  // the stores closed before AdvanceClock, the sink's reference is the last one, and it is dropped
  // inside the notification.
  session_ = nullptr;
  CloseMessageStores();
  ASSERT_TRUE(AdvanceClock(0));
  EXPECT_EQ(sink->calls(), 1);
}

// Uses no fixture, so MAPIInitialize has not been called here. It relies on the TearDown of
// earlier tests to have undone theirs.
TEST(MapiLogonTest, NeedsInitialize) {
  RefPtr<IMAPISession> session;
  EXPECT_EQ(MAPILogonEx(session.Put()), MAPI_E_NOT_INITIALIZED);
}

}  // namespace
}  // namespace platform::testing
