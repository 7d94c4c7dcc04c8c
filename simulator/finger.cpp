#include "simulator/finger.h"

#include "platform/clock/tick_count.h"
#include "simulator/window_search.h"

namespace simulator {

void Finger::Press(platform::POINT screen) {
  const platform::HWND target = WindowAtPoint(screen);
  if (!target) {
    return;
  }
  position_ = screen;
  recogniser_.Down(target, screen, platform::GetTickCount());
}

void Finger::MoveTo(platform::POINT screen) {
  if (!recogniser_.IsDown()) {
    return;
  }
  position_ = screen;
  recogniser_.Move(screen, platform::GetTickCount());
}

void Finger::Release() {
  recogniser_.Up(position_, platform::GetTickCount());
}

void Finger::Tick() {
  recogniser_.Advance(platform::GetTickCount());
}

}  // namespace simulator
