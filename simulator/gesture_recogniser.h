#pragma once

// Turns a finger's down, moves and up into the messages the platform delivers for them: the mouse
// messages (window coordinates) and, through platform::DeliverGesture, the gesture records (screen
// coordinates), all posted to the one window the finger came down on.
//
//   tap          WM_LBUTTONDOWN, BEGIN, SELECT, END, WM_LBUTTONUP (a second tap soon after and close by
//                gives DOUBLESELECT in place of SELECT)
//   hold         ... BEGIN, HOLD once the finger has rested kHoldDelay, END, WM_LBUTTONUP
//   drag         ... BEGIN, WM_MOUSEMOVE and PAN for each move once past kPanSlop (the first with
//                GF_BEGIN), a last PAN with GF_END, END, WM_LBUTTONUP
//   flick        a drag whose last PAN has GF_END | GF_INERTIA and the flick's speed, direction and angle,
//                followed by SCROLL with the same before END
//
// Times are tick-count milliseconds and may wrap. One thread drives it (the simulator's UI thread).

#include <optional>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/windowing/messages.h"
#include "simulator/gesture_arguments.h"

namespace simulator {

// How far a finger may wander and still tap or hold, in pixels.
constexpr int kPanSlop = 8;
constexpr platform::DWORD kHoldDelay = 500;
// A second tap that comes down within this time of the first one's release, and within kPanSlop of it,
// is a double tap.
constexpr platform::DWORD kDoubleTapInterval = 300;
// A drag is a flick when the finger covered at least kFlickMinSpeed over the last kFlickWindow before
// it rose.
constexpr platform::DWORD kFlickWindow = 100;
constexpr platform::DWORD kFlickMinSpeed = 400;
constexpr platform::DWORD kMillisecondsPerSecond = 1000;

// The flick that samples of one touch describe: the movement over the last kFlickWindow up to `up`.
// Speed 0 (no flick) when nothing moved in that window.
struct FingerSample {
  platform::POINT screen;
  platform::DWORD time = 0;
};
FlickMotion MeasureFlick(const std::vector<FingerSample>& samples, const FingerSample& up);

class GestureRecogniser {
 public:
  // Starts a touch on `target`, the window under the finger. A touch already down is lifted first.
  void Down(platform::HWND target, platform::POINT screen, platform::DWORD time);
  void Move(platform::POINT screen, platform::DWORD time);
  void Up(platform::POINT screen, platform::DWORD time);
  // Delivers the hold when the finger has rested long enough by `time`.
  void Advance(platform::DWORD time);

  bool IsDown() const { return touch_.has_value(); }
  // When Advance would deliver a hold; nothing while none is pending.
  std::optional<platform::DWORD> HoldDeadline() const;

 private:
  struct Touch {
    platform::HWND target;
    FingerSample down;
    platform::POINT last_pan;  // where the previous pan was reported
    std::vector<FingerSample> samples;
    bool panning = false;
    bool held = false;
    bool double_tap = false;
  };
  struct Tap {
    platform::POINT screen;
    platform::DWORD time = 0;
  };

  void PostMouse(platform::UINT message, platform::WPARAM keys, platform::POINT screen) const;
  void PostGesture(platform::DWORD id, platform::DWORD flags, platform::POINT screen, platform::DWORD time,
                   std::uint64_t arguments) const;
  void Pan(platform::DWORD flags, platform::POINT screen, platform::DWORD time, std::uint64_t motion);
  void FinishDrag(const FingerSample& up);
  void FinishTap(const FingerSample& up);

  std::optional<Touch> touch_;
  std::optional<Tap> last_tap_;
};

}  // namespace simulator
