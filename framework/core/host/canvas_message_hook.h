#pragma once

// What the creator of a canvas supplies to see its window's messages: every message that the canvas
// does not answer itself reaches the hook before the element library's default handling. UI thread.

#include "platform/base/types.h"
#include "platform/windowing/window_types.h"

namespace framework {

class ICanvasMessageHook {
 public:
  // Sets *handled when the hook handled the message; the canvas then answers the hook's result.
  virtual platform::LRESULT HandleMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                          platform::LPARAM lparam, bool* handled) = 0;

 protected:
  ~ICanvasMessageHook() = default;
};

}  // namespace framework
