/*
 * Joins the shell, the home screen, the finger, the keys and the player to the platform layer.
 * Boot builds the shell and hooks launches, phone requests and prompts; calls that use shell_ need
 * it first. Most keys become posted window messages, which are handled once Wait or Settle pumps
 * them. Wait cuts its time into steps that end at the next finger or key deadline, so that holds
 * and repeats are looked at when they fall due.
 */
#include "simulator/phone.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "include/media/media_records.h"
#include "platform/base/case_compare.h"
#include "platform/clock/control.h"
#include "platform/clock/tick_count.h"
#include "platform/clock/wall_time.h"
#include "platform/graphics/control.h"
#include "platform/phone/control.h"
#include "platform/power/control.h"
#include "platform/shell/control.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"

namespace simulator {
namespace {

// How far `deadline` lies ahead of `now`; 0 when it has passed.
platform::DWORD Ahead(platform::DWORD deadline, platform::DWORD now) {
  // The signed difference survives the tick count's wrap: a deadline of 0x10 at tick 0xFFFFFFF0 is
  // 32 ms ahead. This holds while the two are less than 2^31 ms apart.
  const auto difference = static_cast<std::int32_t>(deadline - now);
  return difference < 0 ? 0 : static_cast<platform::DWORD>(difference);
}

// The launch names the player's program, as a path or bare, in any case.
bool IsPlayerLaunch(std::u16string_view target) {
  const std::size_t name_at = target.find_last_of(u"\\/");
  const std::u16string_view name = name_at == std::u16string_view::npos ? target : target.substr(name_at + 1);
  return platform::CompareNoCase(name, media::kPlayerProgram) == 0;
}

}  // namespace

// Only stores the setup; shell_ stays null until Boot.
Phone::Phone(const PhoneSetup& setup) : setup_(setup), mode_(setup.mode) {}

Phone::~Phone() {
  home_.Stop();
  // The platform's observers hold this phone's address, so they are cleared before its members go.
  platform::SetLaunchObserver({});
  platform::SetPromptPresenter({});
  platform::SetPhoneRequestObserver({});
  shell_.reset();
}

platform::HRESULT Phone::Boot() {
  // The screen gets its size and density before the shell creates its windows for the same mode.
  if (!platform::SetScreenSize(mode_.width, mode_.height) || !platform::SetScreenDpi(mode_.dpi)) {
    return platform::E_INVALIDARG;
  }
  shell_ = std::make_unique<Shell>(setup_.style, mode_, launches_, state_);
  RETURN_IF_FAILED(shell_->Create());
  launches_.SetObserver([this](const Launch& launch) { shell_->ShowNotice(launch.target); });
  player_.SetProgram(setup_.player);
  // What the home screen launches through the platform is the shell's to show; the media player is the
  // one launch that starts a program.
  platform::SetLaunchObserver([this](const platform::LaunchRecord& launch) {
    // Recorded first, so the launch is kept even when the player then fails to start.
    launches_.Record(Launch{launch.target, launch.arguments, launch.show});
    if (IsPlayerLaunch(launch.target)) {
      StartPlayer(launch.arguments);
    }
  });
  // Calls and the mail application's requests start nothing either; they are shown as launches.
  platform::SetPhoneRequestObserver(
      [this](const platform::PhoneRequest& request) { launches_.Record(Launch{request.target, request.arguments}); });
  platform::SetPromptPresenter(
      [this](const platform::PromptRecord& prompt) { return prompts_.Present(prompt, mode_); });
  shell_->SetRestartHandler([this] { Restart(); });
  Settle();
  return platform::S_OK;
}

// Splits at spaces only, with no quoting, and a run of spaces gives no empty words: "a  b" gives
// "a" and "b".
void Phone::StartPlayer(std::u16string_view arguments) {
  std::vector<std::u16string> words;
  for (std::size_t at = 0; at < arguments.size();) {
    const std::size_t end = std::min(arguments.find(u' ', at), arguments.size());
    if (end > at) {
      words.emplace_back(arguments.substr(at, end - at));
    }
    at = end + 1;
  }
  std::string failure;
  if (!player_.Start(words, &failure)) {
    std::fprintf(stderr, "the player does not start: %s\n", failure.c_str());
  }
}

// With the manual clock and a desktop key pressed just before, Wait(1000) with no finger deadline
// steps 500 ms and then 100 ms at a time, and repeats the key at 500, 600 and so on up to 1000,
// six times. The loop tests at its end, so Wait(0) still takes one step.
void Phone::Wait(platform::DWORD milliseconds) {
  platform::DWORD remaining = milliseconds;
  do {
    platform::DWORD step = remaining;
    if (const std::optional<platform::DWORD> deadline = NextDeadline()) {
      // A deadline that has passed gives a step of 0, so the finger and the key are served before
      // more time goes by.
      step = std::min(step, Ahead(*deadline, platform::GetTickCount()));
    }
    Step(step);
    remaining -= step;
    finger_.Tick();
    RepeatHeldKey();
  } while (remaining > 0);
}

void Phone::Settle() const {
  if (setup_.manual_clock) {
    // Advancing by 0 handles what is due without moving the time.
    platform::AdvanceClock(0);
  } else {
    platform::DispatchReadyMessages();
  }
}

void Phone::Step(platform::DWORD milliseconds) {
  if (setup_.manual_clock) {
    platform::AdvanceClock(milliseconds);
  } else if (pump_) {
    pump_(milliseconds);
  } else {
    platform::DispatchReadyMessages();
  }
}

std::optional<platform::DWORD> Phone::NextDeadline() const {
  std::optional<platform::DWORD> deadline = finger_.HoldDeadline();
  if (held_key_) {
    const platform::DWORD now = platform::GetTickCount();
    // Compared by distance from now, since the raw tick values would order wrongly across a wrap.
    if (!deadline || Ahead(next_repeat_, now) < Ahead(*deadline, now)) {
      deadline = next_repeat_;
    }
  }
  return deadline;
}

bool Phone::StartHome(std::string* failure) {
  // Only the record is taken: the window front end presents again when the start relabels the bars.
  static_cast<void>(platform::TakeScreenDamage());
  if (!home_.Start(shell_->Desktop(), failure)) {
    return false;
  }
  // Taken before the activation is posted and pumped, so that the drawing it causes stays out of
  // the record.
  start_drawing_ = platform::TakeScreenDamage();
  platform::PostMessage(shell_->Desktop(), platform::WM_ACTIVATE, platform::WA_ACTIVE, 0);
  Settle();
  return true;
}

void Phone::StopHome() {
  home_.Stop();
  Settle();
}

// Runs from the shell's restart handler. The desktop window and the shell stay; only the home
// screen is stopped and started.
void Phone::Restart() {
  home_.Stop();
  std::string failure;
  if (!home_.Start(shell_->Desktop(), &failure)) {
    std::fprintf(stderr, "the home screen did not start again: %s\n", failure.c_str());
  }
}

void Phone::SetPower(PowerState state) {
  switch (state) {
    case PowerState::kOn:
      platform::DeliverPowerState(platform::kPowerStateOnName, platform::kPowerStateOnFlags);
      break;
    case PowerState::kIdle:
      platform::DeliverPowerState(platform::kPowerStateIdleName, platform::kPowerStateIdleFlags);
      break;
    case PowerState::kOff:
      platform::DeliverPowerState(platform::kPowerStateOffName, platform::kPowerStateOffFlags);
      break;
  }
}

void Phone::KeyDown(const PhoneKey& key) {
  // A prompt is modal: its card takes every key while it shows.
  if (prompts_.IsShowing()) {
    prompts_.Key(key);
    return;
  }
  switch (key.route) {
    case KeyRoute::kDesktop:
      platform::PostMessage(shell_->Desktop(), platform::WM_KEYDOWN, key.code, kKeyRepeatCount);
      // Only desktop keys repeat, and one at a time: a second key pressed takes over the
      // repeating.
      held_key_ = key;
      next_repeat_ = platform::GetTickCount() + kKeyRepeatDelay;
      break;
    case KeyRoute::kHotKey:
      // The high word of the last parameter carries the key code; the low word is 0 for a press
      // and kHotKeyUp for a release.
      platform::PostMessage(shell_->HotKeyTarget(), platform::WM_HOTKEY, key.code,
                            static_cast<platform::LPARAM>(platform::MakeLong(0, key.code)));
      break;
    // Soft keys act on the press, so KeyUp has nothing to do for them.
    case KeyRoute::kSoftKey1:
      shell_->PressSoftKey1();
      break;
    case KeyRoute::kSoftKey2:
      shell_->PressSoftKey2();
      break;
  }
}

void Phone::KeyUp(const PhoneKey& key) {
  if (prompts_.IsShowing()) {
    return;
  }
  if (key.route == KeyRoute::kDesktop) {
    platform::PostMessage(shell_->Desktop(), platform::WM_KEYUP, key.code,
                          kKeyRepeatCount | kKeyWasDown | kKeyTransitionUp);
    held_key_.reset();
  } else if (key.route == KeyRoute::kHotKey) {
    platform::PostMessage(shell_->HotKeyTarget(), platform::WM_HOTKEY, key.code,
                          static_cast<platform::LPARAM>(platform::MakeLong(kHotKeyUp, key.code)));
  }
}

void Phone::RepeatHeldKey() {
  const platform::DWORD now = platform::GetTickCount();
  if (!held_key_ || Ahead(next_repeat_, now) > 0) {
    return;
  }
  // kKeyWasDown tells a repeat from the first press.
  platform::PostMessage(shell_->Desktop(), platform::WM_KEYDOWN, held_key_->code, kKeyRepeatCount | kKeyWasDown);
  // Counted from now and not from the missed time, so a late call gives one repeat and no burst:
  // due at 500 but served at 850, the next is at 950.
  next_repeat_ = now + kKeyRepeatInterval;
}

void Phone::Rotate() {
  mode_ = Turned(mode_);
  platform::SetScreenSize(mode_.width, mode_.height);
  // The shell is told after the platform has the new size, so its layout and the screen agree.
  shell_->ChangeScreen(mode_);
  Settle();
}

bool Phone::SetTime(const platform::SYSTEMTIME& local) {
  // A refused time leaves the shell untouched; an accepted one is announced to it and handled
  // before returning.
  if (!platform::SetWallTime(local)) {
    return false;
  }
  shell_->ClockChanged();
  Settle();
  return true;
}

}  // namespace simulator
