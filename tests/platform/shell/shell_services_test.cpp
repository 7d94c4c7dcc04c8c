/*
 * Tests two shell services on a test device: handing a window background to the shell, and loading
 * an image file into a bitmap. SHSetWindowBackground passes accepted requests to an observer,
 * which the fixture installs to collect them in seen_; a refused request leaves seen_ empty and
 * sets the last error. SHLoadImageFile is tried on files put under the device's Windows folder.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/graphics/bitmap.h"
#include "platform/shell/control.h"
#include "platform/shell/image_bitmap.h"
#include "platform/shell/window_background.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "tests/platform/files/device_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace platform {
namespace {

class ShellServicesTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    WNDCLASS window_class;
    window_class.lpfnWndProc = &DefWindowProc;
    window_class.lpszClassName = u"BackgroundOwner";
    RegisterClass(window_class);
    window_ = CreateWindowEx(0, u"BackgroundOwner", u"", 0, 0, 0, 10, 10, HWND{}, HINSTANCE{}, nullptr);
    ASSERT_TRUE(window_);
    bitmap_ = CreateBitmap(4, 2, 1, 32, nullptr);
    ASSERT_TRUE(bitmap_);
    SetWindowBackgroundObserver([this](const WindowBackground& background) { seen_.push_back(background); });
  }
  void TearDown() override {
    // The observer captures this, so it goes first, before the bitmap, the window and the fixture
    // itself.
    SetWindowBackgroundObserver({});
    DeleteObject(bitmap_);
    DestroyWindow(window_);
    DeviceFixture::TearDown();
  }

  HWND window_;
  HBITMAP bitmap_;
  std::vector<WindowBackground> seen_;
};

TEST_F(ShellServicesTest, WindowBackgroundsReachTheShellWhenWellFormed) {
  // Creating and then destroying gives a handle that was once real, a harder case than an invented
  // number.
  const HWND gone = CreateWindowEx(0, u"BackgroundOwner", u"", 0, 0, 0, 1, 1, HWND{}, HINSTANCE{}, nullptr);
  ASSERT_TRUE(DestroyWindow(gone));
  const HBITMAP deleted = CreateBitmap(1, 1, 1, 32, nullptr);
  ASSERT_TRUE(DeleteObject(deleted));
  struct Case {
    HWND window;
    DWORD flags;
    HBITMAP bitmap;
    DWORD error;
  };
  // The image flag and a bitmap must come together: either without the other is an invalid
  // parameter. No flag and no bitmap is a valid request, and a deleted bitmap gives a handle error
  // instead.
  const Case cases[] = {
      {window_, SHWB_TASKBAR_IMAGE, bitmap_, ERROR_SUCCESS},
      {window_, 0, HBITMAP(), ERROR_SUCCESS},
      {gone, 0, HBITMAP(), ERROR_INVALID_WINDOW_HANDLE},
      {window_, SHWB_TASKBAR_IMAGE, HBITMAP(), ERROR_INVALID_PARAMETER},
      {window_, SHWB_TASKBAR_IMAGE, deleted, ERROR_INVALID_HANDLE},
      {window_, 0, bitmap_, ERROR_INVALID_PARAMETER},
      {window_, 1, HBITMAP(), ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    SetLastError(ERROR_SUCCESS);
    // The last error and the list are both reset, so a row cannot pass on what the row before left
    // behind.
    seen_.clear();
    EXPECT_EQ(SHSetWindowBackground(c.window, c.flags, c.bitmap), c.error == ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), c.error);
    ASSERT_EQ(seen_.size(), c.error == ERROR_SUCCESS ? 1u : 0u);
    if (!seen_.empty()) {
      EXPECT_EQ(seen_[0].window, c.window);
      EXPECT_EQ(seen_[0].flags, c.flags);
      EXPECT_EQ(seen_[0].bitmap, c.bitmap);
    }
  }
}

TEST_F(ShellServicesTest, ImageFilesLoadAtTheirOwnSize) {
  const std::vector<BYTE> picture = EncodePicture("png", 5, 3, true);
  Put(data_, "Windows/picture.png", std::string(picture.begin(), picture.end()));
  // The content decides, not the extension: this file has a picture's name but gives
  // ERROR_BAD_FORMAT below.
  Put(data_, "Windows/text.png", "not a picture");
  // The bare name is found in the Windows folder.
  const HBITMAP bitmap = SHLoadImageFile(u"picture.png");
  ASSERT_TRUE(bitmap);
  BITMAP description;
  ASSERT_NE(GetObject(bitmap, &description), 0);
  EXPECT_EQ(description.bmWidth, 5);
  EXPECT_EQ(description.bmHeight, 3);
  EXPECT_TRUE(DeleteObject(bitmap));

  for (const auto& [path, error] :
       {std::pair{u"missing.png", ERROR_FILE_NOT_FOUND}, std::pair{u"text.png", ERROR_BAD_FORMAT}}) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(SHLoadImageFile(path));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(error));
  }
}

}  // namespace
}  // namespace platform
