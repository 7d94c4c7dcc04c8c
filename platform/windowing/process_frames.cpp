/*
 * Turns a Frame into the bytes that travel over a link, and back. Both directions walk the same
 * fields in one fixed order, whatever the kind, so a field added or moved on one side needs the
 * same change on the other, clock helpers included.
 */
#include "platform/windowing/process_frames.h"

#include "platform/windowing/byte_record.h"

namespace platform {
namespace {

void PutClock(ByteWriter& writer, const ClockState& clock) {
  writer.Put(static_cast<std::uint8_t>(clock.manual));
  writer.Put(clock.now);
  writer.Put(clock.wall_at_zero);
  writer.Put(clock.bias_minutes);
  writer.Put(clock.tick_offset);
}

// Stops at the first field that cannot be read; on false the clock is only partly filled and has
// to be dropped.
bool GetClock(ByteReader& reader, ClockState& clock) {
  std::uint8_t manual = 0;
  const bool read = reader.Get(manual) && reader.Get(clock.now) && reader.Get(clock.wall_at_zero) &&
                    reader.Get(clock.bias_minutes) && reader.Get(clock.tick_offset);
  clock.manual = manual != 0;
  return read;
}

}  // namespace

std::vector<std::byte> EncodeFrame(const Frame& frame) {
  ByteWriter writer(true);
  writer.Put(frame.kind);
  writer.Put(frame.call);
  writer.Put(frame.window);
  writer.Put(frame.parent);
  writer.Put(frame.message);
  writer.Put(frame.wparam);
  writer.Put(frame.lparam);
  writer.Put(frame.data_tag);
  writer.PutBytes(frame.data);
  writer.PutText(frame.class_name);
  writer.PutText(frame.title);
  PutClock(writer, frame.clock);
  return writer.Finish();
}

std::optional<Frame> DecodeFrame(std::span<const std::byte> body) {
  ByteReader reader(body);
  Frame frame;
  // The closing AtEnd also refuses a body with bytes left over after the last field.
  const bool read = reader.Get(frame.kind) && reader.Get(frame.call) && reader.Get(frame.window) &&
                    reader.Get(frame.parent) && reader.Get(frame.message) && reader.Get(frame.wparam) &&
                    reader.Get(frame.lparam) && reader.Get(frame.data_tag) && reader.GetBytes(frame.data) &&
                    reader.GetText(frame.class_name) && reader.GetText(frame.title) && GetClock(reader, frame.clock) &&
                    reader.AtEnd();
  // Kinds 1 (kWelcome) to 10 (kReady) pass, 0 and 11 do not; a kind added after kReady needs this
  // bound moved.
  const auto kind = static_cast<std::uint8_t>(frame.kind);
  if (!read || kind < static_cast<std::uint8_t>(FrameKind::kWelcome) ||
      kind > static_cast<std::uint8_t>(FrameKind::kReady)) {
    return std::nullopt;
  }
  return frame;
}

}  // namespace platform
