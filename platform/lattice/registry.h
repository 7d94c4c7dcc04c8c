#pragma once

// The library's lists that reach across windows: the elements with animations (sampled by every frame,
// so that hidden and detached elements go on animating), the elements with frame callbacks, and the
// live windows. The lists borrow: an element or window takes itself out when it dies. UI thread only.

#include <vector>

#include "platform/base/types.h"

namespace platform::lattice {

class Element;
class Window;

class Registry {
 public:
  static Registry& Get();

  void AddAnimated(Element* element);
  void RemoveAnimated(Element* element);
  bool HasAnimations() const { return !animated_.empty(); }
  // Writes every animated element's values at `now`; their completions wait in the queue.
  void SampleAnimations(DWORD now);

  void AddFrameCallback(Element* element);
  void RemoveFrameCallback(Element* element);
  // Runs the callbacks of the elements in `window`'s tree. Callbacks may add and remove callbacks and
  // release elements.
  void RunFrameCallbacks(const Window* window, DWORD frame_time, bool* changed, bool* animating);

  void AddWindow(Window* window);
  void RemoveWindow(Window* window);
  // Asks every window for a frame, for work that no single tree holds.
  void ScheduleAllWindows();

 private:
  std::vector<Element*> animated_;
  std::vector<Element*> frame_callbacks_;
  std::vector<Window*> windows_;
  bool running_callbacks_ = false;
  bool callbacks_removed_ = false;
};

// The present on the element clock: the platform clock's milliseconds.
DWORD ClockNow();

}  // namespace platform::lattice
