/*
 * Checks that a decoded picture passed to CallShellOrdinal1 comes back as a 32-bit bitmap with
 * premultiplied alpha. The fixture decodes a 3 by 2 PNG; the test calls the routine before and
 * after the library file is laid, compares the pixels with computed values, then compares a 6 by 4
 * result with the framework's own conversion. The steps depend on their order, because the binding
 * lasts for the whole process.
 */
#include <cstdint>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/element/late_bound_export.h"
#include "framework/core/resources/image_decoding.h"
#include "platform/base/last_error.h"
#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap.h"
#include "platform/imaging/imaging.h"
#include "tests/platform/files/device_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace platform {
namespace {

constexpr std::uint32_t kWidth = 3;
constexpr std::uint32_t kHeight = 2;

class ShellLibraryTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    ASSERT_EQ(CreateImagingFactory(factory_.Put()), S_OK);
    const std::vector<BYTE> png = EncodePicture("png", static_cast<int>(kWidth), static_cast<int>(kHeight), true);
    ASSERT_EQ(factory_->CreateImageFromBuffer(png, BufferDisposalFlag::kNone, decoded_.Put()), S_OK);
  }

  // Declared before the image, so this factory reference is released after it.
  RefPtr<IImagingFactory> factory_;
  RefPtr<IImage> decoded_;
};

// The section's pixels as 0xAARRGGBB words, row by row.
std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap, BITMAP* description) {
  // An empty result stands for a bitmap without directly readable 32-bit pixels, so callers check
  // the size before they index.
  if (GetObject(bitmap, description) == 0 || !description->bmBits || description->bmBitsPixel != 32) {
    return {};
  }
  const auto* words = static_cast<const std::uint32_t*>(description->bmBits);
  return {words, words + static_cast<std::size_t>(description->bmWidth * description->bmHeight)};
}

// One process binds the routine once; the library missing at first is looked for again on the next call.
TEST_F(ShellLibraryTest, ADecodedPictureBecomesAPremultipliedSectionOnceTheLibraryIsLaid) {
  EXPECT_FALSE(framework::CallShellOrdinal1(decoded_.Get(), 0, 0));

  LayBuiltSystemFiles("Windows/aygshell.dll");
  const HBITMAP bitmap = framework::CallShellOrdinal1(decoded_.Get(), 0, 0);
  ASSERT_TRUE(bitmap);
  BITMAP description;
  const std::vector<std::uint32_t> pixels = PixelsOf(bitmap, &description);
  ASSERT_EQ(pixels.size(), std::size_t{kWidth} * kHeight);
  // Pixel (x, y) is red x * 40, green y * 40, blue 200, alpha 255 - x * 40, premultiplied by alpha + 1.
  for (std::uint32_t y = 0; y < kHeight; ++y) {
    for (std::uint32_t x = 0; x < kWidth; ++x) {
      const std::uint32_t alpha = 255 - (x * 40);
      // At pixel (1, 1) alpha is 215, so red and green 40 become 40 * 216 >> 8 = 33, blue 200
      // becomes 168, and the whole word is 0xD72121A8.
      const auto scale = [alpha](std::uint32_t channel) {
        return alpha == 255 ? channel : (channel * (alpha + 1)) >> 8;
      };
      const std::uint32_t expected = (alpha << 24) | (scale(x * 40) << 16) | (scale(y * 40) << 8) | scale(200);
      EXPECT_EQ(pixels[y * kWidth + x], expected) << x << "," << y;
    }
  }
  EXPECT_TRUE(DeleteObject(bitmap));

  // The library's conversion is the framework's: the same pixels at the same size.
  HBITMAP framework_bitmap;
  ASSERT_EQ(framework::DecodeImageToBitmap(factory_.Get(), decoded_.Get(), SIZE{6, 4}, framework::ImageScaleMode::kBox,
                                           0, &framework_bitmap),
            S_OK);
  const HBITMAP stretched = framework::CallShellOrdinal1(decoded_.Get(), 6, 4);
  ASSERT_TRUE(stretched);
  // The size is checked first, since two empty results would also compare equal further down.
  EXPECT_EQ(PixelsOf(stretched, &description).size(), std::size_t{24});
  EXPECT_EQ(description.bmWidth, 6);
  EXPECT_EQ(description.bmHeight, 4);
  EXPECT_EQ(PixelsOf(stretched, &description), PixelsOf(framework_bitmap, &description));
  EXPECT_TRUE(DeleteObject(stretched));
  EXPECT_TRUE(DeleteObject(framework_bitmap));

  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(framework::CallShellOrdinal1(nullptr, 0, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Zero for both sizes keeps the picture's own size, as above, but a width without a height is
  // refused.
  EXPECT_FALSE(framework::CallShellOrdinal1(decoded_.Get(), 6, 0));
}

}  // namespace
}  // namespace platform
