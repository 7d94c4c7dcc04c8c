/*
 * Tests the decoding of picture files into bitmaps and the loading of rights-protected pictures.
 * The tests write encoded pictures into the device's Windows directory, pass their bare names to
 * the functions under test and examine results, sizes, depths and pixels. Protection marks live
 * outside the fixture, so TearDown has to clear them. A bitmap handed out belongs to the caller,
 * which is why the tests put it into a ScopedBitmap.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/resources/gdi_handles.h"
#include "home/host/util/bitmap_decoding.h"
#include "home/host/util/protected_pictures.h"
#include "platform/base/ref_ptr.h"
#include "platform/files/file_rights_control.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/device_context.h"
#include "platform/shell/image_bitmap.h"
#include "tests/platform/files/device_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace home {
namespace {

using platform::HRESULT;

class PictureFilesTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    ASSERT_EQ(platform::CreateImagingFactory(factory_.Put()), platform::S_OK);
  }
  void TearDown() override {
    platform::ClearFileProtection();
    DeviceFixture::TearDown();
  }
  // Bare device names are in \Windows.
  void PutPicture(std::string_view name, const std::vector<platform::BYTE>& bytes) {
    Put(data_, std::string("Windows/") + std::string(name), std::string(bytes.begin(), bytes.end()));
  }

  platform::RefPtr<platform::IImagingFactory> factory_;
};

// Pixel (x, y) of a device bitmap as 0x00RRGGBB, read through a 32-bit section.
std::uint32_t PixelOf(platform::HBITMAP bitmap, int x, int y) {
  // The bitmap is copied into a top-down 32-bit section, so its pixels can be read the same way
  // whether the source has 24 or 32 bits.
  platform::BITMAP description;
  platform::GetObject(bitmap, &description);
  void* bits = nullptr;
  platform::HBITMAP section;
  if (platform::Failed(platform::CreateTopDownSection(platform::HDC(), description.bmWidth, description.bmHeight, 32,
                                                      platform::DIB_RGB_COLORS, &section, &bits))) {
    // A failure reads as black. The colours expected in these tests all have a blue of 200, so it
    // cannot pass for a match.
    return 0;
  }
  // Declared before the device contexts so that it is destroyed after them.
  const framework::ScopedBitmap owned(section);
  const framework::ScopedMemoryDc from(platform::CreateCompatibleDC(platform::HDC()));
  const framework::ScopedMemoryDc to(platform::CreateCompatibleDC(platform::HDC()));
  const platform::HBITMAP from_previous = platform::SelectObject(from.Get(), bitmap);
  const platform::HBITMAP to_previous = platform::SelectObject(to.Get(), section);
  platform::BitBlt(to.Get(), 0, 0, description.bmWidth, description.bmHeight, from.Get(), 0, 0, platform::SRCCOPY);
  // GDI does not delete a bitmap that is selected into a device context, so both are taken out
  // before the scoped objects end.
  platform::SelectObject(from.Get(), from_previous);
  platform::SelectObject(to.Get(), to_previous);
  // Rows of 32-bit pixels have no padding: in a picture 4 wide, (3, 1) is element 1 * 4 + 3 = 7.
  // The mask drops the high byte, which is not part of the colour.
  return static_cast<const std::uint32_t*>(bits)[(y * description.bmWidth) + x] & 0x00FFFFFFu;
}

TEST_F(PictureFilesTest, DecodesPicturesFittedIntoTheBox) {
  struct Case {
    const char* name;
    std::vector<platform::BYTE> picture;
    platform::DWORD box_width;
    platform::DWORD box_height;
    platform::LONG width;
    platform::LONG height;
    platform::WORD bits;
  };
  // Pictures are shrunk but not enlarged: 4 x 2 keeps its size in an 80 x 80 box, while 100 x 50
  // is scaled by 0.8 to 80 x 40. The depth is 24 bits without alpha and 32 with it.
  const Case cases[] = {
      {"small.png", platform::EncodePicture("png", 4, 2, false), 80, 80, 4, 2, 24},
      {"wide.png", platform::EncodePicture("png", 100, 50, false), 80, 80, 80, 40, 24},
      // Fitted to 3 x 2, then widened to even.
      {"alpha.png", platform::EncodePicture("png", 6, 4, true), 3, 3, 4, 2, 32},
  };
  for (const Case& c : cases) {
    PutPicture(c.name, c.picture);
    platform::HBITMAP bitmap;
    ASSERT_EQ(DecodeImageToBitmap(factory_.Get(), std::u16string(c.name, c.name + std::strlen(c.name)), c.box_width,
                                  c.box_height, &bitmap),
              platform::S_OK)
        << c.name;
    const framework::ScopedBitmap owned(bitmap);
    platform::BITMAP description;
    ASSERT_NE(platform::GetObject(bitmap, &description), 0);
    EXPECT_EQ(description.bmWidth, c.width) << c.name;
    EXPECT_EQ(description.bmHeight, c.height) << c.name;
    EXPECT_EQ(description.bmBitsPixel, c.bits) << c.name;
  }
  platform::HBITMAP small;
  ASSERT_EQ(DecodeImageToBitmap(factory_.Get(), u"small.png", 80, 80, &small), platform::S_OK);
  const framework::ScopedBitmap owned(small);
  // Pixel (x, y) is red x * 40, green y * 40, blue 200.
  EXPECT_EQ(PixelOf(small, 3, 1), 0x7828C8u);
  // The two pixels are opposite corners, so a mirrored picture would show. At (3, 1) red is 120
  // (0x78) and green 40 (0x28); here both are 0 and only blue 200 (0xC8) is left.
  EXPECT_EQ(PixelOf(small, 0, 0), 0x0000C8u);
}

TEST_F(PictureFilesTest, PicturesThatCannotBeDecodedGiveNoBitmap) {
  PutPicture("empty.bmp", platform::PictureDeclaring("bmp", 0, 4));
  PutPicture("text.png", {'n', 'o', 't'});
  PutPicture("small.png", platform::EncodePicture("png", 4, 2, false));
  struct Case {
    std::u16string path;
    platform::DWORD box;
  };
  // A picture that declares a width of 0 is refused when it is read.
  const Case cases[] = {{u"missing.png", 80}, {u"empty.bmp", 80}, {u"text.png", 80}, {u"small.png", 0}};
  for (const Case& c : cases) {
    // A made-up handle, not a bitmap to delete: it shows that a failing decode resets the output
    // to an empty handle.
    platform::HBITMAP bitmap(1);
    EXPECT_TRUE(platform::Failed(DecodeImageToBitmap(factory_.Get(), c.path, c.box, c.box, &bitmap)));
    EXPECT_FALSE(bitmap);
  }
  platform::HBITMAP bitmap;
  EXPECT_EQ(DecodeImageToBitmap(nullptr, u"small.png", 80, 80, &bitmap), platform::E_INVALIDARG);
}

TEST_F(PictureFilesTest, AskWhetherAProtectedFileMayBeShown) {
  PutPicture("plain.png", platform::EncodePicture("png", 4, 2, false));
  PutPicture("allowed.png", platform::EncodePicture("png", 4, 2, false));
  PutPicture("refused.png", platform::EncodePicture("png", 4, 2, false));
  ASSERT_TRUE(platform::MarkFileProtected(u"allowed.png", true));
  ASSERT_TRUE(platform::MarkFileProtected(u"refused.png", false));
  // Being marked is not enough: a marked file that may be shown answers false, like one that was
  // never marked.
  EXPECT_FALSE(IsProtectedFile(u"plain.png"));
  EXPECT_FALSE(IsProtectedFile(u"allowed.png"));
  EXPECT_TRUE(IsProtectedFile(u"refused.png"));
  // Asking must not use up a display; a successful load is what counts one, as the next test
  // shows.
  EXPECT_EQ(platform::GetDisplayUseCount(u"allowed.png"), 0u);
}

TEST_F(PictureFilesTest, LoadsProtectedBackgroundsAsCommittedBitmaps) {
  PutPicture("plain.png", platform::EncodePicture("png", 4, 2, false));
  PutPicture("allowed.png", platform::EncodePicture("png", 6, 4, true));
  PutPicture("refused.png", platform::EncodePicture("png", 4, 2, false));
  PutPicture("broken.png", {'n', 'o', 't'});
  for (const char16_t* path : {u"allowed.png", u"refused.png", u"broken.png"}) {
    // Compared by content through the string view, not by address. Only refused.png is marked as
    // not permitted; broken.png is permitted but cannot be decoded.
    ASSERT_TRUE(platform::MarkFileProtected(path, path != std::u16string_view(u"refused.png")));
  }
  struct Case {
    const char16_t* path;
    HRESULT result;
    ImageKind kind;
    bool has_bitmap;
    std::uint32_t uses;
  };
  const Case cases[] = {
      // Not rights-managed: the caller shows the file itself.
      {u"plain.png", platform::S_FALSE, ImageKind::kFile, false, 0},
      {u"allowed.png", platform::S_OK, ImageKind::kBitmap, true, 1},
      {u"refused.png", platform::E_ACCESSDENIED, ImageKind::kNone, false, 0},
      {u"broken.png", platform::E_FAIL, ImageKind::kNone, false, 0},
  };
  // Each record goes in as kFile and is changed in place: it stays so for an unmarked file,
  // becomes kBitmap on success and kNone on refusal or failed decoding.
  for (const Case& c : cases) {
    ImageRef record;
    record.kind = ImageKind::kFile;
    record.path = c.path;
    platform::HBITMAP bitmap;
    EXPECT_EQ(LoadBackgroundBitmap(&record, &bitmap), c.result);
    const framework::ScopedBitmap owned(bitmap);
    EXPECT_EQ(record.kind, c.kind);
    EXPECT_EQ(static_cast<bool>(bitmap), c.has_bitmap);
    // Record and output name the same bitmap, which is deleted once, through `owned`.
    EXPECT_EQ(record.bitmap, bitmap);
    // The path stays even when the kind becomes kBitmap; kNone clears it.
    EXPECT_EQ(record.path, c.kind == ImageKind::kNone ? nullptr : c.path);
    EXPECT_EQ(platform::GetDisplayUseCount(c.path), c.uses);
    // Premultiplied colours would give about 0x2200A9 instead, from 40 * 215 / 255 = 34 and 200 *
    // 215 / 255 = 169.
    if (bitmap) {
      // Straight alpha, as image controls take it: pixel (1, 0) is red 40, blue 200 at alpha 215.
      EXPECT_EQ(PixelOf(bitmap, 1, 0), 0x2800C8u);
    }
  }
  platform::HBITMAP bitmap;
  EXPECT_EQ(LoadBackgroundBitmap(nullptr, &bitmap), platform::E_INVALIDARG);
}

}  // namespace
}  // namespace home
