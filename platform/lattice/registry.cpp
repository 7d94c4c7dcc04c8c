/*
 * Keeps shared lists of raw pointers to animated elements, elements with frame callbacks, and
 * windows, and drives sampling and callbacks from them. The two element lists refuse duplicates,
 * and adding an animated element also schedules a frame so that something will sample it. Removal
 * during a callback walk blanks the entry, and the walk compacts the list at its end.
 */
#include "platform/lattice/registry.h"

#include <algorithm>

#include "platform/base/ref_ptr.h"
#include "platform/clock/clock_source.h"
#include "platform/lattice/element.h"
#include "platform/lattice/window_object.h"

namespace platform::lattice {

Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

DWORD ClockNow() {
  return static_cast<DWORD>(TheClock().Now());
}

void Registry::AddAnimated(Element* element) {
  if (std::find(animated_.begin(), animated_.end(), element) == animated_.end()) {
    animated_.push_back(element);
  }
  // An element outside a window is sampled by whichever window runs a frame, so all of them are
  // asked.
  if (Window* window = element->OwningWindow()) {
    window->ScheduleFrame();
  } else {
    ScheduleAllWindows();
  }
}

void Registry::RemoveAnimated(Element* element) {
  std::erase(animated_, element);
}

void Registry::SampleAnimations(DWORD now) {
  // Sampling calls nothing outside the library, so the list cannot change under the walk.
  std::erase_if(animated_, [now](Element* element) { return !element->SampleAnimations(now); });
}

void Registry::AddFrameCallback(Element* element) {
  if (std::find(frame_callbacks_.begin(), frame_callbacks_.end(), element) == frame_callbacks_.end()) {
    frame_callbacks_.push_back(element);
  }
}

void Registry::RemoveFrameCallback(Element* element) {
  const auto found = std::find(frame_callbacks_.begin(), frame_callbacks_.end(), element);
  if (found == frame_callbacks_.end()) {
    return;
  }
  // Erasing now would shift later entries under the index loop in RunFrameCallbacks and make it
  // skip one.
  if (running_callbacks_) {
    *found = nullptr;  // the walk compacts the list when it ends
    callbacks_removed_ = true;
  } else {
    frame_callbacks_.erase(found);
  }
}

void Registry::RunFrameCallbacks(const Window* window, DWORD frame_time, bool* changed, bool* animating) {
  // A nested call, made from within a callback, runs nothing and leaves the flags as they were.
  if (running_callbacks_) {
    return;
  }
  running_callbacks_ = true;
  // The count is fixed up front, so callbacks added during the walk wait for the next call.
  // Indexing, unlike iterators, also survives a push_back that reallocates the vector.
  const std::size_t count = frame_callbacks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Element* element = frame_callbacks_[i];
    if (!element || element->OwningWindow() != window) {
      continue;
    }
    int changed_flag = 0;
    int animating_flag = 0;
    // Keeps the element alive through its own callback, which may release it.
    const RefPtr<Element> alive(element);
    element->RunFrameCallback(frame_time, &changed_flag, &animating_flag);
    *changed = *changed || changed_flag != 0;
    *animating = *animating || animating_flag != 0;
  }
  running_callbacks_ = false;
  if (callbacks_removed_) {
    std::erase(frame_callbacks_, nullptr);
    callbacks_removed_ = false;
  }
}

void Registry::AddWindow(Window* window) {
  windows_.push_back(window);
}

void Registry::RemoveWindow(Window* window) {
  std::erase(windows_, window);
}

void Registry::ScheduleAllWindows() {
  for (Window* window : windows_) {
    window->ScheduleFrame();
  }
}

}  // namespace platform::lattice
