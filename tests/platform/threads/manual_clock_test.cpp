// The manual clock and the threads started through the platform: what Advance guarantees.

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/clock/control.h"
#include "platform/clock/tick_count.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"

namespace platform {
namespace {

class ManualClockTest : public ::testing::Test {
 protected:
  void SetUp() override { SelectManualClock(); }
};

// Waits on `event` until `stop` is set, counting wake-ups.
struct Worker {
  HANDLE event = CreateEvent(false, false);
  std::atomic<bool> stop{false};
  std::atomic<int> wakeups{0};
  DWORD timeout = INFINITE;
  std::vector<DWORD> time_outs_at;  // written by the worker, read after Advance

  static DWORD Run(void* parameter) {
    auto& self = *static_cast<Worker*>(parameter);
    // The flag is read again after every wait, so the signal that ends the thread is also counted
    // as a wake-up.
    while (!self.stop) {
      const DWORD result = WaitForSingleObject(self.event, self.timeout);
      if (result == WAIT_TIMEOUT) {
        self.time_outs_at.push_back(GetTickCount());
      } else {
        ++self.wakeups;
      }
    }
    return 0;
  }
};

// The order matters: stop is set before the signal, or the worker could use up the signal, still
// see false and wait forever. The thread is joined before the handles are closed, because it uses
// the event and the caller's Worker until it ends.
void Finish(Worker& worker, HANDLE thread) {
  worker.stop = true;
  SetEvent(worker.event);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  CloseHandle(thread);
  CloseHandle(worker.event);
}

TEST_F(ManualClockTest, AWorkerWokenByAnEventRunsBeforeAdvanceReturns) {
  Worker worker;
  const HANDLE thread = CreateThread(&Worker::Run, &worker);
  ASSERT_TRUE(thread);
  for (int round = 1; round <= 50; ++round) {
    SetEvent(worker.event);
    // Advancing by 0 moves no time but lets the worker run until it waits again. Without it, two
    // signals could merge into one on the auto-reset event and the count would fall behind.
    ASSERT_TRUE(AdvanceClock(0));
    ASSERT_EQ(worker.wakeups, round);
  }
  Finish(worker, thread);
}

TEST_F(ManualClockTest, ATimedWaitTimesOutExactlyAtItsDueTime) {
  Worker worker;
  worker.timeout = 100;
  const DWORD start = GetTickCount();
  const HANDLE thread = CreateThread(&Worker::Run, &worker);
  // Without this step the worker's 100 ms might begin after time has already moved, and the
  // time-out would come late.
  AdvanceClock(0);  // the worker is now waiting
  AdvanceClock(99);
  EXPECT_TRUE(worker.time_outs_at.empty());
  AdvanceClock(1);
  ASSERT_EQ(worker.time_outs_at.size(), 1u);
  // Unsigned subtraction gives the right distance even if the tick count wraps.
  EXPECT_EQ(worker.time_outs_at[0] - start, 100u);

  // One long advance steps through every due time in order.
  AdvanceClock(350);
  // The clock stands at 450 ms, so waits have ended at 100, 200, 300 and 400; the next is due at
  // 500.
  ASSERT_EQ(worker.time_outs_at.size(), 4u);
  EXPECT_EQ(worker.time_outs_at[1] - start, 200u);
  EXPECT_EQ(worker.time_outs_at[3] - start, 400u);
  Finish(worker, thread);
}

// Thread A sleeps, then wakes B through an event; B records the time. Advance waits for the whole chain.
struct Chain {
  HANDLE go = CreateEvent(false, false);
  std::atomic<DWORD> b_saw{0};
};

DWORD SleepThenSignal(void* parameter) {
  auto& chain = *static_cast<Chain*>(parameter);
  Sleep(30);
  SetEvent(chain.go);
  return 0;
}

DWORD WaitAndRecord(void* parameter) {
  auto& chain = *static_cast<Chain*>(parameter);
  WaitForSingleObject(chain.go, INFINITE);
  chain.b_saw = GetTickCount();
  return 0;
}

TEST_F(ManualClockTest, WakeUpsPassedBetweenThreadsSettleWithinOneStep) {
  Chain chain;
  const DWORD start = GetTickCount();
  const HANDLE b = CreateThread(&WaitAndRecord, &chain);
  const HANDLE a = CreateThread(&SleepThenSignal, &chain);
  // At 29 ms A still sleeps. The last millisecond ends its sleep, and B must wake and record 30
  // before that same call returns.
  AdvanceClock(29);
  EXPECT_EQ(chain.b_saw, 0u);
  AdvanceClock(1);
  EXPECT_EQ(chain.b_saw - start, 30u);
  const HANDLE both[] = {a, b};
  // The result names the first signalled handle, a, so b is checked on its own.
  EXPECT_EQ(WaitForMultipleObjects(both, 0), WAIT_OBJECT_0) << "both have ended";
  EXPECT_EQ(WaitForSingleObject(b, 0), WAIT_OBJECT_0);
  CloseHandle(a);
  CloseHandle(b);
  CloseHandle(chain.go);
}

TEST_F(ManualClockTest, ThreadHandlesAreSignalledWhenTheThreadReturns) {
  const HANDLE thread = CreateThread([](void*) -> DWORD { return 7; }, nullptr);
  ASSERT_TRUE(thread);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "stays signalled";
  EXPECT_TRUE(CloseHandle(thread));
  // Without a thread routine no handle is made.
  EXPECT_FALSE(CreateThread(nullptr, nullptr));
}

}  // namespace
}  // namespace platform
