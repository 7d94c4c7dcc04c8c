/*
 * Exercises message queues from one thread and between threads: what the handle's signal means,
 * which messages and buffers are refused, and how a waiting reader ends. MakeQueue and Write give
 * the tests queues that take up to 44 bytes a message, and messages of one DWORD. The tests with
 * reader threads run on the manual clock and use AdvanceClock to let a reader settle before they
 * look at its atomics.
 */
#include "platform/threads/message_queue.h"

#include <array>
#include <atomic>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/clock/control.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"

namespace platform {
namespace {

constexpr DWORD kMessageSize = 44;

// Read access is set because the tests both read and write through this one handle. A maximum of 0
// still lets several messages queue.
HANDLE MakeQueue(DWORD max_messages = 0) {
  MSGQUEUEOPTIONS options;
  options.dwMaxMessages = max_messages;
  options.cbMaxMessage = kMessageSize;
  options.bReadAccess = 1;
  return CreateMsgQueue(&options);
}

bool Write(HANDLE queue, DWORD word) {
  std::array<BYTE, sizeof(DWORD)> bytes;
  std::memcpy(bytes.data(), &word, sizeof word);
  // With a time-out of 0, a full queue fails the write at once instead of waiting for room.
  return WriteMsgQueue(queue, bytes, 0);
}

class MessageQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { SelectManualClock(); }
};

TEST_F(MessageQueueTest, HandleIsSignalledWhileAMessageIsQueued) {
  const HANDLE queue = MakeQueue();
  ASSERT_TRUE(queue);
  EXPECT_EQ(WaitForSingleObject(queue, 0), WAIT_TIMEOUT);
  ASSERT_TRUE(Write(queue, 1));
  ASSERT_TRUE(Write(queue, 2));
  // Waiting and reading are separate: the signal lasts until the last message has been read.
  EXPECT_EQ(WaitForSingleObject(queue, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(queue, 0), WAIT_OBJECT_0) << "a wait takes no message";

  std::array<BYTE, kMessageSize> buffer{};
  DWORD read = 0;
  DWORD flags = 1;
  ASSERT_TRUE(ReadMsgQueue(queue, buffer, &read, 0, &flags));
  EXPECT_EQ(read, sizeof(DWORD));
  // The first byte is the low byte of the DWORD, so it equals the small word written. Messages
  // come out in the order they went in.
  EXPECT_EQ(buffer[0], 1);
  EXPECT_EQ(flags, 0u);
  ASSERT_TRUE(ReadMsgQueue(queue, buffer, &read, 0, nullptr));
  EXPECT_EQ(buffer[0], 2);
  EXPECT_EQ(WaitForSingleObject(queue, 0), WAIT_TIMEOUT);
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(ReadMsgQueue(queue, buffer, &read, 0, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);
  EXPECT_TRUE(CloseMsgQueue(queue));
  EXPECT_FALSE(Write(queue, 3));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(MessageQueueTest, RefusesWhatDoesNotFit) {
  MSGQUEUEOPTIONS options;
  options.cbMaxMessage = kMessageSize;
  EXPECT_FALSE(CreateMsgQueue(&options)) << "no read access";
  options.bReadAccess = 1;
  options.dwSize = 0;
  EXPECT_FALSE(CreateMsgQueue(&options));

  const HANDLE queue = MakeQueue(1);
  const std::array<BYTE, kMessageSize + 1> too_long{};
  EXPECT_FALSE(WriteMsgQueue(queue, too_long, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  ASSERT_TRUE(Write(queue, 1));
  EXPECT_FALSE(Write(queue, 2)) << "full";
  EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);

  std::array<BYTE, 2> small{};
  DWORD read = 0;
  // Two bytes cannot hold the message's four: the call fails, reports the needed size in read, and
  // leaves the message for the next try.
  EXPECT_FALSE(ReadMsgQueue(queue, small, &read, 0, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(read, sizeof(DWORD));
  std::array<BYTE, kMessageSize> buffer{};
  EXPECT_TRUE(ReadMsgQueue(queue, buffer, &read, 0, nullptr)) << "the message stayed queued";
  CloseHandle(queue);
}

// The frames' power threads: wait for the queue without time-out, read, and end when told to stop by a
// stop flag and a signal on the queue.
struct PowerReader {
  HANDLE queue = MakeQueue();
  std::atomic<bool> stop{false};
  std::atomic<int> received{0};
  std::atomic<DWORD> last_word{0};

  static DWORD Run(void* parameter) {
    auto& self = *static_cast<PowerReader*>(parameter);
    while (!self.stop) {
      if (WaitForSingleObject(self.queue, INFINITE) != WAIT_OBJECT_0) {
        break;
      }
      std::array<BYTE, kMessageSize> buffer{};
      DWORD read = 0;
      // A signal without a message makes this read fail at once, so nothing is counted and the
      // loop gets back to the stop flag.
      if (ReadMsgQueue(self.queue, buffer, &read, 0, nullptr)) {
        DWORD word = 0;
        std::memcpy(&word, buffer.data(), sizeof word);
        // The word is stored before the count goes up, so whoever sees the new count also sees its
        // word.
        self.last_word = word;
        ++self.received;
      }
    }
    return 0;
  }
};

TEST_F(MessageQueueTest, AReaderThreadTakesEachMessageAndStopsWhenSignalled) {
  PowerReader reader;
  const HANDLE thread = CreateThread(&PowerReader::Run, &reader);
  for (DWORD word = 1; word <= 3; ++word) {
    ASSERT_TRUE(Write(reader.queue, word));
    AdvanceClock(0);
    EXPECT_EQ(reader.received, static_cast<int>(word));
    EXPECT_EQ(reader.last_word, word);
  }
  reader.stop = true;
  // SetEvent on the queue handle wakes the reader without a message, so received stays at 3. The
  // flag is set first, or the reader could go back to waiting.
  EXPECT_TRUE(SetEvent(reader.queue));
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  EXPECT_EQ(reader.received, 3);
  CloseHandle(thread);
  CloseHandle(reader.queue);
}

TEST_F(MessageQueueTest, ATimedReadEndsAtItsDueTimeOrWithTheMessage) {
  struct TimedRead {
    HANDLE queue = MakeQueue();
    std::atomic<int> outcome{0};  // 1 read, 2 timed out
    static DWORD Run(void* parameter) {
      auto& self = *static_cast<TimedRead*>(parameter);
      std::array<BYTE, kMessageSize> buffer{};
      DWORD read = 0;
      self.outcome = ReadMsgQueue(self.queue, buffer, &read, 50, nullptr) ? 1 : 2;
      return 0;
    }
  };
  TimedRead timed_out;
  const HANDLE first = CreateThread(&TimedRead::Run, &timed_out);
  // The read is due at 50 ms, so one millisecond earlier it must still be waiting.
  AdvanceClock(49);
  EXPECT_EQ(timed_out.outcome, 0);
  AdvanceClock(1);
  EXPECT_EQ(timed_out.outcome, 2);

  TimedRead served;
  const HANDLE second = CreateThread(&TimedRead::Run, &served);
  AdvanceClock(10);
  // Ten of the 50 ms have passed; the message ends the read with no more time passing.
  Write(served.queue, 9);
  AdvanceClock(0);
  EXPECT_EQ(served.outcome, 1);
  for (const HANDLE handle : {first, second, timed_out.queue, served.queue}) {
    WaitForSingleObject(handle, 0);
    CloseHandle(handle);
  }
}

}  // namespace
}  // namespace platform
