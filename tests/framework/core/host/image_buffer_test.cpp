#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/host/image.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace framework::testing {
namespace {

// A 4 x 2 image box at (10, 20).
constexpr char kBufferLayout[] =
    "<Form Width=\"240\" Height=\"320\"><Image ID=\"I\" Left=\"10\" Top=\"20\" Width=\"4\" Height=\"2\"/></Form>";

// The shell support library from the built system folder turns the decoded bytes into the picture shown.
TEST_F(HostTest, AnEncodedBufferIsShownThroughTheShellLibrary) {
  LayBuiltSystemFiles("Windows/aygshell.dll");
  ASSERT_GE(LoadForm("buffer.cpr", kBufferLayout), 0);
  auto* image = static_cast<CImage*>(form_->FindChild(u"I", u"CImage"));
  ASSERT_NE(image, nullptr);
  // Pixel (x, y): red x * 40, green y * 40, blue 200, opaque.
  const std::vector<platform::BYTE> png = platform::EncodePicture("png", 4, 2, false);

  ASSERT_EQ(image->SetImageFromBuffer(png, u"contact"), platform::S_OK);
  platform::SIZE shown{0, 0};
  ASSERT_EQ(image->GetImageSize(&shown), platform::S_OK);
  EXPECT_EQ(shown, (platform::SIZE{4, 2}));
  const ImageSource* source = nullptr;
  ASSERT_EQ(image->GetSource(&source), platform::S_OK);
  EXPECT_EQ(source->kind, ImageSourceKind::kBuffer);
  EXPECT_EQ(source->path.View(), u"contact");
  EXPECT_EQ(PixelAt(10 + 3, 20 + 1), 0x7828C8U);
  EXPECT_EQ(PixelAt(10, 20), 0x0000C8U);

  const std::vector<platform::BYTE> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
  EXPECT_TRUE(platform::Failed(image->SetImageFromBuffer(cut, u"cut")));
  EXPECT_EQ(PixelAt(10 + 3, 20 + 1), 0x7828C8U);
}

}  // namespace
}  // namespace framework::testing
