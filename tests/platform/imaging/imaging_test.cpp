/*
 * Checks the way from encoded bytes to locked pixels, on good pictures and on cut, damaged and
 * falsely labelled ones. Read makes an image from a buffer and Decode makes a bitmap from the
 * image; the tests show that the first step can succeed on a header alone while the pixels are
 * decoded in the second, so a bad picture may fail at either. A huge claimed size must be refused
 * before memory is taken for it. Two tests draw random bytes from a fixed seed so that a failure
 * can be repeated.
 */
#include "platform/imaging/imaging.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/base/ref_ptr.h"
#include "platform/files/control.h"
#include "platform/graphics/bitmap.h"
#include "tests/platform/imaging/allocation_ceiling.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace platform {
namespace {

// Each test that uses this seeds a generator of its own, so the order of the tests does not change
// the bytes.
constexpr std::uint32_t kGarbageSeed = 20240611;
constexpr int kDamagedRounds = 300;

// Whether `bytes` more of private memory could be mapped now.
bool CanMap(std::size_t bytes) {
  // Private and writable, because that is the kind of mapping the data limit counts; the pages are
  // never touched, so little real memory is used.
  void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    return false;
  }
  munmap(mapped, bytes);
  return true;
}

class ImagingTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Succeeded(CreateImagingFactory(factory_.Put()))); }

  HRESULT Read(const std::vector<BYTE>& bytes, RefPtr<IImage>* image) {
    return factory_->CreateImageFromBuffer(bytes, BufferDisposalFlag::kNone, image->Put());
  }
  // Zero for both sides asks for the picture's own size.
  HRESULT Decode(IImage* image, UINT width, UINT height, RefPtr<IBitmapImage>* bitmap) {
    return factory_->CreateBitmapFromImage(image, width, height, kPixelFormatDontCare, InterpolationHint::kDefault,
                                           bitmap->Put());
  }

  RefPtr<IImagingFactory> factory_;
};

struct FormatCase {
  const char* format;
  bool alpha;
  PixelFormatID expected;
};

TEST_F(ImagingTest, DecodesEachFormatIntoPaddedTopDownRows) {
  // JPEG is lossy: its pixels are only compared roughly.
  for (const FormatCase& c :
       {FormatCase{"png", false, kPixelFormat24bppRgb}, FormatCase{"png", true, kPixelFormat32bppArgb},
        FormatCase{"jpeg", false, kPixelFormat24bppRgb}, FormatCase{"bmp", false, kPixelFormat24bppRgb},
        FormatCase{"ico", true, kPixelFormat32bppArgb}}) {
    SCOPED_TRACE(std::string(c.format) + (c.alpha ? " with alpha" : ""));
    const auto bytes = EncodePicture(c.format, 3, 2, c.alpha);
    ASSERT_FALSE(bytes.empty());
    RefPtr<IImage> image;
    ASSERT_EQ(Read(bytes, &image), S_OK);
    ImageInfo info;
    ASSERT_EQ(image->GetImageInfo(&info), S_OK);
    EXPECT_EQ(info.width, 3u);
    EXPECT_EQ(info.height, 2u);
    EXPECT_EQ(info.pixel_format, c.expected);
    RefPtr<IBitmapImage> bitmap;
    ASSERT_EQ(Decode(image.Get(), 0, 0, &bitmap), S_OK);
    PixelFormatID format = 0;
    ASSERT_EQ(bitmap->GetPixelFormatID(&format), S_OK);
    EXPECT_EQ(format, c.expected);
    BitmapData locked;
    ASSERT_EQ(bitmap->LockBits(nullptr, kImageLockModeRead, kPixelFormatDontCare, &locked), S_OK);
    const std::size_t bytes_per_pixel = PixelFormatBits(format) / 8;
    EXPECT_EQ(locked.stride, BitmapRowBytes(3, static_cast<WORD>(PixelFormatBits(format))));
    // Pixel (2, 1): blue 200, green 40, red 80, alpha 175.
    const auto* pixel = static_cast<const BYTE*>(locked.scan0) + locked.stride + 2 * bytes_per_pixel;
    const int tolerance = std::string(c.format) == "jpeg" ? 24 : 0;
    EXPECT_NEAR(pixel[0], 200, tolerance);
    EXPECT_NEAR(pixel[1], 40, tolerance);
    EXPECT_NEAR(pixel[2], 80, tolerance);
    if (bytes_per_pixel == 4) {
      EXPECT_EQ(pixel[3], c.alpha ? 175 : 255);
    }
    // The rows go straight into a bitmap, as the picture routines hand them over.
    const HBITMAP made = CreateBitmap(3, 2, 1, PixelFormatBits(format), locked.scan0);
    EXPECT_TRUE(made);
    DeleteObject(made);
    EXPECT_EQ(bitmap->UnlockBits(&locked), S_OK);
  }
}

TEST_F(ImagingTest, DecodesTheFirstFrameOfAGifWithItsTransparency) {
  RefPtr<IImage> image;
  ASSERT_EQ(Read(TwoPixelGif(), &image), S_OK);
  RefPtr<IBitmapImage> bitmap;
  ASSERT_EQ(Decode(image.Get(), 0, 0, &bitmap), S_OK);
  BitmapData locked;
  ASSERT_EQ(bitmap->LockBits(nullptr, kImageLockModeRead, 0, &locked), S_OK);
  const auto* pixels = static_cast<const BYTE*>(locked.scan0);
  EXPECT_EQ(locked.pixel_format, kPixelFormat32bppArgb);
  EXPECT_EQ(pixels[3], 0);
  EXPECT_EQ((std::vector<BYTE>(pixels + 4, pixels + 8)), (std::vector<BYTE>{0, 0, 0, 255}));
  bitmap->UnlockBits(&locked);
}

TEST_F(ImagingTest, ScalesWhileDecodingAndMakesThumbnails) {
  RefPtr<IImage> image;
  ASSERT_EQ(Read(EncodePicture("png", 8, 4, false), &image), S_OK);
  RefPtr<IBitmapImage> bitmap;
  ASSERT_EQ(Decode(image.Get(), 4, 2, &bitmap), S_OK);
  SIZE size;
  ASSERT_EQ(bitmap->GetSize(&size), S_OK);
  EXPECT_EQ(size, (SIZE{4, 2}));

  RefPtr<IImage> thumbnail;
  ASSERT_EQ(image->GetThumbnail(2, 1, thumbnail.Put()), S_OK);
  ImageInfo info;
  ASSERT_EQ(thumbnail->GetImageInfo(&info), S_OK);
  EXPECT_EQ(info.width, 2u);
  ASSERT_EQ(Decode(thumbnail.Get(), 0, 0, &bitmap), S_OK);
  ASSERT_EQ(bitmap->GetSize(&size), S_OK);
  EXPECT_EQ(size, (SIZE{2, 1}));
}

TEST_F(ImagingTest, LockingTakesOnlyWhatItCanLend) {
  RefPtr<IImage> image;
  ASSERT_EQ(Read(EncodePicture("png", 4, 4, true), &image), S_OK);
  RefPtr<IBitmapImage> bitmap;
  ASSERT_EQ(Decode(image.Get(), 0, 0, &bitmap), S_OK);
  BitmapData locked;
  const RECT outside{0, 0, 5, 4};
  EXPECT_EQ(bitmap->LockBits(&outside, kImageLockModeRead, 0, &locked), E_INVALIDARG);
  // The bitmap holds 32-bit pixels and lends them as they are; it does not convert for a lock.
  EXPECT_EQ(bitmap->LockBits(nullptr, kImageLockModeRead, kPixelFormat24bppRgb, &locked), E_INVALIDARG);
  const RECT corner{2, 2, 4, 4};
  ASSERT_EQ(bitmap->LockBits(&corner, kImageLockModeRead | kImageLockModeWrite, 0, &locked), S_OK);
  EXPECT_EQ(locked.width, 2u);
  BitmapData again;
  // One lock at a time, even when the second one is only for reading.
  EXPECT_EQ(bitmap->LockBits(nullptr, kImageLockModeRead, 0, &again), E_FAIL);
  EXPECT_EQ(bitmap->UnlockBits(&locked), S_OK);
  EXPECT_EQ(bitmap->UnlockBits(&locked), E_INVALIDARG);
}

TEST_F(ImagingTest, CutShortPicturesFailInEveryFormat) {
  const std::vector<std::vector<BYTE>> pictures{
      EncodePicture("png", 16, 16, true), EncodePicture("jpeg", 16, 16, false), EncodePicture("bmp", 16, 16, false),
      EncodePicture("ico", 16, 16, true), TwoPixelGif()};
  for (const auto& whole : pictures) {
    // Half the file, all but the last four bytes, and a bare 12 bytes. Losing only the very end
    // must fail too, so that a picture with missing data is never passed off as whole. Each
    // picture has to be at least 12 bytes long, or the end iterator would lie past its buffer.
    for (const std::size_t kept : {whole.size() / 2, whole.size() - 4, std::size_t{12}}) {
      const std::vector<BYTE> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(kept));
      RefPtr<IImage> image;
      const HRESULT read = Read(cut, &image);
      // A cut noticed on reading gives ERROR_BAD_FORMAT, one noticed on decoding
      // ERROR_INVALID_DATA; neither may yield a bitmap.
      if (Failed(read)) {
        EXPECT_EQ(read, HRESULT_FROM_WIN32(ERROR_BAD_FORMAT));
        continue;
      }
      RefPtr<IBitmapImage> bitmap;
      // The second byte is enough to name the format: 'P' for PNG, 0xD8 for JPEG, 'M' for BMP, 0
      // for an icon, 'I' for GIF.
      EXPECT_EQ(Decode(image.Get(), 0, 0, &bitmap), HRESULT_FROM_WIN32(ERROR_INVALID_DATA))
          << "format byte " << int{whole[1]} << ", " << kept << " of " << whole.size() << " bytes";
      EXPECT_EQ(bitmap, nullptr);
    }
  }
}

// Nothing the size of the declared picture may be allocated, whichever header declares it: the
// picture's own (refused as too large) or one that only the decoder meets (the bitmap inside an icon,
// which the decoder finds at odds with the directory).
TEST_F(ImagingTest, OversizedPicturesAreRefusedWithoutAllocating) {
  constexpr std::size_t kHeadroom = std::size_t{64} << 20;
  // Small enough that the decoder's own overflow checks pass (it would ask for gigabytes), far beyond ours.
  constexpr std::uint32_t kClaimedSide = 20000;
  const AllocationCeiling ceiling(kHeadroom);
  ASSERT_TRUE(ceiling.Active());
  // Shows that the limit bites: 128 MiB cannot be mapped with 64 MiB of headroom. Otherwise the
  // refusals below would say nothing about allocation.
  ASSERT_FALSE(CanMap(kHeadroom * 2)) << "the ceiling holds";
  struct Case {
    const char* format;
    HRESULT expected;
  };
  for (const Case& c : {Case{"png", E_OUTOFMEMORY}, Case{"jpeg", E_OUTOFMEMORY}, Case{"gif", E_OUTOFMEMORY},
                        Case{"bmp", E_OUTOFMEMORY}, Case{"ico", HRESULT_FROM_WIN32(ERROR_INVALID_DATA)}}) {
    SCOPED_TRACE(c.format);
    RefPtr<IImage> image;
    // Reading succeeds because the pixels are not needed yet; the refusal is due in Decode.
    ASSERT_EQ(Read(PictureDeclaring(c.format, kClaimedSide, kClaimedSide), &image), S_OK);
    RefPtr<IBitmapImage> bitmap;
    EXPECT_EQ(Decode(image.Get(), 0, 0, &bitmap), c.expected);
    // A small thumbnail would still need the whole picture decoded first.
    RefPtr<IImage> thumbnail;
    ASSERT_EQ(image->GetThumbnail(100, 100, thumbnail.Put()), S_OK);
    EXPECT_EQ(Decode(thumbnail.Get(), 0, 0, &bitmap), c.expected);
    EXPECT_EQ(bitmap, nullptr);
  }
  // A frame far larger than the screen it is drawn on, which the decoder would make room for.
  RefPtr<IImage> image;
  // The screen is 1 x 1, so a check of the screen size alone would let this through.
  ASSERT_EQ(Read(GifWithFrame(1, 1, kClaimedSide, kClaimedSide), &image), S_OK);
  RefPtr<IBitmapImage> bitmap;
  EXPECT_EQ(Decode(image.Get(), 0, 0, &bitmap), E_OUTOFMEMORY);
  // And a small picture asked for at a huge size.
  ASSERT_EQ(Read(EncodePicture("png", 2, 2, false), &image), S_OK);
  // The limit covers the result too: the source here has only four pixels.
  EXPECT_EQ(Decode(image.Get(), kClaimedSide, kClaimedSide, &bitmap), E_OUTOFMEMORY);
}

// 100000 x 70000 is 7,000,000,000 pixels, more than 32 bits can count, yet both sides must be
// reported as declared.
TEST_F(ImagingTest, TheDeclaredSizeIsReportedBeforeDecoding) {
  RefPtr<IImage> image;
  ASSERT_EQ(Read(PictureDeclaring("png", 100000, 70000), &image), S_OK);
  ImageInfo info;
  ASSERT_EQ(image->GetImageInfo(&info), S_OK);
  EXPECT_EQ(info.width, 100000u);
  EXPECT_EQ(info.height, 70000u);
}

TEST_F(ImagingTest, GarbageGivesAnError) {
  std::mt19937 random(kGarbageSeed);
  // The generator is captured by reference, so each call continues the sequence instead of
  // repeating the same bytes.
  const auto garbage = [&random](std::size_t size) {
    std::vector<BYTE> bytes(size);
    std::generate(bytes.begin(), bytes.end(), [&random] { return static_cast<BYTE>(random()); });
    return bytes;
  };
  // Real signatures in front of the noise get it past a check of the first bytes and into the
  // parsers; the empty one leaves plain noise.
  const std::vector<std::vector<BYTE>> signatures{{},
                                                  {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
                                                  {0xFF, 0xD8, 0xFF},
                                                  {'G', 'I', 'F', '8', '9', 'a'},
                                                  {'B', 'M'},
                                                  {0, 0, 1, 0}};
  for (const auto& signature : signatures) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{40}, std::size_t{4096}}) {
      std::vector<BYTE> bytes = signature;
      const auto tail = garbage(size);
      bytes.insert(bytes.end(), tail.begin(), tail.end());
      RefPtr<IImage> image;
      RefPtr<IBitmapImage> bitmap;
      const HRESULT read = Read(bytes, &image);
      // The short circuit keeps Decode from being called when reading gave no image.
      EXPECT_TRUE(Failed(read) || Failed(Decode(image.Get(), 0, 0, &bitmap)))
          << "signature of " << signature.size() << " bytes and " << size << " random ones";
    }
  }
}

// Pictures with bytes overwritten at random: each either fails or gives exactly the size asked for;
// none may read or write outside its memory (which the sanitizer builds check).
TEST_F(ImagingTest, DamagedPicturesFailOrDecodeWhole) {
  std::mt19937 random(kGarbageSeed);
  for (const auto& whole :
       {EncodePicture("png", 16, 16, true), EncodePicture("jpeg", 16, 16, false), EncodePicture("bmp", 16, 16, false),
        EncodePicture("ico", 16, 16, true), PictureDeclaring("gif", 16, 16)}) {
    for (int round = 0; round < kDamagedRounds; ++round) {
      std::vector<BYTE> damaged = whole;
      // One to four hits: round 0 makes one, round 3 four, round 4 one again. Two hits can fall on
      // one byte, or write the value already there, so a picture may stay whole and decode.
      for (int hit = 0; hit < 1 + round % 4; ++hit) {
        damaged[random() % damaged.size()] = static_cast<BYTE>(random());
      }
      RefPtr<IImage> image;
      if (Failed(Read(damaged, &image))) {
        continue;
      }
      RefPtr<IBitmapImage> bitmap;
      // Failure is as good as success here, but a bitmap must have the requested 8 x 8 even if the
      // damage altered the declared size.
      if (Succeeded(Decode(image.Get(), 8, 8, &bitmap))) {
        SIZE size;
        ASSERT_EQ(bitmap->GetSize(&size), S_OK);
        EXPECT_EQ(size, (SIZE{8, 8}));
      }
    }
  }
}

TEST_F(ImagingTest, RefusesOtherFormatsAndArguments) {
  RefPtr<IImage> image;
  EXPECT_EQ(Read(EncodePicture("tiff", 2, 2, false), &image), HRESULT_FROM_WIN32(ERROR_BAD_FORMAT));
  EXPECT_EQ(Read(std::vector<BYTE>{'h', 'e', 'l', 'l', 'o'}, &image), HRESULT_FROM_WIN32(ERROR_BAD_FORMAT));
  // An empty side is refused on reading, while a side that is too large is refused only on
  // decoding.
  EXPECT_EQ(Read(PictureDeclaring("png", 0, 5), &image), HRESULT_FROM_WIN32(ERROR_BAD_FORMAT));
  const auto png = EncodePicture("png", 2, 2, false);
  // The picture itself is good, as the next read shows, so the refusal is due to the disposal
  // flag.
  EXPECT_EQ(factory_->CreateImageFromBuffer(png, BufferDisposalFlag::kGlobalFree, image.Put()), E_INVALIDARG);
  ASSERT_EQ(Read(png, &image), S_OK);
  RefPtr<IBitmapImage> bitmap;
  EXPECT_EQ(factory_->CreateBitmapFromImage(image.Get(), 0, 0, kPixelFormat16bppRgb565, InterpolationHint::kDefault,
                                            bitmap.Put()),
            E_INVALIDARG);
  // Only both sides zero mean the picture's own size; one alone is an error.
  EXPECT_EQ(Decode(image.Get(), 4, 0, &bitmap), E_INVALIDARG);
  EXPECT_EQ(Decode(nullptr, 0, 0, &bitmap), E_INVALIDARG);
}

TEST_F(ImagingTest, ReadsPicturesByDevicePath) {
  const auto root = std::filesystem::temp_directory_path() / ("atrium_imaging_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "system" / "Windows");
  std::filesystem::create_directories(root / "data");
  const auto png = EncodePicture("png", 5, 3, false);
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(root / "system" / "Windows" / "photo.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  ASSERT_TRUE(SetDeviceFolders(root / "system", root / "data"));

  RefPtr<IImage> image;
  // The device path is looked up under the system folder given above, so it names the file just
  // written.
  ASSERT_EQ(factory_->CreateImageFromFile(u"\\Windows\\photo.png", image.Put()), S_OK);
  ImageInfo info;
  ASSERT_EQ(image->GetImageInfo(&info), S_OK);
  EXPECT_EQ(info.width, 5u);
  EXPECT_TRUE(Failed(factory_->CreateImageFromFile(u"\\Windows\\missing.png", image.Put())));
  // The image from the successful read above is gone: a failed call leaves the pointer null.
  EXPECT_EQ(image, nullptr);
  // Parent parts must not lead out of the device folders.
  EXPECT_TRUE(Failed(factory_->CreateImageFromFile(u"\\..\\..\\etc\\passwd", image.Put())));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace platform
