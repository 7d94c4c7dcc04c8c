#pragma once

// The simulated phone: its screen, the shell's windows, the home screen, the finger and the keys, and
// the passing of time. Everything runs on the thread that created it, which pumps its messages.
//
// Under the manual clock time moves only through Wait; under the real clock Wait pumps through the
// front end's pump (the desktop window's) for that long.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/hresult.h"
#include "platform/base/system_time.h"
#include "simulator/finger.h"
#include "simulator/home_screen.h"
#include "simulator/launches.h"
#include "simulator/phone_keys.h"
#include "simulator/player_process.h"
#include "simulator/screen_geometry.h"
#include "simulator/shell_prompts.h"
#include "simulator/shell_windows.h"
#include "simulator/style.h"
#include "simulator/system_state.h"

namespace simulator {

// A held key repeats after kKeyRepeatDelay, then every kKeyRepeatInterval.
constexpr platform::DWORD kKeyRepeatDelay = 500;
constexpr platform::DWORD kKeyRepeatInterval = 100;

enum class PowerState { kOn, kIdle, kOff };

struct PhoneSetup {
  Style style = Style::kSlate;
  ScreenMode mode;
  bool manual_clock = true;
  // The media player's program; without one the player's launch starts nothing.
  std::optional<PlayerProgram> player;
};

class Phone {
 public:
  explicit Phone(const PhoneSetup& setup);
  ~Phone();
  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;

  // Sets the screen and creates the shell's windows.
  platform::HRESULT Boot();

  // Under the real clock: pumps messages (and presents) for up to the given milliseconds.
  void SetPump(std::function<void(platform::DWORD)> pump) { pump_ = std::move(pump); }
  void Wait(platform::DWORD milliseconds);
  // Handles what is ready now, without letting time pass.
  void Settle() const;

  bool StartHome(std::string* failure);
  void StopHome();
  bool IsHomeRunning() const { return home_.IsRunning(); }
  // What of the screen the last successful start drew while its initialiser ran, before the shell
  // pumped a message.
  const std::vector<platform::RECT>& StartDrawing() const { return start_drawing_; }

  Finger& TheFinger() { return finger_; }
  void KeyDown(const PhoneKey& key);
  void KeyUp(const PhoneKey& key);

  void Rotate();
  void SetLocked(bool locked) {
    locked_ = locked;
    state_.SetLocked(locked);
  }
  void ToggleLock() { SetLocked(!locked_); }
  // The power manager announces the state to whoever asked for its notifications.
  static void SetPower(PowerState state);
  // Local wall time.
  bool SetTime(const platform::SYSTEMTIME& local);

  Shell& TheShell() { return *shell_; }
  Launches& TheLaunches() { return launches_; }
  ShellPrompts& ThePrompts() { return prompts_; }
  PlayerProcess& ThePlayer() { return player_; }
  // Starts the media player with a launch's arguments, unless it runs; a failure is written on
  // standard error, as the launch itself succeeded.
  void StartPlayer(std::u16string_view arguments);
  const ScreenMode& Mode() const { return mode_; }

 private:
  void Step(platform::DWORD milliseconds);
  std::optional<platform::DWORD> NextDeadline() const;
  void RepeatHeldKey();
  void Restart();

  PhoneSetup setup_;
  ScreenMode mode_;
  Launches launches_;
  ShellPrompts prompts_;
  SystemState state_;
  std::unique_ptr<Shell> shell_;
  HomeScreen home_;
  Finger finger_;
  std::function<void(platform::DWORD)> pump_;
  std::optional<PhoneKey> held_key_;
  platform::DWORD next_repeat_ = 0;
  bool locked_ = false;
  std::vector<platform::RECT> start_drawing_;
  PlayerProcess player_;
};

}  // namespace simulator
