/*
 * Answers size queries from whichever screen pixels are current, so a metric follows the next
 * change of screen size.
 */
#include "platform/graphics/screen.h"

#include "platform/graphics/screen_surface.h"

namespace platform {

int GetSystemMetrics(int index) {
  const auto screen = CurrentScreenPixels();
  switch (index) {
    case SM_CXSCREEN:
      return static_cast<int>(screen->Width());
    case SM_CYSCREEN:
      return static_cast<int>(screen->Height());
    default:
      return 0;
  }
}

}  // namespace platform
