/*
 * Checks that contexts for the screen and for windows draw into one shared screen, by painting
 * small squares and reading the pixels back with ReadScreen. PaintSquare takes coordinates of its
 * target context, ScreenPixel those of the screen, so the tests show how a window's origin and
 * visible area are applied. The screen outlives a single test, which is why the fixture sets its
 * size and drops old damage first.
 */
#include "platform/graphics/screen.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/control.h"
#include "platform/graphics/device_context.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "tests/platform/graphics/reference_picture.h"

namespace platform {
namespace {

constexpr std::u16string_view kPlainClass = u"ScreenTestWindow";

LRESULT PlainProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProc(window, message, wparam, lparam);
}

// The static makes registration happen once per process although more than one test calls this; a
// second class of the same name would be refused.
void RegisterPlainClass() {
  static const ATOM atom = RegisterClass(WNDCLASS{0, &PlainProc, HINSTANCE(), kPlainClass});
  ASSERT_NE(atom, 0);
}

// A visible top-level window at `area` of the screen.
HWND PlaceWindow(const RECT& area) {
  return CreateWindowEx(0, kPlainClass, u"", WS_VISIBLE, area.left, area.top, RectWidth(area), RectHeight(area), HWND(),
                        HINSTANCE(), nullptr);
}

// Paints a 2 x 2 opaque square of `color` (0xAARRGGBB) at (x, y) of `target`.
void PaintSquare(HDC target, int x, int y, std::uint32_t color) {
  BITMAPINFO info;
  info.bmiHeader = BITMAPINFOHEADER{40, 2, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP square = CreateDIBSection(HDC(), info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
  // Two 32-bit pixels fill a row without padding, so the four pixels lie next to each other.
  std::fill_n(static_cast<std::uint32_t*>(bits), 4, color);
  const HDC source = CreateCompatibleDC(HDC());
  SelectObject(source, square);
  ASSERT_TRUE(BitBlt(target, x, y, 2, 2, source, 0, 0, SRCCOPY));
  // The context goes first, since it still holds the square.
  DeleteDC(source);
  DeleteObject(square);
}

std::uint32_t ScreenPixel(const ScreenSnapshot& snapshot, LONG x, LONG y) {
  return snapshot.pixels[PixelIndex(x, y, snapshot.width)];
}

class ScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SetScreenSize(320, 240));
    TakeScreenDamage();
  }
};

TEST_F(ScreenTest, TheScreenContextDrawsIntoTheScreen) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
  const HDC screen = GetDC(HWND());
  ASSERT_TRUE(screen);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 320);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(screen, NUMCOLORS), -1);
  PaintSquare(screen, 10, 20, 0xFF336699);
  const ScreenSnapshot snapshot = ReadScreen();
  EXPECT_EQ(ScreenPixel(snapshot, 10, 20), 0xFF336699u);
  // The square covers columns 10 and 11, so 12 is the first untouched one.
  EXPECT_EQ(ScreenPixel(snapshot, 12, 20), 0xFF000000u);
  const auto damage = TakeScreenDamage();
  ASSERT_EQ(damage.size(), 1u);
  // Right and bottom are exclusive: 10 + 2 and 20 + 2. Taking the damage also clears it, as the
  // next check shows.
  EXPECT_EQ(damage[0], (RECT{10, 20, 12, 22}));
  EXPECT_TRUE(TakeScreenDamage().empty());
  EXPECT_EQ(ReleaseDC(HWND(), screen), 1);
  EXPECT_EQ(ReleaseDC(HWND(), screen), 0);
}

TEST_F(ScreenTest, AWindowContextDrawsIntoItsAreaOnly) {
  RegisterPlainClass();
  const HWND placed = PlaceWindow(RECT{100, 50, 200, 150});
  ASSERT_TRUE(placed);
  const HWND dead = PlaceWindow(RECT{0, 0, 10, 10});
  DestroyWindow(dead);
  EXPECT_FALSE(GetDC(dead));
  const HDC window = GetDC(placed);
  ASSERT_TRUE(window);
  PaintSquare(window, 0, 0, 0xFFFF0000);
  PaintSquare(window, 99, 99, 0xFF00FF00);  // one pixel of it inside
  const ScreenSnapshot snapshot = ReadScreen();
  EXPECT_EQ(ScreenPixel(snapshot, 100, 50), 0xFFFF0000u);
  // Window pixel (99, 99) is screen pixel (100 + 99, 50 + 99); a clipped pixel of the square would
  // have landed on (200, 150).
  EXPECT_EQ(ScreenPixel(snapshot, 199, 149), 0xFF00FF00u);
  EXPECT_EQ(ScreenPixel(snapshot, 200, 150), 0xFF000000u);
  EXPECT_EQ(ReleaseDC(placed, window), 1);

  // Painting draws through a context of the same kind.
  PAINTSTRUCT paint;
  ASSERT_TRUE(BeginPaint(placed, &paint));
  PaintSquare(paint.hdc, 50, 50, 0xFF0000FF);
  EXPECT_TRUE(EndPaint(placed, &paint));
  EXPECT_EQ(ScreenPixel(ReadScreen(), 150, 100), 0xFF0000FFu);
  DestroyWindow(placed);
}

TEST_F(ScreenTest, AWindowContextClipsToWhatShowsOfTheWindow) {
  RegisterPlainClass();
  const HWND placed = PlaceWindow(RECT{100, 50, 200, 150});
  const HDC context = GetDC(placed);
  RECT bounds;
  EXPECT_EQ(GetClipBox(context, &bounds), SIMPLEREGION);
  EXPECT_EQ(bounds, (RECT{0, 0, 100, 100}));

  const HWND corner = PlaceWindow(RECT{150, 100, 250, 200});
  // The second window covers the lower right quarter, leaving an L shape: no longer one rectangle,
  // but with the same bounds.
  EXPECT_EQ(GetClipBox(context, &bounds), COMPLEXREGION);
  EXPECT_EQ(bounds, (RECT{0, 0, 100, 100}));
  const HWND cover = PlaceWindow(RECT{0, 0, 320, 240});
  EXPECT_EQ(GetClipBox(context, &bounds), NULLREGION);

  DestroyWindow(cover);
  DestroyWindow(corner);
  // The context was never fetched again, so its clip follows the windows as they come and go.
  EXPECT_EQ(GetClipBox(context, &bounds), SIMPLEREGION);
  DestroyWindow(placed);
  EXPECT_EQ(GetClipBox(context, &bounds), ERROR);
  ReleaseDC(placed, context);
}

TEST_F(ScreenTest, ScreenSettingsOutOfRangeAreRefused) {
  EXPECT_FALSE(SetScreenSize(0, 100));
  EXPECT_FALSE(SetScreenSize(100, kMaxScreenDimension + 1));
  EXPECT_FALSE(SetScreenDpi(10));
  ASSERT_TRUE(SetScreenDpi(192));
  const HDC memory = CreateCompatibleDC(HDC());
  EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSY), 192);
  // SetUp does not reset the resolution, so it must be put back for later tests.
  ASSERT_TRUE(SetScreenDpi(96));
  DeleteDC(memory);
}

}  // namespace
}  // namespace platform
