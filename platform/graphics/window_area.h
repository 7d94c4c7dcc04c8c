#pragma once

// How the graphics service learns where a window lies, so that GetDC of a window draws into that part of
// the screen. The windowing service installs the lookup once, at start-up; until then only the screen
// itself (GetDC of no window) has a device context.

#include <optional>

#include "platform/base/handle.h"
#include "platform/graphics/geometry.h"

namespace platform {

// The window's client area in screen coordinates, or nothing for a dead window. Called on the thread
// that asks for the device context; must not call back into graphics.
using WindowScreenAreaLookup = std::optional<RECT> (*)(HWND window);

void SetWindowScreenAreaLookup(WindowScreenAreaLookup lookup);

}  // namespace platform
