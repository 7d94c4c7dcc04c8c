/*
 * Checks when the Lumen photo page view decodes a picture again and when it keeps the one it has.
 * The fixture builds a background layer with a text panel on it and attaches one view to both.
 * Pages with a chosen path and time stamp then go through SetData, and the frame's pictures_made
 * tells how many pictures were really loaded.
 */
#include <string>

#include <gtest/gtest.h>

#include "home/plugins/page.h"
#include "home/plugins/photos/lumen_photo_views.h"
#include "tests/home/plugins/views/lumen_view_fixture.h"

namespace home::testing {
namespace {

using platform::RefPtr;
using platform::S_OK;

// A picture page as the pictures model makes them: the file and its last-write time.
class PicturePage final : public CPage {
 public:
  PicturePage(std::u16string picture, std::uint64_t stamp) : path(std::move(picture)), stamp_(stamp) {}

  platform::HRESULT GetPicture(ImageRef* image) override {
    *image = ImageRef{};
    image->kind = ImageKind::kFile;
    // The image only borrows the page's string: the pointer holds as long as path is neither
    // changed nor destroyed. A view that wants to compare paths later needs its own copy.
    image->path = path.c_str();
    image->stamp = stamp_;
    return S_OK;
  }

  std::u16string path;

 private:
  std::uint64_t stamp_;
};

class LumenPhotoPageViewTest : public LumenViewTest {
 protected:
  void SetUp() override {
    LumenViewTest::SetUp();
    ASSERT_EQ(background_.Attach(form_->Element()), S_OK);
    // The panel hangs on the background, so the background must be attached to the form first.
    ASSERT_EQ(panel_.Attach(&background_), S_OK);
    ASSERT_EQ(platform::CreateImagingFactory(factory_.Put()), S_OK);
    view_ = CLumenPhotoPageView::Create(factory_.Get());
    ASSERT_EQ(view_->Initialize(nullptr, nullptr, frame_.Get(), &settings_), S_OK);
    ASSERT_EQ(view_->AttachToLayer(&background_, PageLayer::kBackground), S_OK);
    ASSERT_EQ(view_->AttachToLayer(&panel_, PageLayer::kText), S_OK);
    ASSERT_EQ(view_->SetMetrics(&metrics_), S_OK);
  }
  void TearDown() override {
    // The view goes before the base class takes down the host and before the layer holders it was
    // attached to are destroyed.
    view_.Reset();
    LumenViewTest::TearDown();
  }

  RefPtr<PicturePage> NewPage(const std::u16string& path, std::uint64_t stamp) {
    RefPtr<PicturePage> page = platform::MakeRef<PicturePage>(path, stamp);
    EXPECT_EQ(page->Initialize(), S_OK);
    return page;
  }

  // Reads frame_, a member of the base class, which is constructed before this one.
  LumenPageMetrics metrics_ = frame_->layout.Sections().page_tile;
  CElementHolder background_;
  CElementHolder panel_;
  RefPtr<platform::IImagingFactory> factory_;
  RefPtr<CLumenPhotoPageView> view_;
};

TEST_F(LumenPhotoPageViewTest, APictureIsDecodedOnceForItsFileAndTimeEvenAfterItsPageLetGoOfThePath) {
  const std::u16string path = PutPicture("beach.bmp", 64, 48);
  RefPtr<PicturePage> first = NewPage(path, 1);
  ASSERT_EQ(view_->SetData(first.Get(), 0, 2, ViewKind::kExpanded), S_OK);
  EXPECT_EQ(frame_->pictures_made, 1);

  // A rescan gives the page another picture; the view compares with its own copy of the shown path.
  first->path = u"\\Windows\\elsewhere.bmp";
  RefPtr<PicturePage> again = NewPage(path, 1);
  // A different page object with the same path and stamp must not cause a load, and neither must a
  // Reset between two calls: the count stays at 1.
  ASSERT_EQ(view_->SetData(again.Get(), 0, 2, ViewKind::kExpanded), S_OK);
  ASSERT_EQ(view_->Reset(), S_OK);
  ASSERT_EQ(view_->SetData(again.Get(), 0, 2, ViewKind::kExpanded), S_OK);
  EXPECT_EQ(frame_->pictures_made, 1);

  // Written since: decoded again.
  ASSERT_EQ(view_->SetData(NewPage(path, 2).Get(), 0, 2, ViewKind::kExpanded), S_OK);
  EXPECT_EQ(frame_->pictures_made, 2);
}

}  // namespace
}  // namespace home::testing
