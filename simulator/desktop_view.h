#pragma once

// The phone in a desktop window: the platform's screen, zoomed, with the mouse as the finger, the wheel
// and the arrows moving, and keys for the phone's keys. Runs on the phone's thread under the real clock.

#include <atomic>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/base/types.h"
#include "simulator/phone.h"

namespace simulator {

class DesktopView {
 public:
  // Null, with the reason, when no window can be opened (no display).
  static std::unique_ptr<DesktopView> Open(Phone& phone, int zoom, std::string* failure);
  ~DesktopView();
  DesktopView(const DesktopView&) = delete;
  DesktopView& operator=(const DesktopView&) = delete;

  // Handles the window's events and the platform's messages and shows the screen for `milliseconds`, or
  // until the window is closed or `stop` is set.
  void PumpFor(platform::DWORD milliseconds, const std::atomic<bool>& stop);
  bool IsClosed() const { return closed_; }
  // The keys, one line each, as the window starts.
  static void PrintKeys();

 private:
  DesktopView(Phone& phone, int zoom, SDL_Window* window);
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key, bool down);
  void Present();
  platform::POINT PhonePoint(int x, int y) const;

  Phone& phone_;
  int zoom_;
  SDL_Window* window_;
  bool closed_ = false;
  bool shown_ = false;
  int screenshots_ = 0;
  platform::LONG shown_width_ = 0;
};

}  // namespace simulator
