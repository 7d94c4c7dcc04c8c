/*
 * Keeps byte messages in a deque that is written and read under the scheduler's lock. Two
 * waitables describe the same queue: the handle's object, signalled by a message or by SetEvent,
 * and an inner one signalled by messages alone, on which a read blocks. A write therefore wakes
 * the waiters of both.
 */
#include "platform/threads/message_queue.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/threads/scheduler.h"

namespace platform {
namespace {

struct QueuedMessage {
  std::vector<BYTE> bytes;
  DWORD flags = 0;
};

class MessageQueue;

// Signalled while a message is queued, whatever wake-ups the queue's handle was given: what a read waits on.
class MessagesQueued final : public Waitable {
 public:
  explicit MessagesQueued(const MessageQueue& queue) : queue_(queue) {}
  bool IsSignalled() const override;

 private:
  const MessageQueue& queue_;
};

class MessageQueue final : public KernelObject, public Waitable {
 public:
  explicit MessageQueue(const MSGQUEUEOPTIONS& options) : options_(options) {}

  bool IsSignalled() const override { return !messages_.empty() || woken_; }
  // A satisfied wait uses up the wake-up only; queued messages keep the handle signalled until
  // they are read.
  void OnWaitSatisfied() override { woken_ = false; }
  bool Signal() override {
    woken_ = true;
    WakeWaiters();
    return true;
  }

  bool Write(std::span<const BYTE> message, DWORD flags) {
    if (message.empty() || message.size() > options_.cbMaxMessage) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return false;
    }
    // With dwMaxMessages 2, a third write without a read in between fails at once.
    if (options_.dwMaxMessages != 0 && messages_.size() >= options_.dwMaxMessages) {
      SetLastError(ERROR_TIMEOUT);
      return false;
    }
    messages_.push_back(QueuedMessage{std::vector<BYTE>(message.begin(), message.end()), flags});
    WakeWaiters();
    // The inner waitable has its own waiter list, so reads blocked on an empty queue need this
    // second call.
    queued_.WakeWaiters();
    return true;
  }

  // Needs the scheduler's lock held; the wait releases it while blocked, which is what lets a
  // writer in. With a zero timeout an empty queue fails immediately.
  bool Read(SchedulerLock& lock, std::span<BYTE> buffer, DWORD* bytes_read, DWORD timeout, DWORD* flags) {
    Waitable* const queued[] = {&queued_};
    if (messages_.empty() && !Scheduler::Instance().Wait(lock, queued, timeout)) {
      SetLastError(ERROR_TIMEOUT);
      return false;
    }
    const QueuedMessage& message = messages_.front();
    *bytes_read = static_cast<DWORD>(message.bytes.size());
    // The length is already reported here: a 10-byte message and a 4-byte buffer give 10, and the
    // message stays in front for another try.
    if (message.bytes.size() > buffer.size()) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return false;
    }
    std::copy(message.bytes.begin(), message.bytes.end(), buffer.begin());
    if (flags) {
      *flags = message.flags;
    }
    messages_.pop_front();
    return true;
  }

  bool HasMessages() const { return !messages_.empty(); }

 private:
  const MSGQUEUEOPTIONS options_;
  std::deque<QueuedMessage> messages_;
  bool woken_ = false;
  MessagesQueued queued_{*this};
};

// Defined after MessageQueue because it needs the complete class.
bool MessagesQueued::IsSignalled() const {
  return queue_.HasMessages();
}

}  // namespace

HANDLE CreateMsgQueue(const MSGQUEUEOPTIONS* options) {
  if (!options || options->dwSize != sizeof(MSGQUEUEOPTIONS) || options->dwFlags != 0 || options->cbMaxMessage == 0 ||
      options->bReadAccess == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HANDLE{};
  }
  return AddKernelObject(std::make_shared<MessageQueue>(*options));
}

bool ReadMsgQueue(HANDLE queue, std::span<BYTE> buffer, DWORD* bytes_read, DWORD timeout, DWORD* flags) {
  // The shared pointer keeps the queue alive through a blocking read, even if its handle is closed
  // meanwhile.
  const std::shared_ptr<MessageQueue> object = FindKernelObjectOf<MessageQueue>(queue);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  if (!bytes_read) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  SchedulerLock lock = Scheduler::Instance().Lock();
  return object->Read(lock, buffer, bytes_read, timeout, flags);
}

bool WriteMsgQueue(HANDLE queue, std::span<const BYTE> message, DWORD flags) {
  const std::shared_ptr<MessageQueue> object = FindKernelObjectOf<MessageQueue>(queue);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  SchedulerLock lock = Scheduler::Instance().Lock();
  return object->Write(message, flags);
}

bool CloseMsgQueue(HANDLE queue) {
  // CloseHandle takes handles of other kinds too, so the type is checked first.
  if (!FindKernelObjectOf<MessageQueue>(queue)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return CloseHandle(queue);
}

}  // namespace platform
