/*
 * Reads a five-byte stream two bytes at a time: S_OK means the buffer was filled, S_FALSE that the
 * data ran out first.
 */
#include "platform/base/memory_stream.h"

#include <array>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MemoryStreamTest, ReadsFromTheFrontAndAnswersSFalseAtTheEnd) {
  const RefPtr<IStream> stream = CreateMemoryStream({1, 2, 3, 4, 5});
  std::array<BYTE, 2> buffer{};
  std::size_t count = 9;
  EXPECT_EQ(stream->Read(buffer, &count), S_OK);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(buffer, (std::array<BYTE, 2>{1, 2}));
  EXPECT_EQ(stream->Read(buffer, nullptr), S_OK);
  EXPECT_EQ(buffer, (std::array<BYTE, 2>{3, 4}));
  // One byte is left for a buffer of two, so the count is what tells how much arrived.
  EXPECT_EQ(stream->Read(buffer, &count), S_FALSE);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(buffer[0], 5);
  EXPECT_EQ(stream->Read(buffer, &count), S_FALSE);
  EXPECT_EQ(count, 0u);
}

}  // namespace
}  // namespace platform
