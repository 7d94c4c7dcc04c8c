/*
 * Checks how CResourceManager caches, scales and reloads images, using picture files written to a
 * test device. Tests request an image by name, box and scale mode, then compare entry pointers,
 * bitmap sizes or single pixels. GetImageInterface fills a RefPtr that keeps its entry in use,
 * while GetImage gives a bare pointer, so tests that compare entries hold a reference across later
 * requests. PremultiplyPixels and CompactBitmapRows are tested directly, without the fixture. The
 * wallpaper tests change a registry value and then call ReloadWallpaperImages, looking at the
 * result through the interface they already hold.
 */
#include <gtest/gtest.h>

#include "framework/core/resources/image_decoding.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/resources/special_image_name.h"
#include "platform/graphics/device_context.h"
#include "platform/shell/shell.h"
#include "tests/framework/core/resources/resources_fixture.h"

namespace framework::testing {
namespace {

// The same size as most of the pictures written below, so a request with this box needs no
// resampling.
constexpr platform::SIZE kBox{4, 2};
constexpr platform::SIZE kScreen{kScreenWidth, kScreenHeight};
// kTodayBackgroundColor as a 32-bit pixel.
constexpr std::uint32_t kPlainBackground = 0xFF141820;

class ImageCacheTest : public ResourcesFixture {
 protected:
  // Uses EXPECT because a gtest ASSERT cannot return from a function with a result. After a
  // failure the test goes on with whatever handle was left in `bitmap`.
  platform::HBITMAP BitmapOf(platform::ILatticeImage* image) {
    platform::HBITMAP bitmap;
    EXPECT_EQ(image->GetBitmap(&bitmap), platform::S_OK);
    return bitmap;
  }
};

TEST_F(ImageCacheTest, EntriesAreFoundByNameIgnoringCaseAndBySize) {
  PutPicture("a.png", 4, 2, false);
  CCachedImage* first = nullptr;
  CCachedImage* upper = nullptr;
  CCachedImage* other_size = nullptr;
  // This reference keeps the entry in use. Without it, a later request could drop the entry and
  // leave `first` dangling before the comparisons.
  platform::RefPtr<platform::ILatticeImage> held;
  ASSERT_EQ(manager_.GetImageInterface(u"\\a.png", kBox, ImageScaleMode::kFit, 0, &held), platform::S_OK);
  ASSERT_EQ(manager_.GetImage(u"\\a.png", kBox, ImageScaleMode::kFit, 0, &first), platform::S_OK);
  ASSERT_EQ(manager_.GetImage(u"\\A.PNG", kBox, ImageScaleMode::kFit, 0, &upper), platform::S_OK);
  EXPECT_EQ(first, upper);
  EXPECT_EQ(first->GetImage(), held.Get());
  // The box has the same shape as kBox, but the size is part of the key, so this makes a second
  // entry for the same file.
  ASSERT_EQ(manager_.GetImage(u"\\a.png", {8, 4}, ImageScaleMode::kFit, 0, &other_size), platform::S_OK);
  EXPECT_NE(first, other_size);
  EXPECT_EQ(manager_.FindImage(u"\\A.png", kBox), first);
}

TEST_F(ImageCacheTest, AnEntryNobodyShowsGoesAtTheNextRequest) {
  PutPicture("a.png", 4, 2, false);
  PutPicture("b.png", 4, 2, false);
  // Holds the entry of a.png through the first request for b.png, which therefore must not drop
  // it.
  platform::RefPtr<platform::ILatticeImage> shown;
  ASSERT_EQ(manager_.GetImageInterface(u"\\a.png", kBox, ImageScaleMode::kFit, 0, &shown), platform::S_OK);
  CCachedImage* other = nullptr;
  ASSERT_EQ(manager_.GetImage(u"\\b.png", kBox, ImageScaleMode::kFit, 0, &other), platform::S_OK);
  EXPECT_NE(manager_.FindImage(u"\\a.png", kBox), nullptr);
  shown.Reset();
  // Giving up the reference is followed by a request for a different picture. That request is what
  // clears out a.png, so the lookup comes after it.
  ASSERT_EQ(manager_.GetImage(u"\\b.png", kBox, ImageScaleMode::kFit, 0, &other), platform::S_OK);
  EXPECT_EQ(manager_.FindImage(u"\\a.png", kBox), nullptr);
}

TEST_F(ImageCacheTest, AFailedLoadLeavesTheCacheAsItWas) {
  CCachedImage* image = nullptr;
  // Only the sign is checked: a negative HRESULT is a failure, and the exact code for a missing
  // file is not fixed here.
  EXPECT_LT(manager_.GetImage(u"\\missing.png", kBox, ImageScaleMode::kFit, 0, &image), 0);
  EXPECT_EQ(image, nullptr);
  // Special names keep their case: in lower case they are file names, and no such file exists.
  EXPECT_LT(manager_.GetImage(u"prismplus::seethrubitmap", kScreen, ImageScaleMode::kFit, 0, &image), 0);
  // An empty name is refused with a code of its own, unlike a name that leads to no file.
  EXPECT_EQ(manager_.GetImage(u"", kBox, ImageScaleMode::kFit, 0, &image), platform::E_INVALIDARG);
  EXPECT_EQ(manager_.FindImage(u"\\missing.png", kBox), nullptr);
}

TEST_F(ImageCacheTest, PicturesAreScaledIntoTheBoxAndPremultiplied) {
  PutPicture("alpha.png", 4, 2, true);
  platform::RefPtr<platform::ILatticeImage> image;
  // The 4 x 2 picture grows by the smaller of 8 / 4 and 8 / 2, which is 2. The bitmap becomes 8 x
  // 4 and does not fill the height of the box.
  ASSERT_EQ(manager_.GetImageInterface(u"\\alpha.png", {8, 8}, ImageScaleMode::kFit, 0, &image), platform::S_OK);
  platform::BITMAP description;
  ASSERT_NE(platform::GetObject(BitmapOf(image.Get()), &description), 0);
  EXPECT_EQ(description.bmWidth, 8);
  EXPECT_EQ(description.bmHeight, 4);

  // The box equals the picture's size, so no neighbouring pixels are mixed and exact values can be
  // compared. Fractions are cut off: 40 * 216 / 256 = 33.75 gives 33 (0x21), and 200 * 216 / 256 =
  // 168.75 gives 168 (0xA8). Alpha 215 stays 0xD7.
  ASSERT_EQ(manager_.GetImageInterface(u"\\alpha.png", kBox, ImageScaleMode::kBox, 0, &image), platform::S_OK);
  // Pixel (1, 0): red 40, green 0, blue 200, alpha 215, each colour times 216 / 256.
  EXPECT_EQ(PixelAt(BitmapOf(image.Get()), 1, 0), 0xD72100A8U);
  // Pixel (0, 0) is opaque and stays as it was.
  EXPECT_EQ(PixelAt(BitmapOf(image.Get()), 0, 0), 0xFF0000C8U);
}

TEST(PremultiplyTest, ColoursAreScaledByAlphaAndOpaquePixelsKept) {
  struct Case {
    std::uint32_t straight;
    std::uint32_t premultiplied;
  };
  // The factor is (alpha + 1) / 256, rounded down. Alpha 0x80 turns 255 into 255 * 129 / 256 = 128
  // (0x80), and alpha 1 turns it into 255 * 2 / 256 = 1. Alpha 255 gives a factor of exactly 1, so
  // opaque colours lose nothing.
  constexpr Case kCases[] = {
      {0x80FFFFFF, 0x80808080}, {0x00FFFFFF, 0x00000000}, {0xFF123456, 0xFF123456}, {0x01FFFFFF, 0x01010101}};
  for (const Case& c : kCases) {
    // The function works in place, so each constant case is copied first.
    std::uint32_t pixel = c.straight;
    PremultiplyPixels(std::span(&pixel, 1));
    EXPECT_EQ(pixel, c.premultiplied) << std::hex << c.straight;
  }
}

TEST(CompactBitmapRowsTest, RowsMoveToTheShorterStride) {
  // The value 9 appears only as padding at the end of each 4-byte row; the data goes from 8 to 10.
  // A padding byte that was carried along would therefore show up in the result.
  std::vector<std::uint8_t> rows = {1, 2, 3, 9, 4, 5, 6, 9, 7, 8, 10, 9};
  // Three rows of 24 bits, from a stride of 4 to 3.
  ASSERT_EQ(CompactBitmapRows(rows, 24, 3, 4, 3), platform::S_OK);
  // The vector keeps its 12 bytes. Only the first 3 * 3 = 9 hold rows after the move.
  EXPECT_EQ(std::vector<std::uint8_t>(rows.begin(), rows.begin() + 9),
            (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 10}));
  // Equal strides succeed. The next two calls fail because rows can't move to a longer stride, and
  // because 2 bytes can't hold 24 bits.
  EXPECT_EQ(CompactBitmapRows(rows, 24, 3, 4, 4), platform::S_OK);
  EXPECT_EQ(CompactBitmapRows(rows, 24, 3, 3, 4), platform::E_FAIL);
  EXPECT_EQ(CompactBitmapRows(rows, 24, 3, 4, 2), platform::E_FAIL);
  // Three rows at a stride of 4 span 12 bytes, so a buffer of 8 is refused as an argument error
  // rather than E_FAIL.
  EXPECT_EQ(CompactBitmapRows(std::span(rows).first(8), 24, 3, 4, 3), platform::E_INVALIDARG);
  // 24-bit rows of width 3 need 10 bytes.
  EXPECT_EQ(NeededRowStride(24, 3), 10U);
  // Three 15-bit pixels fill 6 bytes, which is already even. The 24-bit row above has 9 bytes of
  // data and gets one byte of padding.
  EXPECT_EQ(NeededRowStride(15, 3), 6U);
}

TEST_F(ImageCacheTest, SnapshotsCopyTheScreen) {
  {
    // The inner scope releases the device context once the background is painted, before the
    // snapshot is requested.
    const ScopedWindowDc screen{platform::HWND()};
    ASSERT_TRUE(platform::SHPaintTodayBackground(screen.Get(), {0, 0, kScreenWidth, kScreenHeight}));
  }
  platform::RefPtr<platform::ILatticeImage> snapshot;
  ASSERT_EQ(manager_.GetImageInterface(kSeeThruBitmapName, kScreen, ImageScaleMode::kFit, 0, &snapshot),
            platform::S_OK);
  // The painted background is one plain colour, so one point is enough to show that the screen was
  // copied.
  EXPECT_EQ(PixelAt(BitmapOf(snapshot.Get()), 5, 5), kPlainBackground);
  // The snapshot is still held, so an entry with this name exists to be reloaded. The next call
  // adds one letter to the name, matches no entry and fails.
  EXPECT_EQ(manager_.ReloadImagesByName(kSeeThruBitmapName), platform::S_OK);
  EXPECT_EQ(manager_.ReloadImagesByName(u"PrismPlus::SeeThruBitmapX"), platform::E_FAIL);
  // The blurred kind takes numbers after commas in its name. Only the success of the request is
  // checked, not the pixels.
  platform::RefPtr<platform::ILatticeImage> blurred;
  EXPECT_EQ(
      manager_.GetImageInterface(u"PrismPlus::SeeThruBlurryBitmap,0,4", kScreen, ImageScaleMode::kFit, 0, &blurred),
      platform::S_OK);
}

TEST_F(ImageCacheTest, WallpaperWithoutAWallValueRendersAgainOnEveryRefresh) {
  PutPicture("wall.png", kScreenWidth, kScreenHeight, false);
  platform::RefPtr<platform::ILatticeImage> wallpaper;
  // SetUp deleted the "Wall" value, so this first render has no picture and shows the plain
  // background.
  ASSERT_EQ(manager_.GetImageInterface(kWallpaperBitmapName, kScreen, ImageScaleMode::kFit, 0, &wallpaper),
            platform::S_OK);
  EXPECT_EQ(PixelAt(BitmapOf(wallpaper.Get()), 1, 0), kPlainBackground);

  SetTodayValue(u"Wall", u"\\wall.png");
  // The test never requests the wallpaper again. The reload changes what the held interface
  // returns, so the bitmap has to be fetched anew after each reload.
  manager_.ReloadWallpaperImages();
  // Pixel (1, 0) of the picture: red 40, green 0, blue 200.
  EXPECT_EQ(PixelAt(BitmapOf(wallpaper.Get()), 1, 0), 0xFF2800C8U);

  // The render now carries the file's name, but a plain request for the file gets the file.
  EXPECT_EQ(manager_.FindImage(u"\\wall.png", kScreen), nullptr);
  platform::RefPtr<platform::ILatticeImage> plain;
  // Requested at the picture's own size, yet it must be a separate image, because the wallpaper is
  // a render and not the file.
  ASSERT_EQ(manager_.GetImageInterface(u"\\wall.png", kScreen, ImageScaleMode::kBox, 0, &plain), platform::S_OK);
  EXPECT_NE(plain.Get(), wallpaper.Get());

  // Going back to the plain background shows that the reload follows the registry value and does
  // not keep the last picture.
  DeleteTodayValue(u"Wall");
  manager_.ReloadWallpaperImages();
  EXPECT_EQ(PixelAt(BitmapOf(wallpaper.Get()), 1, 0), kPlainBackground);
}

TEST_F(ImageCacheTest, TheWallpaperOverlayIsBlendedOverTheBackground) {
  PutPicture("overlay.png", 4, 2, true);
  platform::RefPtr<platform::ILatticeImage> wallpaper;
  // The text after the comma is the device path of the overlay. An opaque overlay pixel hides the
  // background completely, so the pixel checked below is the overlay's own colour and not a
  // mixture.
  ASSERT_EQ(manager_.GetImageInterface(u"PrismPlus::WallpaperBitmap,\\overlay.png", kScreen, ImageScaleMode::kFit, 0,
                                       &wallpaper),
            platform::S_OK);
  // The overlay's first column is opaque: red 0, green 0, blue 200.
  EXPECT_EQ(PixelAt(BitmapOf(wallpaper.Get()), 0, 0), 0xFF0000C8U);
}

}  // namespace
}  // namespace framework::testing
