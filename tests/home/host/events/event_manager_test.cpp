/*
 * Drives the event manager with a manual clock and a resettable registry store, so timers and
 * registry watches fire just when a test pumps messages. Timers and watches go into the manager's
 * lists, which hold references to the sinks, and an event comes back through the manager's window
 * to the sink's callback. Recording sinks keep what they were told and can run a hook that calls
 * back into the manager. Much of the checking is about lifetime: who keeps a sink alive while it
 * removes itself, and what is left after shutdown.
 */
#include "home/host/events/event_manager.h"

#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include <gtest/gtest.h>

#include "include/home/ref_counted_object.h"
#include "platform/clock/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"

namespace home {
namespace {

using platform::S_OK;

class RecordingTimerSink final : public RefCountedObject<ITimerSink> {
 public:
  void OnTimer(TimerId id, TimerArgument argument) override {
    // Recorded before the hook runs, so the entry is there whatever the hook does to the timer or
    // to the manager.
    fired.push_back({id, argument});
    if (on_timer) {
      on_timer(id);
    }
  }
  std::vector<std::pair<TimerId, TimerArgument>> fired;
  std::function<void(TimerId)> on_timer;
};

class RecordingRegistrySink final : public RefCountedObject<IRegistrySink> {
 public:
  void OnRegistryChange(WatchCookie cookie) override {
    changes.push_back(cookie);
    if (on_change) {
      on_change(cookie);
    }
  }
  std::vector<WatchCookie> changes;
  std::function<void(WatchCookie)> on_change;
};

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry store and the clock are reached through free functions and shared by the tests,
    // so each test starts from a closed store and a clock that moves by hand.
    platform::CloseRegistryStore();
    platform::SelectManualClock();
    manager_ = CEventManager::New();
    ASSERT_EQ(manager_->Create(platform::HWND()), S_OK);
  }
  void TearDown() override {
    // Also runs after tests that have already shut the manager down or destroyed its window, so
    // Shutdown has to bear being repeated.
    manager_->Shutdown();
    manager_.Reset();
    platform::CloseRegistryStore();
  }
  // Advancing by 0 handles what is already due or posted without letting time pass; a timer set
  // with a delay of 50 stays pending.
  static void Pump() { platform::AdvanceClock(0); }

  platform::RefPtr<CEventManager> manager_;
  platform::RefPtr<RecordingTimerSink> timer_sink_ = platform::MakeRef<RecordingTimerSink>();
  platform::RefPtr<RecordingRegistrySink> registry_sink_ = platform::MakeRef<RecordingRegistrySink>();
};

TEST_F(EventManagerTest, TimersFireOnceWithTheirArgument) {
  TimerId first = 0;
  TimerId second = 0;
  ASSERT_EQ(manager_->SetTimer(timer_sink_.Get(), 0, 7, &first), S_OK);
  ASSERT_EQ(manager_->SetTimer(timer_sink_.Get(), 50, 8, &second), S_OK);
  EXPECT_EQ(first, 1001u);
  EXPECT_EQ(second, 1002u);
  Pump();
  // Goes to twice the second timer's delay of 50. The list below still holds one entry for each
  // timer, since neither is repeated.
  platform::AdvanceClock(100);
  const std::vector<std::pair<TimerId, TimerArgument>> expected{{1001, 7}, {1002, 8}};
  EXPECT_EQ(timer_sink_->fired, expected);
  // A timer leaves the list when it fires, so its id is no longer valid for KillTimer.
  EXPECT_EQ(manager_->KillTimer(first), platform::E_INVALIDARG);
  EXPECT_EQ(manager_->SetTimer(nullptr, 0, 0, nullptr), platform::E_INVALIDARG);
}

TEST_F(EventManagerTest, TimerIdsWrapAndRunOut) {
  std::vector<TimerId> ids;
  // A thousand pending timers take every id from 1000 to 1999. The clock stands still meanwhile,
  // so none of them fires and gives its id back.
  for (int i = 0; i < 1000; ++i) {
    TimerId id = 0;
    ASSERT_EQ(manager_->SetTimer(timer_sink_.Get(), 60000, 0, &id), S_OK);
    ids.push_back(id);
  }
  EXPECT_EQ(ids.back(), 1000u);  // 1001 … 1999, then 1000
  EXPECT_EQ(manager_->SetTimer(timer_sink_.Get(), 0, 0, nullptr), platform::E_UNEXPECTED);
  ASSERT_EQ(manager_->KillTimer(1500), S_OK);
  TimerId again = 0;
  ASSERT_EQ(manager_->SetTimer(timer_sink_.Get(), 0, 0, &again), S_OK);
  // 1500 is the one free id, so the search has to go past all the ids in use to reach it.
  EXPECT_EQ(again, 1500u);
  // A message for an id that is not listed, or for 2000, does nothing.
  manager_->Dispatch(platform::WM_TIMER, 2000, 0);
  manager_->ReleaseAll();
  // The timer with id 1500 was due at once, but ReleaseAll has emptied the list, so its message
  // finds no sink to call.
  manager_->Dispatch(platform::WM_TIMER, 1500, 0);
  EXPECT_TRUE(timer_sink_->fired.empty());
}

// The sink may kill or re-arm inside its callback; its last outside reference may already be gone.
TEST_F(EventManagerTest, SinksMayKillTheirOwnTimerDuringTheCall) {
  auto* sink = new RecordingTimerSink();
  TimerId rearmed = 0;
  sink->on_timer = [&](TimerId id) {
    // Drops the list's reference to the sink that owns this very closure. Without a reference held
    // for the call, the captures used in the next lines would be gone.
    EXPECT_EQ(manager_->KillTimer(id), S_OK);
    // The first call, for 1001, arms 1002; the second call finds rearmed set and arms nothing, so
    // the chain ends after two pumps.
    if (rearmed == 0) {
      EXPECT_EQ(manager_->SetTimer(sink, 0, 9, &rearmed), S_OK);
    }
  };
  ASSERT_EQ(manager_->SetTimer(sink, 0, 1, nullptr), S_OK);
  sink->Release();  // the manager's references keep it
  Pump();
  Pump();
  EXPECT_EQ(rearmed, 1002u);
}

// Sinks take their models' locks in the call, and models set timers from any thread: another thread's
// timer call never waits for a sink's call to end.
TEST_F(EventManagerTest, AnotherThreadSetsTimersWhileASinkRuns) {
  std::future<platform::HRESULT> set;
  timer_sink_->on_timer = [&](TimerId /*id*/) {
    // The timer set by the other thread calls this hook too. Returning here keeps it from starting
    // another thread and replacing the first result.
    if (set.valid()) {
      return;
    }
    set = std::async(std::launch::async, [this] { return manager_->SetTimer(timer_sink_.Get(), 0, 2, nullptr); });
    // If the manager held its lock during the callback, the other thread could not finish while
    // this one waits. The limit turns such a deadlock into a failed check.
    EXPECT_EQ(set.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  };
  ASSERT_EQ(manager_->SetTimer(timer_sink_.Get(), 0, 1, nullptr), S_OK);
  Pump();
  EXPECT_EQ(set.get(), S_OK);
  Pump();
  EXPECT_EQ(timer_sink_->fired.size(), 2u);
}

// A sink whose only owner is the manager's list and that kills its own timer or watch inside the call:
// it must live until the call returns.
class SelfEndingSink final : public RefCountedObject<ITimerSink, IRegistrySink> {
 public:
  // Kept by the test, outside the sink, so that the destructor's mark can still be read when the
  // sink is gone.
  struct Record {
    bool destroyed = false;
    bool alive_after_end = false;
  };
  SelfEndingSink(CEventManager* manager, Record* record) : manager_(manager), record_(record) {}
  void OnTimer(TimerId id, TimerArgument /*argument*/) override {
    EXPECT_EQ(manager_->KillTimer(id), S_OK);
    // KillTimer has just dropped the list's reference. The flag would already be set here if the
    // manager had not taken another one for the call.
    record_->alive_after_end = !record_->destroyed;
  }
  void OnRegistryChange(WatchCookie cookie) override {
    EXPECT_EQ(manager_->Unregister(this, cookie), S_OK);
    record_->alive_after_end = !record_->destroyed;
  }

 private:
  // Private, so the object can't be put on the stack or deleted by the test; it ends through its
  // reference count.
  ~SelfEndingSink() override { record_->destroyed = true; }
  CEventManager* manager_;
  Record* record_;
};

TEST_F(EventManagerTest, ASinkThatEndsItsOwnEventLivesThroughTheCall) {
  struct Case {
    const char* what;
    std::function<void(SelfEndingSink*)> arm;
    std::function<void()> fire;
  };
  const Case cases[] = {
      {"timer", [&](SelfEndingSink* sink) { ASSERT_EQ(manager_->SetTimer(sink, 0, 0, nullptr), S_OK); },
       [] { Pump(); }},
      {"watch",
       [&](SelfEndingSink* sink) {
         WatchCookie cookie = 0;
         ASSERT_EQ(manager_->Register(sink, platform::HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", &cookie), S_OK);
       },
       [] {
         ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", 5), S_OK);
         Pump();
       }},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.what);
    SelfEndingSink::Record record;
    auto* sink = new SelfEndingSink(manager_.Get(), &record);
    item.arm(sink);
    sink->Release();  // the list's reference is the last
    // Shows that the list took its own reference in arm, since the test has just given up the one
    // from new.
    ASSERT_FALSE(record.destroyed);
    item.fire();
    EXPECT_TRUE(record.alive_after_end);
    EXPECT_TRUE(record.destroyed);  // and it goes once the call is over
  }
}

TEST_F(EventManagerTest, WatchesCallTheirSink) {
  WatchCookie cookie = 0;
  ASSERT_EQ(manager_->Register(registry_sink_.Get(), platform::HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", &cookie),
            S_OK);
  // The cookie handed out here is the one the sink receives with each change, as the recorded list
  // shows.
  EXPECT_EQ(cookie, 2026u);
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", 1), S_OK);
  Pump();
  EXPECT_EQ(registry_sink_->changes, std::vector<WatchCookie>{2026});

  const auto other = platform::MakeRef<RecordingRegistrySink>();
  // A cookie is valid together with the sink that registered it; another sink can't withdraw the
  // watch.
  EXPECT_EQ(manager_->Unregister(other.Get(), cookie), platform::E_INVALIDARG);
  // A watch needs somewhere to put its cookie, whereas SetTimer accepts a null id pointer.
  EXPECT_EQ(manager_->Register(registry_sink_.Get(), platform::HKEY_LOCAL_MACHINE, u"A", u"B", nullptr),
            platform::E_INVALIDARG);
  // Unregistering inside the callback drops the list's reference while the call runs.
  registry_sink_->on_change = [&](WatchCookie changed) {
    EXPECT_EQ(manager_->Unregister(registry_sink_.Get(), changed), S_OK);
  };
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", 2), S_OK);
  Pump();
  // The callback for value 2 withdrew the watch, so this third write adds nothing and the list
  // ends with two entries.
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", 3), S_OK);
  Pump();
  EXPECT_EQ(registry_sink_->changes, (std::vector<WatchCookie>{2026, 2026}));
}

TEST_F(EventManagerTest, ShutdownRunsOnceAndWithItsWindow) {
  ASSERT_EQ(manager_->SetTimer(timer_sink_.Get(), 0, 0, nullptr), S_OK);
  const platform::HWND window = manager_->Window();
  ASSERT_TRUE(platform::IsWindow(window));
  // Destroying the window from outside has to end the manager's work as Shutdown does: the timer
  // that was already due never reaches its sink, and the later Shutdown finds nothing left to do.
  platform::DestroyWindow(window);
  EXPECT_FALSE(platform::IsWindow(window));
  EXPECT_FALSE(manager_->Window());
  manager_->Shutdown();
  Pump();
  EXPECT_TRUE(timer_sink_->fired.empty());

  // Under a parent: found as its child of the event class, and destroyed with it.
  const auto child = CEventManager::New();
  platform::WNDCLASS parent_class;
  parent_class.lpfnWndProc = &platform::DefWindowProc;
  parent_class.lpszClassName = u"EventParent";
  static_cast<void>(platform::RegisterClass(parent_class));
  const platform::HWND parent = platform::CreateWindowEx(0, u"EventParent", {}, 0, 0, 0, 10, 10, {}, {}, nullptr);
  ASSERT_EQ(child->Create(parent), S_OK);
  std::array<char16_t, 32> name{};
  // GW_CHILD gives the first child window. The parent was made for this test, so that child is the
  // one Create added.
  platform::GetClassName(platform::GetWindow(parent, platform::GW_CHILD), name);
  EXPECT_EQ(std::u16string(name.data()), kEventWindowClass);
  platform::DestroyWindow(parent);
  // Nobody called Shutdown on this manager; the destruction of its window alone cleared the handle
  // it returns.
  EXPECT_FALSE(child->Window());
}

TEST_F(EventManagerTest, HandsOutOnlyItsServices) {
  platform::RefPtr<ITimerService> timers;
  platform::RefPtr<IRegistryNotifier> notifier;
  platform::RefPtr<platform::IUnknown> unknown;
  EXPECT_EQ(manager_->QueryInterface(platform::IidOf<ITimerService>(), timers.PutVoid()), S_OK);
  EXPECT_EQ(manager_->QueryInterface(platform::IidOf<IRegistryNotifier>(), notifier.PutVoid()), S_OK);
  // The manager answers for its service interfaces and refuses plain IUnknown, leaving the out
  // pointer null.
  EXPECT_EQ(manager_->QueryInterface(platform::IidOf<platform::IUnknown>(), unknown.PutVoid()),
            platform::E_NOINTERFACE);
  EXPECT_FALSE(unknown);
}

}  // namespace
}  // namespace home
