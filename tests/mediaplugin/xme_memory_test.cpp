/*
 * Checks that a block from XMEMemAlloc can be written over its whole size and given back, that
 * kXmeAllocateNothing yields null even beside another flag, and that XMEMemFree accepts null.
 */
#include "mediaplugin/xme_memory.h"

#include <cstring>

#include <gtest/gtest.h>

namespace mediaplugin::testing {
namespace {

TEST(XmeMemoryTest, AllocatesUnlessAskedForNothing) {
  constexpr std::size_t kSize = 64;
  for (const std::uint32_t flags : {0U, 1U, 2U, 8U}) {
    void* block = XMEMemAlloc(flags, kSize);
    ASSERT_NE(block, nullptr) << flags;
    std::memset(block, 0xA5, kSize);
    XMEMemFree(block);
  }
  for (const std::uint32_t flags : {kXmeAllocateNothing, kXmeAllocateNothing | 1U}) {
    EXPECT_EQ(XMEMemAlloc(flags, kSize), nullptr) << flags;
  }
  XMEMemFree(nullptr);
}

}  // namespace
}  // namespace mediaplugin::testing
