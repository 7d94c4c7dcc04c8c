/*
 * Runs the same decoding work on two threads at once, each with its own factory, and checks that
 * no decode fails. The threads share only the encoded pictures, which neither changes; each
 * returns its count through its own variable, read after the join.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/ref_ptr.h"
#include "platform/imaging/imaging.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace platform {
namespace {

constexpr int kRoundsPerThread = 20;

// Decodes every picture, round after round, with a factory of its own; counts the decodes that worked.
int DecodeRounds(const std::vector<std::vector<BYTE>>& pictures) {
  RefPtr<IImagingFactory> factory;
  if (Failed(CreateImagingFactory(factory.Put()))) {
    // Zero can never equal the expected count, so a missing factory fails the test.
    return 0;
  }
  int decoded = 0;
  for (int round = 0; round < kRoundsPerThread; ++round) {
    for (const auto& bytes : pictures) {
      RefPtr<IImage> image;
      RefPtr<IBitmapImage> bitmap;
      // An image alone does not prove that its pixels decode, so a bitmap is made as well.
      if (Succeeded(factory->CreateImageFromBuffer(bytes, BufferDisposalFlag::kNone, image.Put())) &&
          Succeeded(factory->CreateBitmapFromImage(image.Get(), 6, 6, kPixelFormatDontCare, InterpolationHint::kDefault,
                                                   bitmap.Put()))) {
        ++decoded;
      }
    }
  }
  return decoded;
}

TEST(DecodeThreadsTest, TwoThreadsDecodeAtOnce) {
  const std::vector<std::vector<BYTE>> pictures{
      EncodePicture("png", 12, 12, true), EncodePicture("jpeg", 12, 12, false), EncodePicture("bmp", 12, 12, false),
      EncodePicture("ico", 12, 12, true), TwoPixelGif()};
  int first = 0;
  int second = 0;
  std::thread one([&] { first = DecodeRounds(pictures); });
  std::thread two([&] { second = DecodeRounds(pictures); });
  one.join();
  two.join();
  // 20 rounds of 5 pictures make 100 decodes per thread.
  const int expected = kRoundsPerThread * static_cast<int>(pictures.size());
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
}

}  // namespace
}  // namespace platform
