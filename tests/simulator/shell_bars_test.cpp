/*
 * Boots a phone and follows one pixel of its top bar while windows set, fail to withdraw, withdraw
 * and abandon a background picture. The fixture supplies the phone, an owner window and a
 * one-colour bitmap. Each step changes the background, lets the phone catch up, then compares the
 * pixel with either the picture's colour or the plain bar's.
 */
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/control.h"
#include "platform/registry/control.h"
#include "platform/shell/window_background.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "simulator/bar_painting.h"
#include "simulator/phone.h"

namespace simulator {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
// The alpha byte is zero here because TopBarPixel strips alpha before comparing; kOpaque is added
// when bitmaps are filled.
constexpr std::uint32_t kPictureColor = 0x00C03020u;
constexpr platform::DWORD kMinute = 60000;

class ShellBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manual clock is selected and any open registry store closed before Boot, so the phone
    // starts on time that the test controls.
    platform::SelectManualClock();
    platform::CloseRegistryStore();
    ASSERT_EQ(phone_.Boot(), platform::S_OK);
    platform::WNDCLASS window_class;
    window_class.lpfnWndProc = &platform::DefWindowProc;
    window_class.lpszClassName = u"BarBackgroundOwner";
    platform::RegisterClass(window_class);
    owner_ = MakeWindow();
    // One value for each pixel of the 4 by 4 bitmap, all alike, so the sampled pixel has the same
    // colour wherever the picture is placed.
    const std::vector<std::uint32_t> pixels(16, kOpaque | kPictureColor);
    picture_ = platform::CreateBitmap(4, 4, 1, 32, pixels.data());
    ASSERT_TRUE(picture_);
  }
  void TearDown() override {
    platform::DeleteObject(picture_);
    platform::DestroyWindow(owner_);
    platform::CloseRegistryStore();
  }

  static platform::HWND MakeWindow() {
    return platform::CreateWindowEx(0, u"BarBackgroundOwner", u"", 0, 0, 0, 1, 1, platform::HWND(),
                                    platform::HINSTANCE(), nullptr);
  }
  // A pixel of the top bar left of its labels, 0x00RRGGBB.
  static std::uint32_t TopBarPixel() {
    const platform::ScreenSnapshot screen = platform::ReadScreen();
    constexpr int kX = 2;
    constexpr int kY = 2;
    // Rows lie one after another: on a screen 240 wide, the point (2, 2) is at index 2 * 240 + 2 =
    // 482.
    return screen.pixels[(kY * static_cast<std::size_t>(screen.width)) + kX] & ~kOpaque;
  }
  static std::uint32_t BarColor() {
    // A platform colour value keeps red in its lowest byte, while screen pixels keep blue there,
    // so the channels are repacked before comparing.
    return (platform::GetRValue(kBarColor) << 16) | (platform::GetGValue(kBarColor) << 8) |
           platform::GetBValue(kBarColor);
  }

  Phone phone_{PhoneSetup{
      .style = Style::kSlate, .mode = ScreenMode{240, 320, kBaseDpi}, .manual_clock = true, .player = std::nullopt}};
  platform::HWND owner_;
  platform::HBITMAP picture_;
};

TEST_F(ShellBarsTest, TheTopBarShowsThePictureWhileItsWindowKeepsIt) {
  EXPECT_EQ(TopBarPixel(), BarColor());
  ASSERT_TRUE(platform::SHSetWindowBackground(owner_, platform::SHWB_TASKBAR_IMAGE, picture_));
  // The shell keeps its own copy: the sender may delete its bitmap at once.
  platform::DeleteObject(picture_);
  // Clearing the handle keeps TearDown from deleting the same bitmap a second time.
  picture_ = platform::HBITMAP();
  phone_.Settle();
  EXPECT_EQ(TopBarPixel(), kPictureColor);

  // Another window cannot take it back; its own can.
  const platform::HWND other = MakeWindow();
  // The call succeeds even though this window set no picture, so only the pixel shows that the
  // owner's picture stayed.
  ASSERT_TRUE(platform::SHSetWindowBackground(other, 0, platform::HBITMAP()));
  phone_.Settle();
  EXPECT_EQ(TopBarPixel(), kPictureColor);
  ASSERT_TRUE(platform::SHSetWindowBackground(owner_, 0, platform::HBITMAP()));
  phone_.Settle();
  EXPECT_EQ(TopBarPixel(), BarColor());

  // A window that goes leaves the plain bar at the next repaint.
  const std::vector<std::uint32_t> pixels(4, kOpaque | kPictureColor);
  const platform::HBITMAP again = platform::CreateBitmap(2, 2, 1, 32, pixels.data());
  ASSERT_TRUE(platform::SHSetWindowBackground(other, platform::SHWB_TASKBAR_IMAGE, again));
  platform::DeleteObject(again);
  phone_.Settle();
  EXPECT_EQ(TopBarPixel(), kPictureColor);
  platform::DestroyWindow(other);
  // Destroying the window is not expected to change the bar at once, so the phone's clock is moved
  // on a minute before the pixel is read.
  phone_.Wait(kMinute);
  EXPECT_EQ(TopBarPixel(), BarColor());
}

}  // namespace
}  // namespace simulator
