#pragma once

// The frames that processes sharing one window namespace exchange over their socket, and their
// encoding: a 32-bit body length, then the body, whose first byte is the kind. Both ends run on the same
// host, so numbers travel in host byte order. Internal to the windowing service.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/clock/clock_source.h"

namespace platform {

// No frame is longer: a peer that announces more is cut off.
constexpr std::uint32_t kMaxFrameBody = 1U << 20;

enum class FrameKind : std::uint8_t {
  kWelcome = 1,        // server to a new peer: its process number and the clock
  kWindowAdded = 2,    // a window of the sender's was created
  kWindowRemoved = 3,  // ... died
  kPost = 4,
  kSend = 5,
  kReply = 6,
  kClock = 7,      // server: follow this time line, then report
  kClockDone = 8,  // peer: followed, with how many frames it queued meanwhile
  kState = 9,      // a change of the shared state (shared_state.h), in `data`
  kReady = 10,     // server to a new peer: every window and all the state it had at the join have been sent
};

// One frame's fields; which ones count depends on the kind.
struct Frame {
  FrameKind kind = FrameKind::kPost;
  std::uint64_t call = 0;  // kSend and kReply: the sender's call number; kClock(Done): the round
  std::uint32_t window = 0;
  std::uint32_t parent = 0;
  std::uint32_t message = 0;
  std::uint64_t wparam = 0;
  std::uint64_t lparam = 0;
  std::uint64_t data_tag = 0;  // WM_COPYDATA's dwData; kReply: the result; kClockDone: the frame count
  std::vector<std::byte> data;
  std::u16string class_name;
  std::u16string title;
  ClockState clock;
};

// The whole frame, length first.
std::vector<std::byte> EncodeFrame(const Frame& frame);

// A body as received (without its length); nothing for a body that is cut short or of an unknown kind.
std::optional<Frame> DecodeFrame(std::span<const std::byte> body);

}  // namespace platform
