/*
 * Checks what lattice elements show: pictures from files, modules and icons, text with its stages,
 * blurred and scaled bitmaps, and the root's frame statistics. Loading tests compare picture
 * sizes, since the pictures used differ in size and an empty content reports 0 x 0. Drawing tests
 * attach a content to an element, call Advance(0) to get a frame without time passing, and then
 * inspect the screen's pixels, often through the box that LitBox finds. Bitmap tests work on
 * handles directly and read the result back with PixelsOf.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/base/ref_ptr.h"
#include "platform/clock/control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_object.h"
#include "platform/graphics/font.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/icon_object.h"
#include "platform/lattice/image_content.h"
#include "platform/lattice/lattice.h"
#include "platform/modules/module.h"
#include "tests/platform/files/device_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"
#include "tests/platform/lattice/lattice_fixture.h"

namespace platform::testing {
namespace {

constexpr DWORD kWhite = 0xFFFFFF;
constexpr DWORD kRed = 0xFF0000;
constexpr DWORD kBlue = 0x0000FF;
constexpr DWORD kBlack = 0x000000;
// Drops the top byte, so screen pixels are compared by colour whatever that byte holds.
constexpr std::uint32_t kColorMask = 0xFFFFFF;
constexpr LONG kTextPixels = 16;

RefPtr<ILatticeImageContent> NewImage() {
  RefPtr<ILatticeImageContent> image;
  EXPECT_EQ(LatticeCreateImageContent(image.Put()), S_OK);
  return image;
}

std::pair<LONG, LONG> SizeOf(ILatticeImageContent& image) {
  // Starting from -1 keeps a call that wrote nothing apart from an empty content, which reports 0
  // x 0.
  LONG width = -1;
  LONG height = -1;
  EXPECT_EQ(image.GetImageSize(&width, &height), S_OK);
  return {width, height};
}

// The box around the pixels that differ from black, in screen pixels; empty when none do.
RECT LitBox(const std::vector<std::uint32_t>& screen) {
  // Starts inside out, so the first lit pixel sets all four sides. Right and bottom are exclusive:
  // a single lit pixel at (5, 3) gives {5, 3, 6, 4}.
  RECT box{kCanvasWidth, kCanvasHeight, 0, 0};
  for (LONG y = 0; y < kCanvasHeight; ++y) {
    for (LONG x = 0; x < kCanvasWidth; ++x) {
      if ((screen[static_cast<std::size_t>(y) * kCanvasStride + static_cast<std::size_t>(x)] & kColorMask) != 0) {
        box =
            RECT{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
    }
  }
  // With no lit pixel, right is still 0 and left still the canvas width, which would be a
  // misleading box; an all-zero one is returned instead.
  return box.right > box.left ? box : RECT{};
}

// Puts a resource module and a 5 x 4 PNG into the Windows directory below system_ before a test
// starts. The base SetUp runs first because system_ is used right after it.
class LatticeLoadTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    std::filesystem::create_directories(system_ / "Windows");
    std::filesystem::copy_file(PICTURE_MODULE, system_ / "Windows" / "latticepictures.dll");
    const std::vector<BYTE> png = EncodePicture("png", 5, 4, true);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test opens it.
    std::ofstream(system_ / "Windows" / "picture.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
};

TEST_F(LatticeLoadTest, FileAndModuleImagesLoadOrLeaveTheContentEmpty) {
  // Loaded as a data file, the module serves its resources without any of its code being run.
  const HMODULE module = LoadLibraryEx(u"latticepictures.dll", LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(module);
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; the module
    // reaches them as an argument.
    HRESULT (*load)(ILatticeImageContent& image, HMODULE module);
    bool loads;
    LONG width;
    LONG height;
  };
  const Case cases[] = {
      {"file", [](ILatticeImageContent& image, HMODULE) { return image.LoadFromFile(u"\\Windows\\picture.png", 0); },
       true, 5, 4},
      {"missing file",
       [](ILatticeImageContent& image, HMODULE) { return image.LoadFromFile(u"\\Windows\\missing.png", 0); }, false, 0,
       0},
      {"type number",
       [](ILatticeImageContent& image, HMODULE from) {
         return image.SetImageFromModule(from, 301, 0, ResourceType(RT_RCDATA));
       },
       true, 4, 3},
      {"type name",
       [](ILatticeImageContent& image, HMODULE from) {
         // The resource type is a string here, where the row before uses the numeric RT_RCDATA;
         // both ways of naming a type have to find their picture.
         return image.SetImageFromModule(from, 303, 0, ResourceType(u"png"));
       },
       true, 2, 5},
      {"not a picture",
       [](ILatticeImageContent& image, HMODULE from) {
         return image.SetImageFromModule(from, 302, 0, ResourceType(RT_RCDATA));
       },
       false, 0, 0},
      {"missing id",
       [](ILatticeImageContent& image, HMODULE from) {
         return image.SetImageFromModule(from, 399, 0, ResourceType(RT_RCDATA));
       },
       false, 0, 0},
  };
  for (const Case& test : cases) {
    // Each load replaces a picture that is already shown.
    const RefPtr<ILatticeImageContent> image = NewImage();
    // Gives the content a 5 x 4 picture first, so the failing cases must actively clear it to
    // arrive at 0 x 0.
    ASSERT_EQ(image->LoadFromFile(u"\\Windows\\picture.png", 0), S_OK);
    const HRESULT loaded = test.load(*image, module);
    EXPECT_EQ(Succeeded(loaded), test.loads) << test.name << " " << std::hex << loaded;
    EXPECT_EQ(SizeOf(*image), std::make_pair(test.width, test.height)) << test.name;
  }
  // Module pictures are copied at once: they outlive the module.
  const RefPtr<ILatticeImageContent> kept = NewImage();
  ASSERT_EQ(kept->SetImageFromModule(module, 301, 0, ResourceType(RT_RCDATA)), S_OK);
  ASSERT_TRUE(FreeLibrary(module));
  EXPECT_EQ(SizeOf(*kept), std::make_pair(LONG{4}, LONG{3}));
}

// A page view sets its pictures anew at every step of a drag: the picture it shows already is kept, and
// only that one.
TEST_F(LatticeLoadTest, TheModulePictureShownAlreadyIsKeptAndAnyOtherShowsAnew) {
  const HMODULE module = LoadLibraryEx(u"latticepictures.dll", LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(module);
  const RefPtr<ILatticeImageContent> image = NewImage();
  // Version is read through the concrete class. It tells a picture that was kept from one that was
  // loaded again, which the size alone cannot do.
  const auto* content = dynamic_cast<const lattice::ImageContent*>(image.Get());
  ASSERT_TRUE(content);
  const auto show = [&](WORD id, const ResourceType& type) { return image->SetImageFromModule(module, id, 0, type); };
  ASSERT_EQ(show(301, RT_RCDATA), S_OK);
  const std::uint64_t shown = content->Version();
  EXPECT_EQ(show(301, RT_RCDATA), S_OK);
  EXPECT_EQ(content->Version(), shown);

  // Both id and type change here, and the new size shows that the request was not mistaken for the
  // picture already shown.
  ASSERT_EQ(show(303, u"png"), S_OK);
  EXPECT_EQ(SizeOf(*image), std::make_pair(LONG{2}, LONG{5}));
  ASSERT_EQ(show(301, RT_RCDATA), S_OK);
  EXPECT_EQ(SizeOf(*image), std::make_pair(LONG{4}, LONG{3}));
  // Cleared in between, by an image object or a failed load: the same resource shows again.
  ASSERT_EQ(image->SetImage(nullptr), S_OK);
  EXPECT_EQ(SizeOf(*image), std::make_pair(LONG{0}, LONG{0}));
  ASSERT_EQ(show(301, RT_RCDATA), S_OK);
  EXPECT_EQ(SizeOf(*image), std::make_pair(LONG{4}, LONG{3}));
  EXPECT_FALSE(Succeeded(show(302, RT_RCDATA)));
  // The failed load of 302 must also make the content forget 301. Otherwise this call would count
  // as a repeat and leave the size at 0 x 0.
  ASSERT_EQ(show(301, RT_RCDATA), S_OK);
  EXPECT_EQ(SizeOf(*image), std::make_pair(LONG{4}, LONG{3}));
  EXPECT_NE(content->Version(), shown);
  ASSERT_TRUE(FreeLibrary(module));
}

// A 32-bit bitmap of straight alpha from 0xAARRGGBB pixels.
HBITMAP StraightBitmap(LONG width, LONG height, std::vector<std::uint32_t> pixels) {
  // CreateBitmap reads width * height values through the pointer, so the vector must hold at least
  // that many.
  return CreateBitmap(width, height, 1, 32, pixels.data());
}

// Returns the rows packed without padding, so pixel (x, y) is at y * width + x whatever the
// bitmap's stride. An unknown handle gives an empty vector. The bitmap must have 32 bits a pixel,
// because rows are read as 32-bit values.
std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap) {
  const std::shared_ptr<BitmapObject> object = FindBitmap(bitmap);
  std::vector<std::uint32_t> pixels;
  if (!object) {
    return pixels;
  }
  for (LONG y = 0; y < object->Height(); ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(object->Bits() + static_cast<std::ptrdiff_t>(y) * object->Stride());
    pixels.insert(pixels.end(), row, row + object->Width());
  }
  return pixels;
}

TEST(LatticeBitmaps, BlurSpreadsALitPixelByModeAndRadius) {
  constexpr LONG kSide = 9;
  // Index 40, the middle of the 9 x 9 square. Its row covers 36 to 44, so the pixels at distance 1
  // (41) and 3 (43) are still in the same row.
  constexpr std::size_t kCentre = 4 * kSide + 4;
  struct Case {
    LatticeBlurMode mode;
    LONG radius;
    bool spreads_one;  // the neighbour at distance 1 lights
    bool spreads_far;  // the pixel at distance 3 lights
  };
  // Radius 0 must leave the bitmap as it was. A box of radius 1 stops short of distance 3, while a
  // Gaussian of the same radius has to reach it.
  const Case cases[] = {
      {LatticeBlurMode::kBox, 0, false, false},
      {LatticeBlurMode::kBox, 1, true, false},
      {LatticeBlurMode::kGaussian, 1, true, true},
      {LatticeBlurMode::kGaussian, 2, true, true},
  };
  for (const Case& test : cases) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSide) * kSide, 0xFF000000u);
    pixels[kCentre] = 0xFFFFFFFFu;
    const HBITMAP bitmap = StraightBitmap(kSide, kSide, pixels);
    ASSERT_EQ(LatticeBlurBitmap(test.mode, bitmap, test.radius), S_OK);
    const std::vector<std::uint32_t> blurred = PixelsOf(bitmap);
    // One channel is enough: the pixels start as white or black, where red, green and blue are
    // equal.
    const auto red = [&](std::size_t index) { return (blurred[index] >> 16) & 0xFF; };
    const std::uint32_t total = [&] {
      std::uint32_t sum = 0;
      for (std::size_t i = 0; i < blurred.size(); ++i) {
        sum += red(i);
      }
      return sum;
    }();
    EXPECT_EQ(red(kCentre) < 0xFF, test.spreads_one) << test.radius;
    EXPECT_EQ(red(kCentre + 1) > 0, test.spreads_one) << test.radius;
    EXPECT_EQ(red(kCentre + 3) > 0, test.spreads_far) << test.radius;
    // Allows about 64 either way, as rounding loses some light: 255 spread evenly over nine pixels
    // and rounded down gives 9 * 28 = 252.
    EXPECT_NEAR(total, 0xFF, 0xFF / 4.0) << "a blur keeps the light it spreads, radius " << test.radius;
    EXPECT_EQ(blurred[0] >> 24, 0xFFu) << "alpha stays";
    DeleteObject(bitmap);
  }
  EXPECT_EQ(LatticeBlurBitmap(LatticeBlurMode::kBox, HBITMAP(), 1), E_HANDLE);
}

TEST(LatticeBitmaps, ScaleStretchesStraightAlphaAndRefusesBadSizes) {
  // Red and half-transparent blue, side by side.
  const HBITMAP source = StraightBitmap(2, 1, {0xFFFF0000u, 0x800000FFu});
  const HBITMAP same = LatticeScaleBitmap(2, 1, source);
  // Blue must still be 0xFF beside alpha 0x80. Had the result been left premultiplied, blue would
  // read 0x80.
  EXPECT_EQ(PixelsOf(same), (std::vector<std::uint32_t>{0xFFFF0000u, 0x800000FFu})) << "straight alpha comes back";
  const HBITMAP wide = LatticeScaleBitmap(8, 2, source);
  const std::vector<std::uint32_t> pixels = PixelsOf(wide);
  // Stops the test unless there are 8 * 2 pixels, since the indexes below rely on it. Index 7 ends
  // the first row and 8 starts the second.
  ASSERT_EQ(pixels.size(), 16u);
  EXPECT_EQ(pixels[0], 0xFFFF0000u);
  EXPECT_EQ(pixels[7], 0x800000FFu);
  EXPECT_EQ(pixels[8], pixels[0]) << "both rows alike";
  // The centre of column 4 maps to 4.5 / 4 = 1.125 in the source, between the pixel centres at 0.5
  // and 1.5, so its alpha must lie strictly between 0x80 and 0xFF.
  EXPECT_GT(pixels[4] >> 24, 0x80u) << "alpha blends between the two";
  EXPECT_LT(pixels[4] >> 24, 0xFFu);

  struct Bad {
    LONG width;
    LONG height;
    HBITMAP bitmap;
    DWORD error;
  };
  const Bad bad[] = {
      {0, 1, source, ERROR_INVALID_PARAMETER},
      {4, -1, source, ERROR_INVALID_PARAMETER},
      {kMaxBitmapDimension + 1, 1, source, ERROR_INVALID_PARAMETER},
      {4, 4, HBITMAP(), ERROR_INVALID_HANDLE},
  };
  for (const Bad& test : bad) {
    // Clears the error first, so a code left by the previous row cannot satisfy the check.
    SetLastError(0);
    EXPECT_FALSE(LatticeScaleBitmap(test.width, test.height, test.bitmap)) << test.width << "x" << test.height;
    EXPECT_EQ(GetLastError(), test.error) << test.width << "x" << test.height;
  }
  DeleteObject(same);
  DeleteObject(wide);
  DeleteObject(source);
}

TEST_F(LatticeTest, IconPicturesAreCopiedAtOnce) {
  const std::shared_ptr<BitmapObject> bitmap = BitmapObject::Create(2, 2, PixelKind::kBgra32, BitmapKind::kDevice, 32);
  ASSERT_TRUE(bitmap);
  std::fill_n(reinterpret_cast<std::uint32_t*>(bitmap->Bits()), 4, 0x80FF0000u);  // half-transparent red
  const HICON icon = AddIcon(bitmap);
  ASSERT_TRUE(icon);
  const RefPtr<ILatticeImageContent> image = NewImage();
  ASSERT_EQ(image->SetIcon(icon), S_OK);
  ASSERT_TRUE(DestroyIcon(icon));
  // A second destroy must fail, which proves the handle is really gone before the image is used
  // without it.
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_EQ(SizeOf(*image), std::make_pair(LONG{2}, LONG{2}));

  const RefPtr<ILatticeElement> element = NewChild(root_.Get(), RECT{0, 0, 8, 8}, 0);
  ASSERT_EQ(element->SetContent(image.Get()), S_OK);
  Advance(0);
  // Red 0xFF at alpha 0x80 over black gives 255 * 128 / 255 = 128, which is 0x80.
  EXPECT_EQ(Pixel(4, 4), 0x800000u) << "straight alpha, blended over black";

  // The destroyed handle is refused, and the refusal also empties the content instead of keeping
  // the earlier picture.
  EXPECT_EQ(image->SetIcon(icon), E_HANDLE);
  EXPECT_EQ(SizeOf(*image), std::make_pair(LONG{0}, LONG{0}));
  // An icon cannot be made from a bitmap of 24 bits a pixel, the format without alpha.
  EXPECT_FALSE(AddIcon(BitmapObject::Create(2, 2, PixelKind::kBgr24, BitmapKind::kDevice, 24)));
}

class LatticeTextTest : public LatticeTest {
 protected:
  void SetUp() override {
    LatticeTest::SetUp();
    LOGFONT description;
    // A negative lfHeight asks for a character height of 16 pixels; a positive one would mean the
    // cell height.
    description.lfHeight = -kTextPixels;
    font_ = CreateFontIndirect(description);
    ASSERT_EQ(LatticeCreateTextContent(text_.Put()), S_OK);
    ASSERT_EQ(text_->SetFont(font_), S_OK);
    ASSERT_EQ(text_->SetFormat(kLatticeTextSingleLine), S_OK);
    ASSERT_EQ(text_->SetText(u"HH"), S_OK);
  }
  void TearDown() override {
    text_.Reset();
    LatticeTest::TearDown();
    // The font goes last, after text_ is released and the base fixture torn down, because the
    // content was given its handle.
    DeleteObject(font_);
  }

  HFONT font_;
  RefPtr<ILatticeTextContent> text_;
};

TEST_F(LatticeTextTest, StagesAreKeptAndDrawnInOrderUnderTheText) {
  EXPECT_EQ(text_->GetTextStageCount(), 0u);
  // Both stages have the same offset, no blur and full opacity, so they cover the same pixels.
  // Whichever is drawn later hides the other completely, which is why no red may remain.
  const LatticeTextStage red{LatticeTextStage::Offset::kDropBottomRight, 3, 0, kRed, 255};
  const LatticeTextStage blue{LatticeTextStage::Offset::kDropBottomRight, 3, 0, kBlue, 255};
  ASSERT_EQ(text_->AddTextStage(red), S_OK);
  ASSERT_EQ(text_->AddTextStage(blue), S_OK);
  ASSERT_EQ(text_->GetTextStageCount(), 2u);
  LatticeTextStage stage;
  ASSERT_EQ(text_->GetTextStage(1, &stage), S_OK);
  EXPECT_EQ(stage.color, kBlue);
  EXPECT_EQ(stage.offset, 3);
  // Stage indexes start at 0, so with two stages 2 is the first one out of range.
  EXPECT_EQ(text_->GetTextStage(2, &stage), E_INVALIDARG);
  EXPECT_EQ(text_->GetTextStage(0, nullptr), E_POINTER);

  const RefPtr<ILatticeElement> element = NewChild(root_.Get(), RECT{0, 0, kCanvasWidth, kCanvasHeight}, kWhite);
  ASSERT_EQ(element->SetContent(text_.Get()), S_OK);
  Advance(0);
  const std::vector<std::uint32_t> screen = Screen();
  // Counts exact colours; pixels blended at the glyph edges match none of the three.
  int white = 0;
  int blue_seen = 0;
  int red_seen = 0;
  for (const std::uint32_t pixel : screen) {
    white += (pixel & kColorMask) == kWhite ? 1 : 0;
    blue_seen += (pixel & kColorMask) == kBlue ? 1 : 0;
    red_seen += (pixel & kColorMask) == kRed ? 1 : 0;
  }
  EXPECT_GT(white, 0) << "the text lies on top";
  EXPECT_GT(blue_seen, 0) << "the later stage lies over the earlier";
  EXPECT_EQ(red_seen, 0);
  // Covers the text together with its sharp stages, and is the measure for the blurred stage
  // below.
  const RECT box = LitBox(screen);

  // A blurred stage reaches further than the sharp text.
  const RefPtr<ILatticeTextContent> plain = text_;
  // The new content shares nothing with the one from SetUp, so font, format and text have to be
  // set again. Using text_ lets TearDown release it.
  ASSERT_EQ(LatticeCreateTextContent(text_.Put()), S_OK);
  ASSERT_EQ(text_->SetFont(font_), S_OK);
  ASSERT_EQ(text_->SetFormat(kLatticeTextSingleLine), S_OK);
  ASSERT_EQ(text_->SetText(u"HH"), S_OK);
  ASSERT_EQ(text_->AddTextStage(LatticeTextStage{LatticeTextStage::Offset::kDropBottomRight, 3, 2, kRed, 255}), S_OK);
  ASSERT_EQ(element->SetContent(text_.Get()), S_OK);
  Advance(0);
  const RECT blurred = LitBox(Screen());
  EXPECT_GT(blurred.right, box.right);
  EXPECT_GT(blurred.bottom, box.bottom);
}

TEST_F(LatticeTextTest, ZoomScalesTheTextWithItsParent) {
  const RefPtr<ILatticeElement> parent = NewChild(root_.Get(), RECT{0, 0, kCanvasWidth, kCanvasHeight}, 0);
  // The text inside is still expected on screen, so a parent's opacity of 0 must not hide its
  // children.
  ASSERT_EQ(parent->SetProperty(kLatticeOpacity, 0), S_OK);
  const RefPtr<ILatticeElement> element = NewChild(parent.Get(), RECT{0, 0, kCanvasWidth, kCanvasHeight}, kWhite);
  ASSERT_EQ(element->SetContent(text_.Get()), S_OK);
  Advance(0);
  const RECT whole = LitBox(Screen());
  // Ensures the half-size check means something: at 9 pixels, half is 4.5 with a tolerance of 2,
  // so unscaled text could not pass.
  ASSERT_GT(RectWidth(whole), 8);

  // The parent grows from half its size: at the start its children are drawn at half scale.
  RefPtr<ILatticeClock> clock;
  ASSERT_EQ(parent->GetClock(clock.Put()), S_OK);
  RefPtr<ILatticeCurve> curve;
  ASSERT_EQ(LatticeCreateCurve(0, nullptr, kLatticeOne, nullptr, 1000, curve.Put()), S_OK);
  // Width and height share one curve and start time, so the scale stays equal in both directions.
  for (const auto& [code, size] : {std::pair{kLatticeWidth, kCanvasWidth}, std::pair{kLatticeHeight, kCanvasHeight}}) {
    RefPtr<ILatticeAnimation> animation;
    ASSERT_EQ(LatticeCreateAnimation(0, animation.Put()), S_OK);
    ASSERT_EQ(animation->Schedule(clock->GetTime(), 0, curve.Get()), S_OK);
    ASSERT_EQ(animation->SetValues(size / 2 * kLatticeOne, size * kLatticeOne), S_OK);
    ASSERT_EQ(animation->Attach(parent.Get(), code, 1), S_OK);
  }
  // No time has passed since the schedule, so this frame shows the start values, half the canvas
  // in both directions.
  Advance(0);
  const RECT half = LitBox(Screen());
  EXPECT_NEAR(RectWidth(half), RectWidth(whole) / 2.0, 2.0);
  EXPECT_NEAR(RectHeight(half), RectHeight(whole) / 2.0, 2.0);
  // The left edge halves as well, so the position is scaled along with the glyphs.
  EXPECT_NEAR(half.left, whole.left / 2.0, 1.0);

  Advance(1000);
  EXPECT_EQ(LitBox(Screen()), whole) << "the text lands unscaled";
}

TEST_F(LatticeTest, RenderStatisticsCountFramesOverTheClock) {
  RefPtr<ILatticeWindow> window;
  ASSERT_EQ(LatticeGetWindowObject(window_, window.Put()), S_OK);
  RefPtr<ILatticeRenderStats> stats;
  ASSERT_EQ(root_.As(&stats), S_OK);
  stats->Reset();
  EXPECT_EQ(stats->GetRate(), 0u) << "no time has passed";
  EXPECT_EQ(stats->GetFrameTime(), 0u) << "no frame was drawn";
  // Four frames are drawn at one and the same clock time; the time they are measured over passes
  // only afterwards.
  for (int frame = 0; frame < 4; ++frame) {
    ASSERT_EQ(window->ScheduleRedraw(), S_OK);
    Advance(0);
  }
  AdvanceClock(200);
  // The rate is in hundredths of a frame per second: 4 frames / 0.2 s = 20, reported as 2000.
  EXPECT_EQ(stats->GetRate(), 2000u) << "four frames in 200 ms: 20 per second";
  stats->Reset();
  AdvanceClock(100);
  // After the reset the four earlier frames no longer count, so 100 ms without a frame give 0.
  EXPECT_EQ(stats->GetRate(), 0u);

  const RefPtr<ILatticeElement> element = NewChild(root_.Get(), RECT{0, 0, 8, 8}, kRed);
  RefPtr<ILatticeRenderStats> none;
  EXPECT_EQ(element.As(&none), E_NOINTERFACE) << "only the root answers";
}

}  // namespace
}  // namespace platform::testing
