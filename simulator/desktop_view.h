#pragma once

// The phone in a desktop window: the platform's screen, zoomed, with the mouse as the finger, the wheel
// and the arrows moving, and keys for the phone's keys. Runs on the phone's thread under the real clock.
// The window lives in a library of its own beside the simulator, loaded when a window opens, so that a
// headless run never loads the window system's libraries.

#include <atomic>
#include <memory>
#include <string>

#include "platform/base/types.h"
#include "platform/modules/exports.h"
#include "simulator/phone.h"

namespace simulator {

class DesktopView {
 public:
  // Null, with the reason, when no window can be opened (no display, or no window library).
  static std::unique_ptr<DesktopView> Open(Phone& phone, int zoom, std::string* failure);
  virtual ~DesktopView() = default;

  // Handles the window's events and the platform's messages and shows the screen for `milliseconds`, or
  // until the window is closed or `stop` is set.
  virtual void PumpFor(platform::DWORD milliseconds, const std::atomic<bool>& stop) = 0;
  virtual bool IsClosed() const = 0;
  // The keys, one line each, as the window starts.
  virtual void PrintKeys() const = 0;
};

}  // namespace simulator

// The window library's entry point: a new window showing `phone`, or null with the reason.
ATRIUM_EXPORT simulator::DesktopView* AtriumOpenDesktopWindow(simulator::Phone& phone, int zoom, std::string* failure);
