// Posting, sending, timers, paints and quitting, across threads and on the manual clock.

#include <array>
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/base/pump_turn.h"
#include "platform/clock/control.h"
#include "platform/clock/tick_count.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/registered_messages.h"
#include "platform/windowing/timers.h"
#include "platform/windowing/window_data.h"
#include "window_test_support.h"

namespace platform {
namespace {

using testing::Log;
using testing::MakeWindow;
using testing::PumpThread;
using testing::Received;

// Drives one thread's message queue and checks what comes out of it and in which order. A test
// posts, sends, sets timers or invalidates, then calls AdvanceClock, which dispatches what is due
// on the test thread and returns once the platform threads have come to wait, so the checks after
// it need no sleeps. The window procedure leaves its entries in a shared log that Log().Take()
// empties, and each test reads its results there or from a counter. MakeWindow gives a window
// owned by the test thread, PumpThread one owned by a second thread. Callbacks are plain function
// pointers, so the state they need sits at namespace scope.
constexpr UINT kAsk = WM_USER + 1;
constexpr UINT kBlock = WM_USER + 2;

LPARAM FromWindow(HWND window) {
  return static_cast<LPARAM>(window.Id());
}

HWND ToWindow(LPARAM lparam) {
  return HWND(static_cast<std::uint32_t>(lparam));
}

// WM_TIMER carries the timer's id in wParam. Log order is kept, so comparing the result checks the
// firing order as well as the ids.
std::vector<WPARAM> TimerIds(const std::vector<Received>& received) {
  std::vector<WPARAM> ids;
  ids.reserve(received.size());
  for (const Received& entry : received) {
    ids.push_back(entry.wparam);
  }
  return ids;
}

class MessagePumpTest : public ::testing::Test {
 protected:
  // The clock is chosen before its tick is read, so start_ is a manual-clock value. Taking the log
  // throws away entries an earlier test left behind.
  void SetUp() override {
    SelectManualClock();
    testing::RegisterRecordingClass();
    Log().Take();
    start_ = GetTickCount();
  }

  // The subtraction is unsigned and stays right when the tick count wraps: a start of 0xFFFFFFF0
  // and a tick of 4 give 20.
  DWORD Elapsed(const Received& received) const { return received.tick - start_; }

 private:
  DWORD start_ = 0;
};

// Start argument of one posting thread. The thread reads it through a raw pointer, so it must
// outlive the thread. The sequence number travels in wParam and the poster's index in lParam,
// which lets the reader tell the streams apart.
struct Poster {
  HWND target;
  LPARAM index = 0;
  static constexpr WPARAM kPosts = 200;

  static DWORD Run(void* parameter) {
    const auto& self = *static_cast<const Poster*>(parameter);
    for (WPARAM sequence = 0; sequence < kPosts; ++sequence) {
      PostMessage(self.target, WM_USER, sequence, self.index);
    }
    return 0;
  }
};

TEST_F(MessagePumpTest, PostsFromSeveralThreadsKeepEachThreadsOrder) {
  const HWND window = MakeWindow(0, HWND{});
  std::array<Poster, 3> posters;
  std::array<HANDLE, 3> threads;
  for (std::size_t index = 0; index < posters.size(); ++index) {
    posters[index] = Poster{window, static_cast<LPARAM>(index)};
    threads[index] = CreateThread(&Poster::Run, &posters[index]);
  }
  // No time passes, but the window belongs to this thread, so its queue is emptied here while the
  // posters run.
  ASSERT_TRUE(AdvanceClock(0));
  // A timeout of 0 tests the handles without waiting.
  EXPECT_EQ(WaitForMultipleObjects(threads, 0), WAIT_OBJECT_0) << "the posters ended within the advance";

  const std::vector<Received> received = Log().Take(WM_USER);
  ASSERT_EQ(received.size(), posters.size() * Poster::kPosts) << "the advancing thread pumped them all";
  // next[p] is the sequence number expected from poster p. Posters may interleave freely: 0, 0, 1
  // from posters 0, 2, 0 passes, while a 1 from poster 0 ahead of its 0 fails.
  std::array<WPARAM, 3> next{};
  for (const Received& entry : received) {
    const auto poster = static_cast<std::size_t>(entry.lparam);
    ASSERT_EQ(entry.wparam, next[poster]++) << "poster " << poster;
  }
  for (const HANDLE thread : threads) {
    CloseHandle(thread);
  }
  DestroyWindow(window);
}

// Answers kAsk with wParam * 10; with a window in lParam it first asks that window (wParam + 1) and adds one.
// Everything else goes to the recording procedure it replaced.
std::atomic<std::thread::id> asked_on{};
std::atomic<WNDPROC> recording_proc{nullptr};
LRESULT AnsweringProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != kAsk) {
    return CallWindowProc(recording_proc, window, message, wparam, lparam);
  }
  if (lparam == 0) {
    // Written in the branch that gives the final answer, so after a nested ask it names the thread
    // of the innermost window.
    asked_on = std::this_thread::get_id();
    return static_cast<LRESULT>(wparam * 10);
  }
  // This thread blocks here until the other window has answered. With wParam 1 the inner ask
  // carries 2 and answers 20, so the result is 21.
  return SendMessage(ToWindow(lparam), kAsk, wparam + 1, 0) + 1;
}

TEST_F(MessagePumpTest, SendRunsOnTheWindowsThreadAndServesSendsBackMeanwhile) {
  PumpThread pump;
  recording_proc = SetWindowProc(pump.Window(), &AnsweringProc);
  ASSERT_TRUE(recording_proc.load());
  const HWND own = MakeWindow(0, HWND{});
  // The replaced procedure is checked but not kept: both windows forward to the one stored in
  // recording_proc.
  ASSERT_TRUE(SetWindowProc(own, &AnsweringProc));

  EXPECT_EQ(SendMessage(pump.Window(), kAsk, 4, 0), 40);
  EXPECT_EQ(asked_on.load(), pump.Id());
  // The pump thread asks this thread back while this one waits for its answer.
  EXPECT_EQ(SendMessage(pump.Window(), kAsk, 1, FromWindow(own)), 21);
  // The inner ask ran on this thread although it was blocked in SendMessage. Without serving
  // incoming sends during that wait, the two threads would wait for each other.
  EXPECT_EQ(asked_on.load(), std::this_thread::get_id());

  // A platform thread's send to this thread is answered by the manual clock's advance, and the sender has
  // run on by the time it returns.
  struct Asker {
    HWND target;
    // Atomic because the asking thread writes it and the test thread reads it.
    std::atomic<LRESULT> answer{0};
    static DWORD Run(void* parameter) {
      auto& self = *static_cast<Asker*>(parameter);
      self.answer = SendMessage(self.target, kAsk, 7, 0);
      return 0;
    }
  } asker{own};
  const HANDLE thread = CreateThread(&Asker::Run, &asker);
  // This thread is not inside a send now, so the advance has to dispatch the ask. The answer is 7
  // * 10.
  ASSERT_TRUE(AdvanceClock(0));
  EXPECT_EQ(asker.answer, 70);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
  CloseHandle(thread);
  DestroyWindow(own);
}

TEST_F(MessagePumpTest, TimersRepeatAndThoseDueTogetherFireInSetOrder) {
  const HWND window = MakeWindow(0, HWND{});
  ASSERT_EQ(SetTimer(window, 3, 50, nullptr), 3u);
  ASSERT_EQ(SetTimer(window, 1, 50, nullptr), 1u);
  ASSERT_EQ(SetTimer(window, 2, 20, nullptr), 2u);
  // One tick short of the earliest timer, which has a period of 20.
  ASSERT_TRUE(AdvanceClock(19));
  EXPECT_TRUE(Log().Take(WM_TIMER).empty());
  // Reaches tick 50. Timer 2 was due at 20 and 40; timers 3 and 1 are both due at 50, and 3 was
  // set first.
  ASSERT_TRUE(AdvanceClock(31));
  const std::vector<Received> fired = Log().Take(WM_TIMER);
  EXPECT_EQ(TimerIds(fired), (std::vector<WPARAM>{2, 2, 3, 1}));
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_EQ(Elapsed(fired[0]), 20u);
  EXPECT_EQ(Elapsed(fired[1]), 40u);
  EXPECT_EQ(Elapsed(fired[3]), 50u);

  // Setting a timer again restarts it and puts it last among equals.
  ASSERT_TRUE(SetTimer(window, 3, 50, nullptr));
  // Timer 2 would otherwise fire at 60, 80 and 100 within the next advance. Timers 1 and 3 are now
  // both due at 100, with 3 behind 1 because it was set again.
  ASSERT_TRUE(KillTimer(window, 2));
  ASSERT_TRUE(AdvanceClock(50));
  EXPECT_EQ(TimerIds(Log().Take(WM_TIMER)), (std::vector<WPARAM>{1, 3}));
  // The id was already killed above, so a second kill fails and sets the error.
  EXPECT_FALSE(KillTimer(window, 2));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // With a window given, an id of 0 is refused.
  EXPECT_EQ(SetTimer(window, 0, 10, nullptr), 0u);
  DestroyWindow(window);
}

TEST_F(MessagePumpTest, AZeroTimerFiresAtOnceThenAtTheShortestPeriod) {
  const HWND window = MakeWindow(0, HWND{});
  ASSERT_TRUE(SetTimer(window, 1, 0, nullptr));
  // An advance of 0 is enough for a timer with period 0 to become due.
  ASSERT_TRUE(AdvanceClock(0));
  EXPECT_EQ(Log().Take(WM_TIMER).size(), 1u);
  // The repeat uses USER_TIMER_MINIMUM instead of 0. Stopping one tick short and then adding one
  // pins the period exactly; a true period of 0 would fire without end.
  ASSERT_TRUE(AdvanceClock(USER_TIMER_MINIMUM - 1));
  EXPECT_TRUE(Log().Take(WM_TIMER).empty());
  ASSERT_TRUE(AdvanceClock(1));
  EXPECT_EQ(Log().Take(WM_TIMER).size(), 1u);
  ASSERT_TRUE(KillTimer(window, 1));
  ASSERT_TRUE(AdvanceClock(10 * USER_TIMER_MINIMUM));
  EXPECT_TRUE(Log().Take(WM_TIMER).empty());
  DestroyWindow(window);
}

std::atomic<int> thread_timer_calls{0};
void CountThreadTimer(HWND, UINT message, UINT_PTR, DWORD) {
  if (message == WM_TIMER) {
    ++thread_timer_calls;
  }
}

TEST_F(MessagePumpTest, AThreadTimerCallsItsProcedureOnTheSettingThread) {
  constexpr DWORD kPeriod = 30;
  // There is no window to scope the id, so the returned id is the one KillTimer needs later.
  const UINT_PTR id = SetTimer(HWND{}, 0, kPeriod, &CountThreadTimer);
  ASSERT_NE(id, 0u);
  // Three periods in one step give three calls: periods passed over in a single advance are not
  // merged.
  ASSERT_TRUE(AdvanceClock(3 * kPeriod));
  EXPECT_EQ(thread_timer_calls, 3);
  ASSERT_TRUE(KillTimer(HWND{}, id));
  ASSERT_TRUE(AdvanceClock(3 * kPeriod));
  EXPECT_EQ(thread_timer_calls, 3);
  EXPECT_EQ(SetTimer(HWND{}, 0, kPeriod, nullptr), 0u) << "a thread timer needs a procedure";
}

// Blocks its thread on the gate while handling kBlock, so that the thread does not pump meanwhile.
HANDLE gate;
LRESULT BlockingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kBlock) {
    WaitForSingleObject(gate, INFINITE);
    return 0;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

TEST_F(MessagePumpTest, AnotherThreadSetsAndKillsTimersWithoutWaitingForThePump) {
  // Created unsignalled, and before the window can receive kBlock, since the handler waits on this
  // handle.
  gate = CreateEvent(true, false);
  PumpThread pump;
  const HWND window = pump.Window();
  const WNDPROC recording = SetWindowProc(window, &BlockingProc);
  PostMessage(window, kBlock, 0, 0);
  ASSERT_TRUE(AdvanceClock(0));  // the pump thread now waits at the gate

  // If setting a timer needed the owning thread, this call would hang: that thread is at the gate,
  // and this thread is the one that opens it.
  ASSERT_TRUE(SetTimer(window, 1, 10, nullptr));
  ASSERT_TRUE(SetTimer(window, 2, 10, nullptr));
  ASSERT_TRUE(AdvanceClock(10));
  // Timer 1 has been due since the advance, so killing it must also take back the pending firing.
  ASSERT_TRUE(KillTimer(window, 1)) << "killed while due and not yet retrieved";
  // Put back before the gate opens. BlockingProc passes WM_TIMER to DefWindowProc, so timer 2
  // would otherwise leave no entry in the log.
  SetWindowProc(window, recording);
  SetEvent(gate);
  ASSERT_TRUE(AdvanceClock(0));
  const std::vector<Received> fired = Log().Take(WM_TIMER);
  ASSERT_EQ(TimerIds(fired), std::vector<WPARAM>{2});
  EXPECT_EQ(fired[0].thread, pump.Id());
  ASSERT_TRUE(AdvanceClock(10));
  EXPECT_EQ(TimerIds(Log().Take(WM_TIMER)), std::vector<WPARAM>{2}) << "periodic on its own thread";
  CloseHandle(gate);
}

TEST_F(MessagePumpTest, PaintComesAfterPostsAndBeforeTimers) {
  const HWND window = MakeWindow(0, HWND{});
  // Drops whatever creating the window logged, since the order check below reads the whole log.
  Log().Take();
  // The requests are made in the reverse of the expected order, so the result cannot come from
  // call order.
  ASSERT_TRUE(SetTimer(window, 1, 0, nullptr));
  ASSERT_TRUE(InvalidateRect(window, nullptr, true));
  ASSERT_TRUE(InvalidateRect(window, nullptr, false));
  ASSERT_TRUE(PostMessage(window, WM_USER, 0, 0));
  ASSERT_TRUE(AdvanceClock(0));
  std::vector<UINT> order;
  for (const Received& entry : Log().Take()) {
    order.push_back(entry.message);
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER})) << "one paint for both requests";
  // Keeps a timer message from answering the peeks below, which expect either nothing or a paint.
  KillTimer(window, 1);

  // Validating takes the request back; UpdateWindow paints at once; painting off holds it.
  ASSERT_TRUE(InvalidateRect(window, nullptr, true));
  ASSERT_TRUE(ValidateRect(window, nullptr));
  MSG message;
  EXPECT_FALSE(PeekMessage(&message, PM_NOREMOVE));
  ASSERT_TRUE(InvalidateRect(window, nullptr, true));
  ASSERT_TRUE(UpdateWindow(window));
  EXPECT_EQ(Log().Take(WM_PAINT).size(), 1u) << "sent before UpdateWindow returns";
  SendMessage(window, WM_SETREDRAW, 0, 0);
  ASSERT_TRUE(InvalidateRect(window, nullptr, true));
  // The paint request is kept but not handed out while redrawing is off; turning it on again makes
  // the same request visible without another InvalidateRect.
  EXPECT_FALSE(PeekMessage(&message, PM_NOREMOVE));
  SendMessage(window, WM_SETREDRAW, 1, 0);
  ASSERT_TRUE(PeekMessage(&message, PM_NOREMOVE));
  EXPECT_EQ(message.message, WM_PAINT);
  DestroyWindow(window);
}

TEST_F(MessagePumpTest, QuitComesAfterThePostsAndEndsThePump) {
  const HWND window = MakeWindow(0, HWND{});
  PostMessage(window, WM_USER, 0, 0);
  PostQuitMessage(3);
  // Posted after the quit request and still retrieved before it: WM_QUIT is produced once no
  // posted message is left.
  PostMessage(window, WM_USER + 1, 0, 0);
  MSG message;
  ASSERT_TRUE(GetMessage(&message));
  EXPECT_EQ(message.message, WM_USER);
  ASSERT_TRUE(GetMessage(&message));
  EXPECT_EQ(message.message, WM_USER + 1);
  // False marks WM_QUIT, yet the message is still filled in, with the exit code in wParam.
  EXPECT_FALSE(GetMessage(&message));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 3u);

  // The advance's own pumping leaves the request to the thread's pump.
  PostQuitMessage(4);
  // If the advance consumed the quit request, the GetMessage below would have nothing to return
  // for it.
  ASSERT_TRUE(AdvanceClock(0));
  EXPECT_FALSE(GetMessage(&message));
  EXPECT_EQ(message.wParam, 4u);
  DestroyWindow(window);

  // A pump thread that quits ends, and its window dies with it before its handle is signalled.
  auto pump = std::make_unique<PumpThread>();
  const HWND pumped = pump->Window();
  PostMessage(pumped, testing::kQuitPump, 0, 0);
  ASSERT_TRUE(AdvanceClock(0));
  EXPECT_TRUE(pump->HasEnded());
  EXPECT_FALSE(IsWindow(pumped));
  EXPECT_FALSE(PostMessage(pumped, WM_USER, 0, 0));
}

std::atomic<std::thread::id> watched_thread{};
std::atomic<int> turns_seen{0};
std::atomic<int> retrieved_at_turn{-1};
// A plain pointer, so it must be set before watched_thread: CountTurn reads it after seeing a
// matching id in that atomic.
const PumpThread* watched_pump = nullptr;
// Turns of other threads are filtered out by id. The retrieved count is copied at the end of the
// turn, which shows whether the turn ended before or after the dispatching.
void CountTurn() {
  if (std::this_thread::get_id() == watched_thread.load()) {
    ++turns_seen;
    retrieved_at_turn = watched_pump->Retrieved();
  }
}

TEST_F(MessagePumpTest, ThePumpSleepsUntilAPostOrADueTimerAndEndsItsTurnFirst) {
  PumpThread pump;
  watched_pump = &pump;
  watched_thread = pump.Id();
  // Runs on every exit from the test, failed assertions included. It is declared after the pump
  // and so destroyed before it, which stops CountTurn, still registered, from following the
  // pointer to a dead pump.
  struct StopWatching {
    ~StopWatching() { watched_thread = std::thread::id{}; }
  } stop_watching;
  AddPumpTurnObserver(&CountTurn);
  // Advancing returns only while the pump waits: a pump that spun would never let it.
  ASSERT_TRUE(AdvanceClock(0));
  EXPECT_EQ(pump.Retrieved(), 0);

  PostMessage(pump.Window(), WM_USER, 0, 0);
  PostMessage(pump.Window(), WM_USER, 1, 0);
  ASSERT_TRUE(AdvanceClock(0));
  EXPECT_EQ(pump.Retrieved(), 2);
  EXPECT_EQ(retrieved_at_turn, 2) << "the turn ended after both were dispatched";
  // Two posts may be handled in one turn or in two, so the count is kept as a base and not
  // compared with a fixed number.
  const int turns = turns_seen;
  EXPECT_GE(turns, 1);

  ASSERT_TRUE(SetTimer(pump.Window(), 1, 50, nullptr));
  ASSERT_TRUE(AdvanceClock(49));
  EXPECT_EQ(pump.Retrieved(), 2);
  EXPECT_EQ(turns_seen, turns) << "no turn without work";
  ASSERT_TRUE(AdvanceClock(1));
  EXPECT_EQ(pump.Retrieved(), 3);
  const std::vector<Received> fired = Log().Take(WM_TIMER);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(Elapsed(fired[0]), 50u);
  // One due timer costs exactly one more turn.
  EXPECT_EQ(turns_seen, turns + 1);
}

TEST_F(MessagePumpTest, RegisteredMessagesAreOneNumberPerNameWhateverTheCase) {
  const UINT delayed = RegisterWindowMessage(u"PUMP_TEST_DELAYED_MESSAGE");
  EXPECT_GE(delayed, kFirstRegisteredMessage);
  EXPECT_LE(delayed, kLastRegisteredMessage);
  // The same name in lower case must give the same number, not a new one.
  EXPECT_EQ(RegisterWindowMessage(u"pump_test_delayed_message"), delayed);
  EXPECT_NE(RegisterWindowMessage(u"PUMP_TEST_OTHER_MESSAGE"), delayed);
  EXPECT_EQ(RegisterWindowMessage(u""), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace platform
