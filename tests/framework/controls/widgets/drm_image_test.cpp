/*
 * Shows an ordinary and a protected picture through a CDrmImage and checks what appears and what
 * is counted. Setup writes both PNG files into the test's system folder, and each test that needs
 * a protected file marks it before the image touches it. The shown size tells which picture is up,
 * and the source kind tells whether it came from a file or from a memory buffer. The display use
 * count must rise only with a showing that succeeds.
 */
#include "framework/controls/widgets/drm_image.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/files/file_rights_control.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace framework::testing {
namespace {

constexpr char16_t kOrdinary[] = u"\\windows\\plain.png";
constexpr char16_t kProtected[] = u"\\windows\\rights.png";
// The two shapes differ so that the size alone identifies the picture. Fitting 4 x 2 into 12 x 12
// scales by 3, the smaller of 12 / 4 and 12 / 2, and gives 12 x 6.
constexpr platform::SIZE kOrdinarySize{4, 2};
constexpr platform::SIZE kProtectedSize{2, 4};
// The ordinary picture as the layout fits it into 12 x 12.
constexpr platform::SIZE kOrdinaryShown{12, 6};

std::string Layout(std::string_view source) {
  return "<Form><DrmImage ID=\"Picture\" Source=\"" + std::string(source) +
         "\" ScaleStyle=\"Fit\" Width=\"12\" Height=\"12\"/></Form>";
}

class DrmImageTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    LayBuiltSystemFiles("Windows/aygshell.dll");
    PutPicture("windows/plain.png", kOrdinarySize);
    PutPicture("windows/rights.png", kProtectedSize);
  }
  void TearDown() override {
    // The protection marks live in the platform layer and not in this object, so they must be
    // cleared or they would reach the next test.
    platform::ClearFileProtection();
    HostTest::TearDown();
  }

  void PutPicture(const char* relative, platform::SIZE size) {
    const std::vector<platform::BYTE> png = platform::EncodePicture("png", size.cx, size.cy, false);
    Put(system_, relative, std::string(png.begin(), png.end()));
  }

  // Returns null when the form holds no such element, so callers assert on the result. An ASSERT
  // cannot be used here because the function returns a value.
  CDrmImage* LoadOrdinary() {
    EXPECT_GE(LoadForm("drm.cpr", Layout("plain.png")), 0);
    return static_cast<CDrmImage*>(form_->FindChild(u"Picture", u"CDrmImage"));
  }

  static platform::SIZE Shown(CImage* image) {
    platform::SIZE size{0, 0};
    EXPECT_GE(image->GetImageSize(&size), 0);
    return size;
  }

  static ImageSourceKind SourceKind(CImage* image) {
    const ImageSource* source = nullptr;
    EXPECT_EQ(image->GetSource(&source), platform::S_OK);
    return source->kind;
  }
};

TEST_F(DrmImageTest, LayoutsShowOrdinaryFilesAndRefuseProtectedOnes) {
  CDrmImage* image = LoadOrdinary();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(Shown(image), kOrdinaryShown);
  EXPECT_EQ(SourceKind(image), ImageSourceKind::kFile);

  // The protected source fails the element's initialisation, which leaves it out of the form.
  ASSERT_TRUE(platform::MarkFileProtected(kProtected, true));
  EXPECT_GE(LoadForm("drm.cpr", Layout("rights.png")), 0);
  EXPECT_EQ(form_->FindChild(u"Picture", u"CDrmImage"), nullptr);
  const platform::RefPtr<CDrmImage> other = platform::MakeRef<CDrmImage>();
  EXPECT_EQ(other->InitFromResource(form_.Get(), nullptr), platform::E_INVALIDARG);
}

TEST_F(DrmImageTest, AProtectedFileIsShownFromMemoryAndCountedPerShowing) {
  CDrmImage* image = LoadOrdinary();
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(platform::MarkFileProtected(kProtected, true));
  EXPECT_EQ(image->SetImageFromFileCached(kProtected), platform::S_OK);
  // The buffered picture reports its own 2 x 4, not a size fitted into the layout's 12 x 12.
  EXPECT_EQ(Shown(image), kProtectedSize);
  EXPECT_EQ(SourceKind(image), ImageSourceKind::kBuffer);
  EXPECT_EQ(image->SetFromFile(kProtected), platform::S_OK);
  // Both setters showed the same file, and each successful call counts once.
  EXPECT_EQ(platform::GetDisplayUseCount(kProtected), 2U);
}

TEST_F(DrmImageTest, AProtectedFileWithoutItsRightShowsNothingNew) {
  CDrmImage* image = LoadOrdinary();
  ASSERT_NE(image, nullptr);
  // The second argument is false here, which marks the file as protected but withholds the right
  // to show it.
  ASSERT_TRUE(platform::MarkFileProtected(kProtected, false));
  EXPECT_EQ(image->SetFromFile(kProtected), platform::E_ACCESSDENIED);
  // A refused file must leave the earlier picture and its file source in place.
  EXPECT_EQ(Shown(image), kOrdinaryShown);
  EXPECT_EQ(SourceKind(image), ImageSourceKind::kFile);
  EXPECT_EQ(platform::GetDisplayUseCount(kProtected), 0U);
}

TEST_F(DrmImageTest, AProtectedFileOutsideACanvasFailsAsACachedFileDoes) {
  ASSERT_TRUE(platform::MarkFileProtected(kProtected, true));
  const platform::RefPtr<CDrmImage> loose = platform::MakeRef<CDrmImage>();
  // The element exists but was never put into a form, so neither kind of file can be shown, and
  // both fail with the same code.
  ASSERT_EQ(loose->CreateElement(), platform::S_OK);
  EXPECT_EQ(loose->SetFromFile(kOrdinary), platform::E_OUTOFMEMORY);
  EXPECT_EQ(loose->SetFromFile(kProtected), platform::E_OUTOFMEMORY);
  EXPECT_EQ(platform::GetDisplayUseCount(kProtected), 0U);
}

TEST_F(DrmImageTest, TheAsynchronousWayTakesOnlyOrdinaryFiles) {
  CDrmImage* image = LoadOrdinary();
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(platform::MarkFileProtected(kProtected, true));
  // The protected file is refused at the call itself, while the ordinary one may return any
  // success code, hence the comparison with 0.
  EXPECT_EQ(image->SetFromFileAsync(canvas_->GetHostedWindow(), kProtected, nullptr), platform::E_NOTIMPL);
  EXPECT_GE(image->SetFromFileAsync(canvas_->GetHostedWindow(), kOrdinary, nullptr), 0);

  platform::RefPtr<CControl> clone;
  ASSERT_GE(image->Clone(form_.Get(), &clone), 0);
  EXPECT_TRUE(clone->IsKindOf(CDrmImage::kTypeId));
}

}  // namespace
}  // namespace framework::testing
