/*
 * Splits registry commands, then keeps, prints and announces each launch.
 */
#include "simulator/launches.h"

#include <cstdio>

#include "platform/base/utf.h"

namespace simulator {

void Launches::Record(const Launch& launch) {
  log_.push_back(launch);
  std::printf("launch \"%s\" \"%s\"\n", platform::Utf16ToUtf8(launch.target).c_str(),
              platform::Utf16ToUtf8(launch.arguments).c_str());
  std::fflush(stdout);
  if (observer_) {
    observer_(launch);
  }
}

void Launches::RecordCommand(std::u16string_view command) {
  // Only the first semicolon splits: "a;b;c" gives the target "a" and the arguments "b;c". Without
  // one, the whole command is the target.
  const std::size_t separator = command.find(u';');
  if (separator == std::u16string_view::npos) {
    Record(Launch{std::u16string(command), {}});
    return;
  }
  Record(Launch{std::u16string(command.substr(0, separator)), std::u16string(command.substr(separator + 1))});
}

}  // namespace simulator
