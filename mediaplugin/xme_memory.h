#pragma once

// XMEMem, the library's allocator: every object of the library (class factories, plug-in objects and
// the module's object count) comes from it. Allocations are serialised by one lock, made on first use
// because the library runs no start-up code; a process that cannot make it is ended with exit code 8.
// No out-of-memory handler is installed, so a failed allocation gives null at once. Any thread.

#include <cstddef>
#include <cstdint>
#include <new>

namespace mediaplugin {

// A flag of XMEMemAlloc: nothing is allocated and the result is null.
constexpr std::uint32_t kXmeAllocateNothing = 1U << 2;

// A block of `size` bytes from the heap, or null.
void* XMEMemAlloc(std::uint32_t flags, std::size_t size);
// XMEMemAlloc without flags.
void* XMEMemNew(std::size_t size);
// Frees a block of XMEMemAlloc; null is ignored.
void XMEMemFree(void* block);

// A base for the library's objects: `new (std::nothrow)` takes them from XMEMem and gives null when it
// fails; plain `new` does not compile.
class XmeAllocated {
 public:
  static void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return XMEMemNew(size); }
  static void operator delete(void* block) noexcept { XMEMemFree(block); }
  // For a constructor that throws out of `new (std::nothrow)`.
  static void operator delete(void* block, const std::nothrow_t& /*tag*/) noexcept { XMEMemFree(block); }
};

}  // namespace mediaplugin
