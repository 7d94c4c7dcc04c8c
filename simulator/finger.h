#pragma once

// The finger on the phone's screen: presses land on the window under them and the gesture recogniser
// turns them into that window's messages, timed by the platform's clock. UI thread only.

#include "platform/windowing/messages.h"
#include "simulator/gesture_recogniser.h"

namespace simulator {

class Finger {
 public:
  // Ignored when nothing lies under the point.
  void Press(platform::POINT screen);
  void MoveTo(platform::POINT screen);
  void Release();
  // Lets the recogniser see that time passed (for a hold).
  void Tick();

  bool IsDown() const { return recogniser_.IsDown(); }
  // When the next hold falls due; nothing when none is pending.
  std::optional<platform::DWORD> HoldDeadline() const { return recogniser_.HoldDeadline(); }
  platform::POINT Position() const { return position_; }

 private:
  GestureRecogniser recogniser_;
  platform::POINT position_;
};

}  // namespace simulator
