/*
 * Pins down the rules of waiting on one or several events: the lowest signalled index is reported,
 * manual-reset events stay signalled, auto-reset events are used up by the wait they end, and bad
 * handles or handle counts fail. CreateEvent's first argument chooses manual reset, its second the
 * starting state. The waits run on the test's own thread, so an INFINITE one must find a signal or
 * fail at once.
 */
#include "platform/threads/wait.h"

#include <array>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/clock/control.h"
#include "platform/threads/event.h"

namespace platform {
namespace {

class WaitTest : public ::testing::Test {
 protected:
  void SetUp() override { SelectManualClock(); }
};

TEST_F(WaitTest, LowestSignalledIndexWins) {
  const std::array events{CreateEvent(true, false), CreateEvent(true, false), CreateEvent(true, false)};
  EXPECT_EQ(WaitForMultipleObjects(events, 0), WAIT_TIMEOUT);
  SetEvent(events[2]);
  SetEvent(events[1]);
  // Index 1 wins although index 2 was set first, and both stay signalled for the next wait.
  EXPECT_EQ(WaitForMultipleObjects(events, INFINITE), WAIT_OBJECT_0 + 1);
  SetEvent(events[0]);
  EXPECT_EQ(WaitForMultipleObjects(events, INFINITE), WAIT_OBJECT_0);
  for (const HANDLE event : events) {
    CloseHandle(event);
  }
}

TEST_F(WaitTest, AutoResetEventsResetOnTheWaitThatTakesThem) {
  const HANDLE automatic = CreateEvent(false, true);
  const HANDLE manual = CreateEvent(true, true);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ResetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

  // Only the auto-reset object that ended a wait is consumed, not a signalled one behind it.
  SetEvent(automatic);
  const HANDLE both[] = {manual, automatic};
  // Reset above, manual is set again; standing first, it ends the wait and leaves automatic's
  // signal for the wait after.
  SetEvent(manual);
  EXPECT_EQ(WaitForMultipleObjects(both, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  CloseHandle(automatic);
  CloseHandle(manual);
}

TEST_F(WaitTest, DeadAndWrongHandlesFailHarmlessly) {
  const HANDLE event = CreateEvent(true, false);
  ASSERT_TRUE(CloseHandle(event));
  SetLastError(ERROR_SUCCESS);
  // An infinite wait on a closed handle has to fail straight away, or the test would hang.
  EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(SetEvent(event));
  EXPECT_FALSE(ResetEvent(HANDLE{}));
  EXPECT_EQ(WaitForMultipleObjects({}, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  const std::array<HANDLE, MAXIMUM_WAIT_OBJECTS + 1> too_many{};
  EXPECT_EQ(WaitForMultipleObjects(too_many, 0), WAIT_FAILED);
}

}  // namespace
}  // namespace platform
