/*
 * Runs one socket with two threads: the reader hands each length-prefixed body to the handler, the
 * writer sends what Queue put in the outbox. The mutex guards the outbox, the count and the flags,
 * and is not held during a receive or send. Ending the link sets closed_ and shuts the socket
 * down, which brings both threads out; the reader then joins the writer, closes the descriptor and
 * reports the close.
 */
#include "platform/windowing/process_link.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/windowing/process_frames.h"

namespace platform {
namespace {

bool ReadExactly(int descriptor, std::span<std::byte> bytes) {
  while (!bytes.empty()) {
    // A stream may deliver a 4-byte length as 1 and then 3 bytes, hence the loop. A result of 0 is
    // the peer's end of stream and counts as failure.
    const ssize_t got = recv(descriptor, bytes.data(), bytes.size(), 0);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(got));
  }
  return true;
}

bool WriteAll(int descriptor, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes a write to a vanished peer return an error instead of raising SIGPIPE.
    const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) {
      continue;
    }
    if (sent <= 0) {
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(sent));
  }
  return true;
}

}  // namespace

ProcessLink::ProcessLink(int descriptor, std::uint32_t number) : descriptor_(descriptor), number_(number) {}

ProcessLink::~ProcessLink() {
  Close();
  // Asked before the join, after which joinable() is false for every link.
  const bool started = reader_.joinable();
  if (started) {
    reader_.join();
  }
  // The reading thread has closed the socket.
  if (!started) {
    close(descriptor_);
  }
}

void ProcessLink::Start(FrameHandler on_frame, CloseHandler on_close) {
  reader_ = std::thread(
      [this, on_frame = std::move(on_frame), on_close = std::move(on_close)] { ReadFrames(on_frame, on_close); });
  writer_ = std::thread([this] { WriteFrames(); });
}

bool ProcessLink::Queue(std::vector<std::byte> frame) {
  std::lock_guard lock(mutex_);
  if (closed_) {
    return false;
  }
  outbox_.push_back(std::move(frame));
  ++queued_;
  ready_.notify_one();
  return true;
}

void ProcessLink::Close() {
  std::lock_guard lock(mutex_);
  if (!closed_) {
    closed_ = true;
    // Wakes the reading thread out of its receive; the writer sees the flag.
    shutdown(descriptor_, SHUT_RDWR);
    ready_.notify_one();
  }
}

void ProcessLink::Finish(std::chrono::milliseconds limit) {
  {
    std::unique_lock lock(mutex_);
    // The frame being sent has already left the outbox, so an empty outbox alone does not mean
    // that everything is written.
    drained_.wait_for(lock, limit, [this] { return closed_ || (outbox_.empty() && !writing_); });
  }
  Close();
}

bool ProcessLink::IsClosed() {
  std::lock_guard lock(mutex_);
  return closed_;
}

std::uint64_t ProcessLink::TakeQueuedCount() {
  std::lock_guard lock(mutex_);
  const std::uint64_t count = queued_;
  queued_ = 0;
  return count;
}

void ProcessLink::ReadFrames(const FrameHandler& on_frame, const CloseHandler& on_close) {
  std::vector<std::byte> body;
  for (;;) {
    std::uint32_t length = 0;
    // The length is checked before the resize, so an announced size above kMaxFrameBody never
    // leads to an allocation.
    if (!ReadExactly(descriptor_, std::as_writable_bytes(std::span(&length, 1))) || length > kMaxFrameBody) {
      break;
    }
    body.resize(length);
    if (!ReadExactly(descriptor_, body)) {
      break;
    }
    on_frame(body);
  }
  Close();
  // The socket goes with the link's end, not with the last holder of the link.
  writer_.join();
  // Closed only after the writer has ended: a descriptor number freed earlier could be reused and
  // receive its bytes.
  close(descriptor_);
  on_close();
}

void ProcessLink::WriteFrames() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ready_.wait(lock, [this] { return closed_ || !outbox_.empty(); });
    if (closed_) {
      drained_.notify_all();
      return;
    }
    std::vector<std::byte> frame = std::move(outbox_.front());
    outbox_.pop_front();
    writing_ = true;
    lock.unlock();
    const bool written = WriteAll(descriptor_, frame);
    lock.lock();
    writing_ = false;
    if (outbox_.empty()) {
      drained_.notify_all();
    }
    if (!written) {
      closed_ = true;
      shutdown(descriptor_, SHUT_RDWR);
      drained_.notify_all();
      return;
    }
  }
}

}  // namespace platform
