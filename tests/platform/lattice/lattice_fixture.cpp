/*
 * Sets up a canvas window for each test and drives it by hand. SetUp selects the manual clock
 * before it starts the library, creates the window and takes its window object as the root
 * element; TearDown undoes this in reverse. Nothing is drawn on its own: Advance moves the clock
 * and dispatches messages until none is ready, after which Pixel and Screen read the result.
 */
#include "tests/platform/lattice/lattice_fixture.h"

#include "platform/clock/control.h"
#include "platform/graphics/control.h"
#include "platform/windowing/control.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/window.h"

namespace platform::testing {
namespace {

constexpr DWORD kColorMask = 0xFFFFFF;

}  // namespace

int LatticeTest::paints_ = 0;

// WM_PAINT is counted and answered here without reaching the default procedure. The procedure is a
// free function with no fixture pointer, hence the static counter.
LRESULT CountingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    ++LatticeTest::paints_;
    return 0;
  }
  return LatticeDefWindowProc(window, message, wparam, lparam);
}

void LatticeTest::SetUp() {
  SelectManualClock();
  ASSERT_TRUE(SetScreenSize(kCanvasWidth, kCanvasHeight));
  ASSERT_EQ(LatticeInitialize(HINSTANCE()), S_OK);
  paints_ = 0;
  window_ = LatticeCreateCanvasWindow(u"LatticeTestCanvas", 0, 0, WS_VISIBLE, HWND(),
                                      RECT{0, 0, kCanvasWidth, kCanvasHeight}, 0, CountingProc, nullptr, 0);
  ASSERT_TRUE(window_);
  RefPtr<ILatticeWindow> object;
  ASSERT_EQ(LatticeGetWindowObject(window_, object.Put()), S_OK);
  ASSERT_EQ(object.As(&root_), S_OK);
  Advance(0);
}

void LatticeTest::TearDown() {
  // The root reference must go before the window and the library that serve it.
  root_.Reset();
  DestroyWindow(window_);
  LatticeUninitialize();
  SelectRealClock();
}

void LatticeTest::Advance(DWORD milliseconds) {
  AdvanceClock(milliseconds);
  while (DispatchReadyMessages()) {
  }
}

std::uint32_t LatticeTest::Pixel(LONG x, LONG y) {
  const ScreenSnapshot screen = ReadScreen();
  return screen.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.width) +
                       static_cast<std::size_t>(x)] &
         kColorMask;
}

std::vector<std::uint32_t> LatticeTest::Screen() {
  return ReadScreen().pixels;
}

RefPtr<ILatticeElement> LatticeTest::NewChild(ILatticeElement* parent, const RECT& rect, DWORD color) {
  RefPtr<ILatticeElement> element;
  EXPECT_EQ(LatticeCreateElement(element.Put()), S_OK);
  EXPECT_EQ(element->SetRect(rect), S_OK);
  EXPECT_EQ(element->SetColor(color), S_OK);
  EXPECT_EQ(element->SetParent(parent), S_OK);
  return element;
}

}  // namespace platform::testing
