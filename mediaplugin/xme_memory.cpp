#include "mediaplugin/xme_memory.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/debug_output.h"
#include "platform/threads/critical_section.h"

namespace mediaplugin {
namespace {

constexpr std::size_t kTraceChars = 1023;
constexpr int kNoLockExitCode = 8;

// Writes one line to the debug output and stops in a debugger that watches.
void Trace(std::string_view text) {
  // The text is 8-bit: each character widens as it stands.
  const std::string_view cut = text.substr(0, kTraceChars);
  platform::OutputDebugString(std::u16string(cut.begin(), cut.end()));
  if (platform::IsDebuggerPresent()) {
    platform::DebugBreak();
  }
}

// The allocator's state.
struct XMEMem {
  platform::CriticalSection lock;
};

XMEMem* MakeAllocator() {
  auto* allocator = new (std::nothrow) XMEMem;
  if (!allocator) {
    Trace("XME MEMORY- NO CRITSEC ** TERMINATING **");
    std::_Exit(kNoLockExitCode);
  }
  return allocator;
}

XMEMem& TheAllocator() {
  // Made on first use and destroyed with the library, which a host may load and unload many times; frees
  // need no lock, so a block freed while the process exits is still freed.
  static const std::unique_ptr<XMEMem> allocator(MakeAllocator());
  return *allocator;
}

}  // namespace

void* XMEMemAlloc(std::uint32_t flags, std::size_t size) {
  const platform::CriticalSectionLock hold(TheAllocator().lock);
  if ((flags & kXmeAllocateNothing) != 0) {
    return nullptr;
  }
  return std::malloc(size);
}

void* XMEMemNew(std::size_t size) {
  return XMEMemAlloc(0, size);
}

void XMEMemFree(void* block) {
  std::free(block);
}

}  // namespace mediaplugin
