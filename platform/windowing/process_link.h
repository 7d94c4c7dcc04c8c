#pragma once

// One socket to another process of the window namespace, with a thread that reads its frames and one
// that writes them. Queueing a frame never blocks, so that a peer that stops reading holds up nobody;
// frames leave in the order they were queued. Internal to the windowing service.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace platform {

class ProcessLink {
 public:
  // Called on the reading thread: a frame's body, and once, the end of the link (closed, broken or
  // cut off for a frame too long), by which time the socket is closed.
  using FrameHandler = std::function<void(std::span<const std::byte> body)>;
  using CloseHandler = std::function<void()>;

  // Takes the connected socket `descriptor`; `number` is the peer's process number.
  ProcessLink(int descriptor, std::uint32_t number);
  ProcessLink(const ProcessLink&) = delete;
  ProcessLink& operator=(const ProcessLink&) = delete;
  // Ends the link and waits for its threads; never call it on the reading thread.
  ~ProcessLink();

  void Start(FrameHandler on_frame, CloseHandler on_close);
  // False once the link is closed.
  bool Queue(std::vector<std::byte> frame);
  // Ends the link; the reading thread reports the close. Frames not yet written are dropped.
  void Close();
  // Ends the link once the frames queued so far are written, or once `limit` has passed for a peer that
  // does not read them: a process that leaves still sends the replies it owes.
  void Finish(std::chrono::milliseconds limit);

  bool IsClosed();
  std::uint32_t Number() const { return number_; }
  // Frames queued since the last call, which starts the count again.
  std::uint64_t TakeQueuedCount();

 private:
  void ReadFrames(const FrameHandler& on_frame, const CloseHandler& on_close);
  void WriteFrames();

  const int descriptor_;
  const std::uint32_t number_;
  std::mutex mutex_;
  std::condition_variable ready_;
  // Told when the writer has nothing left to write.
  std::condition_variable drained_;
  std::deque<std::vector<std::byte>> outbox_;
  std::uint64_t queued_ = 0;
  bool closed_ = false;
  bool writing_ = false;
  std::thread reader_;
  std::thread writer_;
};

}  // namespace platform
