#pragma once

// The events of a seeded monkey, as script lines: taps, drags, keys, rotations, lock and power changes,
// messages, calls, voicemail, appointments, pictures, the media player, and stops and starts. The same
// seed gives the same events for the same states of the phone, on any machine.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/base/system_time.h"
#include "simulator/screen_geometry.h"

namespace simulator {

// What the next event depends on: the phone as it is now.
struct MonkeyWorld {
  ScreenMode mode;
  platform::SYSTEMTIME now;  // local wall time
  bool home_running = false;
  bool player_running = false;
};

class MonkeyEvents {
 public:
  // `pictures` are host files that the monkey copies onto the phone; `player` says whether the media
  // player's program can be started.
  MonkeyEvents(std::uint64_t seed, std::vector<std::filesystem::path> pictures, bool player);

  // The lines that come first: the mail account that the mails go to.
  std::vector<std::string> Opening() const;
  // The lines of the next event for a phone in that state.
  std::vector<std::string> Next(const MonkeyWorld& world);

 private:
  std::uint32_t Below(std::uint32_t bound);
  std::uint32_t Between(std::uint32_t low, std::uint32_t high) { return low + Below(high - low + 1); }
  std::string Point(const ScreenMode& mode);
  std::string Key();
  std::string Subject(const char* kind);
  std::vector<std::string> Touch(const MonkeyWorld& world);
  std::vector<std::string> Message();
  std::vector<std::string> Appointment(const MonkeyWorld& world);
  std::vector<std::string> Picture();
  std::vector<std::string> Player(const MonkeyWorld& world);

  std::mt19937_64 random_;
  std::uint64_t seed_;
  std::vector<std::filesystem::path> pictures_;
  bool player_;
  std::uint64_t made_ = 0;  // subjects made so far, which keeps each one unique
  std::vector<std::string> unread_;
  std::uint32_t tracks_ = 0;
  bool locked_ = false;
};

}  // namespace simulator
