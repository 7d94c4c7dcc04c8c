#pragma once

// A small canvas window of the element library on the manual clock, with its screen pixels at hand.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/ref_ptr.h"
#include "platform/lattice/lattice.h"

namespace platform::testing {

constexpr LONG kCanvasWidth = 64;
constexpr std::size_t kCanvasStride = 64;
constexpr LONG kCanvasHeight = 48;

class LatticeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lets the window's frames run for `milliseconds` of the manual clock.
  void Advance(DWORD milliseconds);
  // The screen's pixel, 0x00RRGGBB.
  std::uint32_t Pixel(LONG x, LONG y);
  std::vector<std::uint32_t> Screen();
  RefPtr<ILatticeElement> NewChild(ILatticeElement* parent, const RECT& rect, DWORD color);

  HWND window_;
  RefPtr<ILatticeElement> root_;

 public:
  // WM_PAINTs that the window procedure received.
  static int paints_;
};

}  // namespace platform::testing
