#pragma once

// The set-up of a hand-built text element: its place, colour, frame font and format in one call. UI
// thread.

#include "home/host/navbar/element_holder.h"
#include "include/home/home_frame.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace home {

// Where and how a text element sits. The opacity travels with the layout for its caller;
// SetupTextElement does not apply it.
struct TextLayout {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int opacity = 0;
  platform::DWORD flags = 0;
};

// Gives `holder`'s element the layout's rectangle, `color`, the frame's `font` and the layout's format
// flags (added to the text's present format), in that order, stopping at the first failure, which is
// returned. E_INVALIDARG, with nothing touched, for a missing holder or frame.
platform::HRESULT SetupTextElement(CElementHolder* holder, IHomeFrame* frame, platform::DWORD color, FrameFont font,
                                   const TextLayout& layout);

}  // namespace home
