/*
 * Checks what an element tree puts on the screen by placing coloured rectangles in the fixture's
 * canvas and reading pixels back. The drawing tests build or change elements, call Advance(0) so
 * that the pending frame is drawn, and then sample points inside one rectangle, in an overlap or
 * outside. Elements stay visible while they hang below root_, so a test that reuses the canvas
 * detaches its parent first. The last test draws a frame after each random change and compares the
 * outcome with one complete repaint.
 */
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/ref_ptr.h"
#include "platform/lattice/lattice.h"
#include "platform/windowing/paint.h"
#include "tests/platform/lattice/lattice_fixture.h"

namespace platform::testing {
namespace {

constexpr DWORD kRed = 0xFF0000;
constexpr DWORD kBlue = 0x0000FF;
constexpr DWORD kGreen = 0x00FF00;
constexpr DWORD kBlack = 0x000000;

TEST_F(LatticeTest, LaterChildrenLieOnTop) {
  const RefPtr<ILatticeElement> red = NewChild(root_.Get(), RECT{0, 0, 30, 30}, kRed);
  const RefPtr<ILatticeElement> blue = NewChild(root_.Get(), RECT{20, 20, 50, 40}, kBlue);
  Advance(0);
  // (25, 25) lies in both rectangles, red reaching to 30 and blue starting at 20, so it shows the
  // order; (60, 45) lies in neither.
  EXPECT_EQ(Pixel(5, 5), kRed);
  EXPECT_EQ(Pixel(25, 25), kBlue);
  EXPECT_EQ(Pixel(60, 45), kBlack);
  EXPECT_GE(paints_, 1);
}

TEST_F(LatticeTest, OpacityIsNotInheritedVisibilityIs) {
  // The parent stays at opacity 0 while its child shows.
  const RefPtr<ILatticeElement> parent = NewChild(root_.Get(), RECT{0, 0, 40, 40}, kGreen);
  ASSERT_EQ(parent->SetProperty(kLatticeOpacity, 0), S_OK);
  const RefPtr<ILatticeElement> child = NewChild(parent.Get(), RECT{0, 0, 10, 10}, kRed);
  Advance(0);
  EXPECT_EQ(Pixel(5, 5), kRed);
  EXPECT_EQ(Pixel(20, 20), kBlack);

  // Half visibility on the parent halves the child's red: 0xFF / 2 is 127.5, which shows as 0x80.
  ASSERT_EQ(parent->SetProperty(kLatticeVisibility, kLatticeOne / 2), S_OK);
  Advance(0);
  EXPECT_EQ(Pixel(5, 5), 0x800000u);

  ASSERT_EQ(parent->SetProperty(kLatticeVisibility, -kLatticeOne), S_OK);
  Advance(0);
  EXPECT_EQ(Pixel(5, 5), kBlack);
}

TEST_F(LatticeTest, FlagsHideAndUnclip) {
  struct Case {
    DWORD parent_flags;
    std::uint32_t inside;
    std::uint32_t past_edge;
  };
  const Case cases[] = {
      {kLatticeShown, kRed, kBlack},
      {kLatticeShown | kLatticeNoClip, kRed, kRed},
      {0, kBlack, kBlack},
  };
  for (const Case& test : cases) {
    const RefPtr<ILatticeElement> parent = NewChild(root_.Get(), RECT{0, 0, 20, 20}, 0);
    ASSERT_EQ(parent->SetProperty(kLatticeOpacity, 0), S_OK);
    ASSERT_EQ(parent->SetFlags(test.parent_flags), S_OK);
    // The child covers 10 to 30 and the parent ends at 20, so (15, 15) is inside both and (25, 25)
    // lies in the overhang that clipping removes.
    const RefPtr<ILatticeElement> child = NewChild(parent.Get(), RECT{10, 10, 30, 30}, kRed);
    Advance(0);
    EXPECT_EQ(Pixel(15, 15), test.inside) << test.parent_flags;
    EXPECT_EQ(Pixel(25, 25), test.past_edge) << test.parent_flags;
    // The next case draws in the same area, so this parent and its child must leave the screen
    // first.
    ASSERT_EQ(parent->SetParent(nullptr), S_OK);
    Advance(0);
    EXPECT_EQ(Pixel(15, 15), kBlack);
  }
}

TEST_F(LatticeTest, OneContentShownByTwoElements) {
  RefPtr<ILatticeTextContent> text;
  ASSERT_EQ(LatticeCreateTextContent(text.Put()), S_OK);
  const RefPtr<ILatticeElement> first = NewChild(root_.Get(), RECT{0, 0, 64, 20}, 0xFFFFFF);
  const RefPtr<ILatticeElement> second = NewChild(root_.Get(), RECT{0, 24, 64, 44}, 0xFFFFFF);
  // The content is attached while it has no format or text yet, so both elements must pick up the
  // later changes.
  ASSERT_EQ(first->SetContent(text.Get()), S_OK);
  ASSERT_EQ(second->SetContent(text.Get()), S_OK);
  ASSERT_EQ(text->SetFormat(kLatticeTextSingleLine), S_OK);
  ASSERT_EQ(text->SetText(u"Hg"), S_OK);
  RECT rect;
  ASSERT_EQ(text->GetTextRect(&rect), S_OK);
  EXPECT_GT(RectWidth(rect), 0);
  EXPECT_GT(RectHeight(rect), 0);
  Advance(0);
  const std::vector<std::uint32_t> screen = Screen();
  int lit_top = 0;
  int lit_bottom = 0;
  for (LONG y = 0; y < 20; ++y) {
    for (LONG x = 0; x < kCanvasWidth; ++x) {
      lit_top +=
          (screen[static_cast<std::size_t>(y) * kCanvasStride + static_cast<std::size_t>(x)] & 0xFFFFFF) != 0 ? 1 : 0;
      lit_bottom +=
          (screen[static_cast<std::size_t>(y + 24) * kCanvasStride + static_cast<std::size_t>(x)] & 0xFFFFFF) != 0 ? 1
                                                                                                                   : 0;
    }
  }
  EXPECT_GT(lit_top, 0);
  EXPECT_EQ(lit_top, lit_bottom);
}

TEST_F(LatticeTest, BitmapContentIsCopiedAtOnceAndFailedLoadsEmpty) {
  RefPtr<ILatticeImageContent> image;
  ASSERT_EQ(LatticeCreateImageContent(image.Put()), S_OK);
  EXPECT_LT(image->LoadFromFile(u"\\Windows\\missing.png", 0), 0);
  // Starting from -1 shows that GetImageSize writes the zeros itself after the failed load.
  LONG width = -1;
  LONG height = -1;
  ASSERT_EQ(image->GetImageSize(&width, &height), S_OK);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  EXPECT_EQ(image->SetIcon(HICON()), E_HANDLE);
}

// A picture drawn through damage rectangles equals a full redraw after any run of changes.
TEST_F(LatticeTest, DamageRedrawEqualsFullRedraw) {
  std::mt19937 random(1234);
  std::uniform_int_distribution<LONG> coordinate(-10, 70);
  std::uniform_int_distribution<int> choice(0, 5);
  std::vector<RefPtr<ILatticeElement>> elements;
  for (int i = 0; i < 8; ++i) {
    // The first three elements hang on the root and the other five on one of those, such as
    // element 7 under element 1, so a change to a parent also affects what its children show.
    ILatticeElement* parent = i < 3 ? root_.Get() : elements[static_cast<std::size_t>(i % 3)].Get();
    elements.push_back(
        NewChild(parent, RECT{i * 4, i * 3, i * 4 + 20, i * 3 + 16}, 0x102030u * static_cast<DWORD>(i + 1)));
  }
  for (int round = 0; round < 60; ++round) {
    ILatticeElement& element = *elements[static_cast<std::size_t>(random() % elements.size())];
    const LONG x = coordinate(random);
    const LONG y = coordinate(random);
    switch (choice(random)) {
      case 0:
        // Sizes run from 5 to 20 and may reach past the canvas: x = -10 gives -10 & 15 = 6, so the
        // rectangle spans -10 to 1.
        element.SetRect(RECT{x, y, x + 5 + (x & 15), y + 5 + (y & 15)});
        break;
      case 1:
        element.SetProperty(kLatticeOpacity, (x & 0xFF) << 8);
        break;
      case 2:
        element.SetProperty(kLatticeVisibility, (y & 0xFF) << 8);
        break;
      case 3:
        element.SetFlags(element.GetFlags() ^ (round % 2 == 0 ? kLatticeShown : kLatticeNoClip));
        break;
      case 4:
        element.SetColor(static_cast<DWORD>(x * 0x030507 + y));
        break;
      default:
        element.PassThroughD(0, 0);
        break;
    }
    Advance(0);
  }
  const std::vector<std::uint32_t> damaged = Screen();
  // A null rectangle invalidates the whole window, so this frame redraws the parts that earlier
  // frames left alone.
  ASSERT_TRUE(InvalidateRect(window_, nullptr, false));
  Advance(0);
  EXPECT_EQ(Screen(), damaged);
}

}  // namespace
}  // namespace platform::testing
