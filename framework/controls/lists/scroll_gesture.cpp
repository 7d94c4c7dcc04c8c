/*
 * Unpacks the speed and direction of a scroll gesture from the upper half of its 64-bit arguments.
 */
#include "framework/controls/lists/scroll_gesture.h"

namespace framework {
namespace {

constexpr int kHighWordShift = 32;
constexpr std::uint32_t kSpeedMask = 0xFFFFU;
constexpr int kDirectionShift = 16;
constexpr std::uint32_t kDirectionMask = 0xFU;

}  // namespace

// The speed is signed: an upper half of 0x0001FF38 gives -200 and kUp. The direction is not
// range-checked, so 5 to 15 match no enumerator and IsVertical is false for them.
ScrollMotion ReadScrollMotion(std::uint64_t arguments) {
  const auto high = static_cast<std::uint32_t>(arguments >> kHighWordShift);
  return ScrollMotion{static_cast<std::int16_t>(high & kSpeedMask),
                      static_cast<FlickDirection>((high >> kDirectionShift) & kDirectionMask)};
}

}  // namespace framework
