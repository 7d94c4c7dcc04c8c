/*
 * Checks how CImage swaps a placeholder for a picture decoded in the background. Each test starts
 * with two images showing wide.png, issues requests, and calls Settle to let the decoder finish
 * and its results be delivered. The pictures have different proportions, so the reported size
 * alone tells which one is shown.
 */
#include "framework/core/host/image.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/clock/control.h"
#include "platform/windowing/control.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace framework::testing {
namespace {

// Two asynchronous images whose placeholder is a wide picture, fitted into 12 x 12.
constexpr char kAsyncLayout[] =
    "<Form>"
    "<Image ID=\"I1\" Source=\"wide.png\" Async=\"True\" ScaleStyle=\"Fit\" Width=\"12\" Height=\"12\"/>"
    "<Image ID=\"I2\" Source=\"wide.png\" Async=\"True\" ScaleStyle=\"Fit\" Width=\"12\" Height=\"12\"/>"
    "</Form>";
// Sizes after fitting into the 12 x 12 box: 4 x 2 grows threefold to 12 x 6, and 2 x 4 to 6 x 12.
constexpr platform::SIZE kWide{12, 6};
constexpr platform::SIZE kTall{6, 12};

class ImageTest : public HostTest {
 protected:
  // The pictures are written before the form is loaded, since the layout already names wide.png.
  // The form owns both images, so these pointers hold only as long as form_ does.
  void SetUp() override {
    HostTest::SetUp();
    PutPicture("windows/wide.png", 4, 2);
    PutPicture("windows/tall.png", 2, 4);
    ASSERT_GE(LoadForm("images.cpr", kAsyncLayout), 0);
    first_ = static_cast<CImage*>(form_->FindChild(u"I1", u"CImage"));
    second_ = static_cast<CImage*>(form_->FindChild(u"I2", u"CImage"));
    ASSERT_NE(first_, nullptr);
    ASSERT_NE(second_, nullptr);
  }

  void PutPicture(const char* relative, int width, int height) {
    const std::vector<platform::BYTE> png = platform::EncodePicture("png", width, height, false);
    // Built from iterators, so zero bytes inside the picture do not cut it short.
    Put(system_, relative, std::string(png.begin(), png.end()));
  }

  // Lets the decoding thread finish and the canvas window take its messages.
  static void Settle() {
    // The order matters: the clock step lets the decoder post its result, and the dispatch then
    // delivers it.
    platform::AdvanceClock(10);
    platform::DispatchReadyMessages();
  }

  static platform::SIZE Shown(CImage* image) {
    platform::SIZE size{0, 0};
    EXPECT_EQ(image->GetImageSize(&size), platform::S_OK);
    return size;
  }

  CImage* first_ = nullptr;
  CImage* second_ = nullptr;
};

TEST_F(ImageTest, RequestsInEitherCaseShowThePlaceholderThenOnePicture) {
  EXPECT_EQ(Shown(first_), kWide);
  EXPECT_GE(first_->SetImageFromFileCached(u"\\windows\\tall.png"), 0);
  // The same file as above, spelled in capitals. Both requests must end with the tall picture.
  EXPECT_GE(second_->SetImageFromFileCached(u"\\WINDOWS\\TALL.PNG"), 0);
  EXPECT_EQ(Shown(first_), kWide);
  EXPECT_EQ(Shown(second_), kWide);
  Settle();
  EXPECT_EQ(Shown(first_), kTall);
  EXPECT_EQ(Shown(second_), kTall);
}

TEST_F(ImageTest, AMissingFileKeepsThePlaceholderAndTheFileSource) {
  // The request itself succeeds; the missing file comes to light only during decoding, after the
  // source has been recorded.
  EXPECT_GE(first_->SetImageFromFileCached(u"\\windows\\none.png"), 0);
  Settle();
  EXPECT_EQ(Shown(first_), kWide);
  const ImageSource* source = nullptr;
  ASSERT_EQ(first_->GetSource(&source), platform::S_OK);
  EXPECT_EQ(source->kind, ImageSourceKind::kFile);
  EXPECT_EQ(source->path.View(), u"\\windows\\none.png");
}

TEST_F(ImageTest, ARequestWithoutPlaceholderStillShowsItsPicture) {
  // The last argument is the placeholder, none here. The given 12 x 12 size still applies, so the
  // tall picture comes out as 6 x 12.
  EXPECT_GE(first_->SetImageFromFileAsync(canvas_->GetHostedWindow(), u"\\windows\\tall.png", platform::SIZE{12, 12},
                                          nullptr),
            0);
  Settle();
  EXPECT_EQ(Shown(first_), kTall);
}

TEST_F(ImageTest, ALaterPictureOfAnotherKindWinsOverALateResult) {
  EXPECT_GE(first_->SetImageFromFileCached(u"\\windows\\tall.png"), 0);
  // The direct decode keeps the picture's own size, as it fits the box.
  ASSERT_EQ(first_->SetImageFromFile(u"\\windows\\wide.png"), platform::S_OK);
  // The queued tall picture is due now and must be dropped; had it won, the size would be 6 x 12.
  Settle();
  EXPECT_EQ(Shown(first_), (platform::SIZE{4, 2}));
}

TEST_F(ImageTest, DestroyingTheCanvasWithRequestsQueuedIsClean) {
  EXPECT_GE(first_->SetImageFromFileCached(u"\\windows\\tall.png"), 0);
  EXPECT_GE(second_->SetImageFromFileCached(u"\\windows\\wide.png"), 0);
  // Same order as in TearDown, which later finds both pointers already empty.
  hook_.form = nullptr;
  form_.Reset();
  canvas_.Reset();
  // There is nothing left to compare; late results must simply find no window or image to touch.
  Settle();
}

}  // namespace
}  // namespace framework::testing
