/*
 * Checks the power notifications, the power state query and the battery status. Tests request
 * notifications for message queues, change the state with DeliverPowerState and read the records
 * back with Receive, which does not wait. State and battery level outlive a single test, so
 * TearDown returns the state to on, and the battery test resets its level itself.
 */
#include "platform/power/power.h"

#include <array>
#include <cstring>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/clock/control.h"
#include "platform/power/control.h"
#include "platform/power/power_status.h"
#include "platform/threads/message_queue.h"
#include "platform/threads/wait.h"

namespace platform {
namespace {

HANDLE MakeQueue(DWORD max_message = kMaxPowerBroadcastBytes) {
  MSGQUEUEOPTIONS options;
  options.cbMaxMessage = max_message;
  // The test holds the reading end; the power code does the writing.
  options.bReadAccess = 1;
  return CreateMsgQueue(&options);
}

struct Received {
  DWORD bytes = 0;
  POWER_BROADCAST record;
};

bool Receive(HANDLE queue, Received* received) {
  // Records vary in length with the state's name, so the message is read as raw bytes and only the
  // bytes received are copied into the record. The zero timeout makes an empty queue return false
  // at once.
  std::array<BYTE, kMaxPowerBroadcastBytes> buffer{};
  if (!ReadMsgQueue(queue, buffer, &received->bytes, 0, nullptr)) {
    return false;
  }
  std::memcpy(&received->record, buffer.data(), received->bytes);
  return true;
}

class PowerTest : public ::testing::Test {
 protected:
  void SetUp() override { SelectManualClock(); }
  void TearDown() override { DeliverPowerState(kPowerStateOnName, kPowerStateOnFlags); }
};

TEST_F(PowerTest, TransitionsReachEveryRequestingQueueAsBroadcastRecords) {
  const HANDLE first = MakeQueue();
  const HANDLE second = MakeQueue();
  const HANDLE first_request = RequestPowerNotifications(first, PBT_TRANSITION);
  const HANDLE second_request = RequestPowerNotifications(second, PBT_TRANSITION);
  ASSERT_TRUE(first_request);
  ASSERT_TRUE(second_request);

  DeliverPowerState(kPowerStateIdleName, kPowerStateIdleFlags);
  for (const HANDLE queue : {first, second}) {
    Received received;
    ASSERT_TRUE(Receive(queue, &received));
    EXPECT_EQ(received.record.Message, PBT_TRANSITION);
    EXPECT_EQ(received.record.Flags, POWER_STATE_USERIDLE);
    const std::u16string_view name(kPowerStateIdleName);
    // Length counts bytes, not characters, and leaves out a terminator; the whole message is the
    // header plus this.
    EXPECT_EQ(received.record.Length, name.size() * sizeof(WCHAR));
    EXPECT_EQ(received.bytes, kPowerBroadcastHeaderBytes + received.record.Length);
    EXPECT_EQ(std::u16string_view(received.record.SystemPowerState, name.size()), name);
  }

  ASSERT_TRUE(StopPowerNotifications(first_request));
  DeliverPowerState(kPowerStateOnName, kPowerStateOnFlags);
  Received received;
  // The record of the first transition was read above, so anything found here would have come from
  // the second.
  EXPECT_FALSE(Receive(first, &received)) << "a stopped request gets nothing";
  ASSERT_TRUE(Receive(second, &received));
  EXPECT_EQ(received.record.Flags, POWER_STATE_ON | POWER_STATE_BACKLIGHTON);

  // Clearing the error first proves that the code checked below was set by the failing call.
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(StopPowerNotifications(first_request));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_TRUE(CloseHandle(second_request)) << "closing the handle ends a request too";
  DeliverPowerState(kPowerStateOffName, kPowerStateOffFlags);
  EXPECT_FALSE(Receive(second, &received));
  CloseMsgQueue(first);
  CloseMsgQueue(second);
}

TEST_F(PowerTest, RequestsNeedAQueueAndAKnownKind) {
  const HANDLE queue = MakeQueue();
  // No queue, no kind at all, and a bit that is not accepted as a kind. The pairs must share one
  // type to form a list, hence the explicit DWORD and HANDLE.
  for (const auto& [target, kinds] :
       {std::pair{HANDLE{}, PBT_TRANSITION}, std::pair{queue, DWORD{0}}, std::pair{queue, DWORD{0x80}}}) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(RequestPowerNotifications(target, kinds));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  CloseMsgQueue(queue);
}

TEST_F(PowerTest, AClosedOrTooSmallQueueLosesItsRecordsHarmlessly) {
  // Room for the header alone, so a record with a name does not fit.
  const HANDLE small = MakeQueue(kPowerBroadcastHeaderBytes);
  const HANDLE closed = MakeQueue();
  const HANDLE small_request = RequestPowerNotifications(small, PBT_TRANSITION);
  const HANDLE closed_request = RequestPowerNotifications(closed, PBT_TRANSITION);
  // Closed while its request is still active, so the delivery meets a queue that is gone.
  CloseMsgQueue(closed);
  DeliverPowerState(kPowerStateIdleName, kPowerStateIdleFlags);
  // A reading handle is signalled while a message waits; the timeout shows that not even a
  // shortened record was stored.
  EXPECT_EQ(WaitForSingleObject(small, 0), WAIT_TIMEOUT);
  StopPowerNotifications(small_request);
  StopPowerNotifications(closed_request);
  CloseMsgQueue(small);
}

TEST_F(PowerTest, TheStateQueryGivesTheLastStateWithItsNameCutToTheBuffer) {
  DeliverPowerState(u"a-very-long-state-name", kPowerStateIdleFlags);
  // Five places hold four characters and the terminator, so the name is cut to a-ve and the call
  // still succeeds.
  std::array<WCHAR, 5> name{};
  DWORD flags = 0;
  ASSERT_TRUE(GetSystemPowerState(name, &flags));
  EXPECT_EQ(flags, POWER_STATE_USERIDLE);
  EXPECT_EQ(std::u16string_view(name.data()), u"a-ve");
  // Without a buffer for the name the flags can still be asked for; the reverse, a name without
  // flags, is refused.
  EXPECT_TRUE(GetSystemPowerState({}, &flags));
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(GetSystemPowerState(name, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(PowerTest, TheStatusGivesTheBatteryLevelTheDeviceSet) {
  SYSTEM_POWER_STATUS_EX status;
  ASSERT_TRUE(GetSystemPowerStatusEx(&status));
  EXPECT_EQ(status.BatteryLifePercent, 100);
  // The unknown marker is passed through like a level, not turned into a percentage.
  for (const BYTE level : {BYTE{0}, BYTE{37}, BATTERY_PERCENTAGE_UNKNOWN}) {
    SetBatteryLevel(level);
    ASSERT_TRUE(GetSystemPowerStatusEx(&status));
    EXPECT_EQ(status.BatteryLifePercent, level);
  }
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(GetSystemPowerStatusEx(nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetBatteryLevel(100);
}

}  // namespace
}  // namespace platform
