#include "platform/base/debug_output.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/base/utf.h"

namespace platform {

void OutputDebugString(std::u16string_view text) {
  const std::string line = Utf16ToUtf8(text) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

bool IsDebuggerPresent() {
  // The kernel names the tracing process in the status file; 0 when there is none.
  std::ifstream status("/proc/self/status");
  constexpr std::string_view kTracer = "TracerPid:";
  constexpr int kDecimal = 10;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(kTracer)) {
      return std::strtol(line.c_str() + kTracer.size(), nullptr, kDecimal) != 0;
    }
  }
  return false;
}

void DebugBreak() {
  std::raise(SIGTRAP);
}

}  // namespace platform
