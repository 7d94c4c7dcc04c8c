/*
 * Follows mail notifications from the message stores to a consumer's sink. The source turns each
 * notification into an envelope and posts it to the event window as MSG_MAPI_NOTIFY; Deliver then
 * takes the envelope and calls the sink. Unadvise queues the sink's reference for a later
 * MSG_MAPI_RELEASE, which ReleaseQueued handles. Most tests put a window of their own in place of
 * the event window, so they can hold messages back, deliver them late or make posting fail. The
 * sinks' reference counts show whether anything was leaked or released twice.
 */
#include "home/host/events/mapi_source.h"

#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/events/event_manager.h"
#include "include/home/ref_counted_object.h"
#include "platform/clock/control.h"
#include "platform/messaging/control.h"
#include "platform/registry/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"

namespace home {
namespace {

using platform::MapiEvent;
using platform::MapiNotification;
using platform::S_OK;

// Covers creation and modification, the two kinds of event that the deliveries in these tests are
// checked for.
constexpr platform::DWORD kEveryChange =
    platform::EventMask(MapiEvent::kObjectCreated) | platform::EventMask(MapiEvent::kObjectModified);

// Lives in the test; counts the references others hold on it.
class RecordingMapiSink final : public IMapiSink {
 public:
  platform::HRESULT QueryInterface(const platform::IID& /*iid*/, void** object) override {
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  // Counts from 0 and deletes nothing, because the sink belongs to the test. A count of 0 at the
  // end means that every reference was given back.
  std::uint32_t AddRef() override { return ++holders; }
  std::uint32_t Release() override { return --holders; }
  platform::HRESULT OnMapiNotify(MapiConnection connection, const MapiNotification& notification) override {
    connections.push_back(connection);
    received.push_back(notification);
    // Differs from S_OK so that a test can see Deliver passing on the consumer's own result.
    return platform::S_FALSE;
  }
  std::uint32_t holders = 0;
  std::vector<MapiConnection> connections;
  std::vector<MapiNotification> received;
};

// Registered with the session beside the source: what the stores sent, batch by batch.
class RawAdviseSink final : public RefCountedObject<platform::IMAPIAdviseSink> {
 public:
  platform::DWORD OnNotify(std::span<const MapiNotification> notifications) override {
    // Guards the batches against a notification that arrives on another thread while the test
    // reads; Batches returns a copy, so the caller needs no lock.
    const std::scoped_lock lock(mutex_);
    batches_.emplace_back(notifications.begin(), notifications.end());
    return 0;
  }
  std::vector<std::vector<MapiNotification>> Batches() {
    const std::scoped_lock lock(mutex_);
    return batches_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::vector<MapiNotification>> batches_;
};

// Stands in for the event window and keeps what the source posts to it, so that a test chooses when and
// in which order envelopes and release messages are handled.
class PostBox {
 public:
  PostBox() {
    platform::WNDCLASS window_class;
    window_class.lpfnWndProc = &Procedure;
    window_class.lpszClassName = kClass;
    static_cast<void>(platform::RegisterClass(window_class));
    window_ = platform::CreateWindowEx(0, kClass, {}, 0, 0, 0, 1, 1, platform::HWND(), platform::HINSTANCE(), this);
  }
  ~PostBox() {
    // The window has to go first, since a window class can't be unregistered while a window of it
    // exists.
    Destroy();
    platform::UnregisterClass(kClass, platform::HINSTANCE());
  }
  PostBox(const PostBox&) = delete;
  PostBox& operator=(const PostBox&) = delete;

  platform::HWND Window() const { return window_; }
  void Destroy() {
    if (window_) {
      platform::DestroyWindow(window_);
      // Clearing the handle lets a test destroy the window early and the destructor come through
      // here again without effect.
      window_ = platform::HWND();
    }
  }

  // Raw message parameters that merely name envelopes. The box neither reads nor frees them; they
  // stay the source's until Deliver or Shutdown.
  std::vector<platform::WPARAM> envelopes;
  int releases = 0;

 private:
  static constexpr char16_t kClass[] = u"MapiPostBox";

  static platform::LRESULT Procedure(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                     platform::LPARAM lparam) {
    // WM_CREATE arrives inside CreateWindowEx and carries the box pointer. Messages that come
    // before it find no pointer and go straight to the default procedure.
    if (message == platform::WM_CREATE) {
      const auto* create = reinterpret_cast<const platform::CREATESTRUCT*>(lparam);
      platform::SetWindowLongPtr(window, platform::GWL_USERDATA,
                                 reinterpret_cast<platform::LONG_PTR>(create->lpCreateParams));
      return 0;
    }
    auto* self = reinterpret_cast<PostBox*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
    if (self && message == MSG_MAPI_NOTIFY) {
      self->envelopes.push_back(wparam);
    } else if (self && message == MSG_MAPI_RELEASE) {
      ++self->releases;
    }
    return platform::DefWindowProc(window, message, wparam, lparam);
  }

  platform::HWND window_;
};

void DeliverText(std::u16string_view subject, platform::EntryId* id = nullptr) {
  platform::EntryId ignored;
  platform::Delivery delivery;
  delivery.sender_name = u"Desk";
  delivery.sender_address = u"Desk <555123>";
  delivery.subject = subject;
  ASSERT_EQ(platform::DeliverMessage(delivery, id ? id : &ignored), S_OK);
  // Lets the stores notify and the source post before the helper returns, so callers can look at
  // the results at once.
  platform::AdvanceClock(0);
}

// A source logged on with a post box for its event window; the test plays the window's dispatch.
class MapiSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SelectManualClock();
    platform::CloseMessageStores();
    ASSERT_EQ(source_->Logon(nullptr, box_.Window()), S_OK);
  }
  void TearDown() override {
    source_->Shutdown();
    platform::AdvanceClock(0);
  }

  void DeliverAll() {
    // The exchange empties the box before the loop, so no envelope is handed in twice, and
    // anything posted during a delivery lands in a fresh list.
    for (const platform::WPARAM envelope : std::exchange(box_.envelopes, {})) {
      static_cast<void>(source_->Deliver(envelope));
    }
  }

  // Members are destroyed from last to first: the source goes before the window it posts to and
  // the sink it refers to.
  RecordingMapiSink sink_;
  PostBox box_;
  platform::RefPtr<CMapiSource> source_ = CMapiSource::New();
};

TEST_F(MapiSourceTest, DeliversEveryNotificationOfABatchInOrder) {
  platform::RefPtr<platform::IMAPISession> session;
  ASSERT_EQ(source_->GetSession(session.Put()), S_OK);
  const auto raw = platform::MakeRef<RawAdviseSink>();
  platform::DWORD raw_connection = 0;
  // Listens on the same session with the same mask, so its batches are the yardstick for what the
  // source must pass on.
  ASSERT_EQ(session->Advise(kEveryChange, raw.Get(), &raw_connection), S_OK);
  MapiConnection connection = 0;
  ASSERT_EQ(source_->Advise(&sink_, kEveryChange, &connection), S_OK);

  platform::EntryId first;
  DeliverText(u"Hi", &first);
  DeliverText(u"Again");
  // Two messages at three notifications each; every notification gets an envelope of its own.
  ASSERT_EQ(box_.envelopes.size(), 6U);
  EXPECT_EQ(source_->Deliver(box_.envelopes.front()), platform::S_FALSE);  // the consumer's result
  // This one was delivered by hand above, so it must leave the list before DeliverAll runs.
  box_.envelopes.erase(box_.envelopes.begin());
  DeliverAll();

  std::vector<MapiNotification> sent;
  for (const std::vector<MapiNotification>& batch : raw->Batches()) {
    // Joins the batches end to end, because the source's envelopes no longer show where one batch
    // stopped and the next began.
    sent.insert(sent.end(), batch.begin(), batch.end());
  }
  ASSERT_EQ(sink_.received.size(), sent.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sink_.connections[i], connection);
    EXPECT_EQ(sink_.received[i].event, sent[i].event);
    EXPECT_EQ(sink_.received[i].object_type, sent[i].object_type);
    EXPECT_EQ(sink_.received[i].entry_id, sent[i].entry_id);
    EXPECT_EQ(sink_.received[i].parent_id, sent[i].parent_id);
    EXPECT_EQ(sink_.received[i].changed_tags, sent[i].changed_tags);
  }
  // The first notification for a new message is its creation, which names no changed tags; the
  // modification after it does name some.
  EXPECT_EQ(sink_.received[0].event, MapiEvent::kObjectCreated);
  EXPECT_EQ(sink_.received[0].entry_id, first);
  EXPECT_TRUE(sink_.received[0].changed_tags.empty());
  EXPECT_EQ(sink_.received[1].event, MapiEvent::kObjectModified);
  EXPECT_FALSE(sink_.received[1].changed_tags.empty());
  EXPECT_EQ(session->Unadvise(raw_connection), S_OK);
}

TEST_F(MapiSourceTest, WithdrawnSinksGetNothingAndAreReleasedOnce) {
  RecordingMapiSink other;
  MapiConnection first = 0;
  MapiConnection second = 0;
  ASSERT_EQ(source_->Advise(&sink_, kEveryChange, &first), S_OK);
  ASSERT_EQ(source_->Advise(&other, kEveryChange, &second), S_OK);
  DeliverText(u"Hi");
  // One message makes three notifications, and each of the two sinks gets an envelope for every
  // one: 3 × 2.
  ASSERT_EQ(box_.envelopes.size(), 6U);

  EXPECT_EQ(source_->Unadvise(first), S_OK);
  EXPECT_EQ(source_->Unadvise(second), S_OK);
  // The connection is gone after the first call. Refusing the second keeps the sink from being
  // queued twice, which is why there are two release messages below and not three.
  EXPECT_EQ(source_->Unadvise(first), platform::E_INVALIDARG);
  platform::AdvanceClock(0);
  EXPECT_EQ(box_.releases, 2);
  // The first release message frees the whole queue while both sinks' envelopes are still posted.
  source_->ReleaseQueued();
  DeliverAll();
  EXPECT_TRUE(sink_.received.empty());
  EXPECT_TRUE(other.received.empty());
  EXPECT_EQ(sink_.holders, 0U);
  EXPECT_EQ(other.holders, 0U);
  source_->ReleaseQueued();
  // The queue was already empty. The count is unsigned, so a surplus Release would take it from 0
  // to 4294967295 and fail this check.
  EXPECT_EQ(sink_.holders, 0U);
}

TEST_F(MapiSourceTest, ShutdownFreesPendingEnvelopes) {
  MapiConnection connection = 0;
  ASSERT_EQ(source_->Advise(&sink_, kEveryChange, &connection), S_OK);
  DeliverText(u"Hi");
  ASSERT_FALSE(box_.envelopes.empty());
  source_->Shutdown();
  EXPECT_EQ(sink_.holders, 0U);
  // A message posted before the shutdown names an envelope that is gone: it is ignored.
  DeliverAll();
  EXPECT_TRUE(sink_.received.empty());
  // A source that has been shut down takes no new sinks, and mail that arrives later posts
  // nothing.
  EXPECT_EQ(source_->Advise(&sink_, kEveryChange, &connection), platform::E_UNEXPECTED);
  DeliverText(u"Later");
  EXPECT_TRUE(box_.envelopes.empty());
}

TEST_F(MapiSourceTest, FailedPostsLeakNothing) {
  MapiConnection connection = 0;
  ASSERT_EQ(source_->Advise(&sink_, kEveryChange, &connection), S_OK);
  // The source still holds the old window handle, so its later posts go to a window that no longer
  // exists.
  box_.Destroy();
  DeliverText(u"Hi");  // every post fails: the envelopes are freed
  EXPECT_EQ(sink_.holders, 1U);
  EXPECT_EQ(source_->Unadvise(connection), S_OK);  // no release message: released at once, and once
  // Also covers the envelopes: one left over would still hold the advise sink, and through it the
  // consumer, and the count would stay at 1.
  EXPECT_EQ(sink_.holders, 0U);
  source_->ReleaseQueued();
  source_->Shutdown();
  EXPECT_EQ(sink_.holders, 0U);
}

TEST(MapiAdviseSinkTest, EnvelopesHoldTheirSinkAndFailedPostsReturnTheFailure) {
  platform::SelectManualClock();
  PostBox box;
  RecordingMapiSink consumer;
  const auto envelopes = std::make_shared<MapiEnvelopes>();
  const std::vector<MapiNotification> batch(2);

  platform::RefPtr<CMapiAdviseSink> sink = CMapiAdviseSink::New(&consumer, box.Window(), envelopes);
  EXPECT_EQ(sink->OnNotify(batch), static_cast<platform::DWORD>(S_OK));
  sink.Reset();
  // One and not two: both envelopes hold the same advise sink, which itself holds a single
  // reference to the consumer.
  EXPECT_EQ(consumer.holders, 1U);  // the posted envelopes keep the advise sink
  // Closing frees the envelopes still waiting. With them goes the last reference to the advise
  // sink, and so the consumer's.
  envelopes->Close();
  EXPECT_EQ(consumer.holders, 0U);

  platform::RefPtr<CMapiAdviseSink> dead = CMapiAdviseSink::New(&consumer, platform::HWND(), envelopes);
  // OnNotify returns a DWORD, but the value is an HRESULT and has to be cast back before it can be
  // tested.
  EXPECT_TRUE(platform::Failed(static_cast<platform::HRESULT>(dead->OnNotify(batch))));
  EXPECT_EQ(consumer.holders, 1U);  // no envelope holds the advise sink
  dead.Reset();
  EXPECT_EQ(consumer.holders, 0U);
}

// The manager's own window routes the source's messages on the UI thread.
TEST(EventManagerMapiTest, ManagerHandsOutTheSourceAndRoutesItsMessages) {
  platform::SelectManualClock();
  platform::CloseRegistryStore();
  platform::CloseMessageStores();
  const platform::RefPtr<CEventManager> manager = CEventManager::New();
  ASSERT_EQ(manager->Create(platform::HWND()), S_OK);
  platform::RefPtr<IMapiSource> source;
  ASSERT_EQ(manager->QueryInterface(platform::IidOf<IMapiSource>(), source.PutVoid()), S_OK);
  platform::RefPtr<ITimerService> timers;
  // The source also answers for the manager's other services, so a client that holds one can reach
  // the rest.
  EXPECT_EQ(source->QueryInterface(platform::IidOf<ITimerService>(), timers.PutVoid()), S_OK);

  RecordingMapiSink sink;
  MapiConnection connection = 0;
  ASSERT_EQ(source->Advise(&sink, kEveryChange, &connection), S_OK);
  DeliverText(u"Hi");
  // No Deliver call is needed here: the pump inside DeliverText runs the manager's window, which
  // passes each envelope to the source.
  ASSERT_EQ(sink.received.size(), 3U);
  EXPECT_EQ(sink.received[0].event, MapiEvent::kObjectCreated);

  // A stray notification message names no envelope.
  platform::PostMessage(manager->Window(), MSG_MAPI_NOTIFY, reinterpret_cast<platform::WPARAM>(&connection), 0);
  EXPECT_EQ(source->Unadvise(connection), S_OK);
  platform::AdvanceClock(0);
  EXPECT_EQ(sink.received.size(), 3U);
  EXPECT_EQ(sink.holders, 0U);
  manager->Shutdown();
  platform::CloseRegistryStore();
}

}  // namespace
}  // namespace home
