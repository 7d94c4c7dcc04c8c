/*
 * Checks how a control turns property calls into its element's rectangle, fixed-point values and
 * flags, without a canvas or window. MakeControl supplies a control with an element and a starting
 * rectangle, and RectOf reads the result back from the element rather than through the control's
 * own getters. The first test leaves the element out, to pin down what the calls answer then.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "framework/core/element/control.h"
#include "framework/core/element/property_value.h"
#include "platform/base/ref_ptr.h"

namespace framework {
namespace {

// The element has to exist before its rectangle can be set; MakeRef alone gives a control without
// one.
platform::RefPtr<CControl> MakeControl(const platform::RECT& rect) {
  auto control = platform::MakeRef<CControl>();
  EXPECT_EQ(control->CreateElement(), platform::S_OK);
  EXPECT_EQ(control->Element()->SetRect(rect), platform::S_OK);
  return control;
}

platform::RECT RectOf(const CControl& control) {
  // Starts at zero, so a failed read gives an empty rectangle rather than stray values.
  platform::RECT rect{};
  EXPECT_EQ(control.Element()->GetRect(&rect), platform::S_OK);
  return rect;
}

TEST(ControlGeometryTest, WithoutElementSettersFailAndGettersAnswerZero) {
  auto control = platform::MakeRef<CControl>();
  EXPECT_EQ(control->GetWidth(), 0);
  EXPECT_EQ(control->GetVisibility(), 0.0F);
  EXPECT_EQ(control->GetColor(), 0U);
  // Without an element the setters and animations fail with E_POINTER, while the getters above
  // have no way to report an error and answer zero.
  EXPECT_EQ(control->SetX(1), platform::E_POINTER);
  EXPECT_EQ(control->SetVisibility(1.0F), platform::E_POINTER);
  EXPECT_EQ(control->AnimateXTo(5, 0.1F, 0, AnimationCurve::kEaseIn, nullptr), platform::E_POINTER);
  EXPECT_EQ(control->PassThroughA(0, 0), platform::E_UNEXPECTED);
  EXPECT_EQ(control->SetParent(nullptr, ParentGeometry::kKeep), platform::E_POINTER);
}

TEST(ControlGeometryTest, SettersMoveAndSizeTheRectangle) {
  struct Case {
    const char* what;
    platform::RECT start;
    // Returns the first failure, so a step that prepares the case, such as setting the anchor,
    // cannot fail unnoticed.
    std::function<platform::HRESULT(CControl&)> change;
    platform::RECT expected;
  };
  // Moving shifts both edges: y from 5 to -5 takes the bottom from 50 to 40. Fractions are dropped
  // toward zero, so -3.7 becomes -3 where rounding down would give -4, and a width of 20.9 becomes
  // 20.
  const Case cases[] = {
      {"SetX keeps the width", {0, 0, 100, 50}, [](CControl& c) { return c.SetX(10); }, {10, 0, 110, 50}},
      {"SetY keeps the height", {0, 5, 100, 50}, [](CControl& c) { return c.SetY(-5); }, {0, -5, 100, 40}},
      {"SetSize truncates", {10, 0, 110, 50}, [](CControl& c) { return c.SetSize(20.9F, 5.2F); }, {10, 0, 30, 5}},
      {"SetPosition truncates toward zero",
       {0, 0, 10, 10},
       [](CControl& c) { return c.SetPosition(-3.7F, 2.9F); },
       {-3, 2, 7, 12}},
      {"SetWidth keeps the anchor point",
       {0, 0, 100, 50},
       [](CControl& c) {
         // The anchor must come before the width, since its share is measured on the old size: 50
         // of 100 is half, half of 60 is 30, and the left edge lands at 50 - 30 = 20.
         RETURN_IF_FAILED(c.SetAnchor(50, 0));
         return c.SetWidth(60);
       },
       {20, 0, 80, 50}},
      {"SetWidth with the default anchor keeps the left edge",
       {5, 0, 105, 50},
       [](CControl& c) { return c.SetWidth(60); },
       {5, 0, 65, 50}},
      {"an anchor on a size of 0 stays at the edge",
       {4, 6, 4, 6},
       [](CControl& c) {
         // On a size of 0 the anchor's share would be a division by zero. It counts as 0 instead,
         // so the rectangle grows right and down from (4, 6).
         RETURN_IF_FAILED(c.SetAnchor(50, 50));
         RETURN_IF_FAILED(c.SetWidth(30));
         return c.SetHeight(20);
       },
       {4, 6, 34, 26}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    auto control = MakeControl(test.start);
    ASSERT_EQ(test.change(*control), platform::S_OK);
    const platform::RECT rect = RectOf(*control);
    EXPECT_EQ(rect.left, test.expected.left);
    EXPECT_EQ(rect.top, test.expected.top);
    EXPECT_EQ(rect.right, test.expected.right);
    EXPECT_EQ(rect.bottom, test.expected.bottom);
  }
}

TEST(ControlGeometryTest, VisibilityAndOpacityAreFixedPointAndNeverNegative) {
  struct Case {
    float set;
    platform::LatticeValue stored;
    float read;
  };
  // Values are stored in units of 1/65536, so 1.0 is 0x10000 and 0.5 is 0x8000. The fractions used
  // are powers of two, which makes the exact float comparison below valid.
  const Case cases[] = {
      {0.5F, 0x8000, 0.5F}, {1.0F, 0x10000, 1.0F}, {0.25F, 0x4000, 0.25F}, {-0.25F, 0, 0.0F}, {-1.0F, 0, 0.0F},
  };
  auto control = MakeControl({0, 0, 10, 10});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.set);
    // No row expects -1, so a read that left the variable untouched could not pass for a stored
    // value.
    platform::LatticeValue raw = -1;
    ASSERT_EQ(control->SetVisibility(test.set), platform::S_OK);
    ASSERT_EQ(control->Element()->GetProperty(platform::kLatticeVisibility, &raw), platform::S_OK);
    EXPECT_EQ(raw, test.stored);
    EXPECT_EQ(control->GetVisibility(), test.read);
    ASSERT_EQ(control->SetOpacity(test.set), platform::S_OK);
    ASSERT_EQ(control->Element()->GetProperty(platform::kLatticeOpacity, &raw), platform::S_OK);
    EXPECT_EQ(raw, test.stored);
    EXPECT_EQ(control->GetOpacity(), test.read);
  }
}

TEST(ControlGeometryTest, SecondsBecomeMillisecondsInFloat) {
  struct Case {
    float seconds;
    platform::DWORD milliseconds;
  };
  // 0.9F is slightly below 0.9. Multiplied in float it rounds to exactly 900; in double it stays
  // near 899.99998 and would be cut to 899. Negative values and NaN give 0, and 1.0e12 s, being
  // 1.0e15 ms, is held at the largest DWORD.
  const Case cases[] = {
      {0.9F, 900},
      {0.25F, 250},
      {0.0F, 0},
      {-0.5F, 0},
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {1.0e12F, std::numeric_limits<platform::DWORD>::max()},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.seconds);
    EXPECT_EQ(SecondsToMilliseconds(test.seconds), test.milliseconds);
  }
}

TEST(ControlGeometryTest, CropContentChangesOnlyItsFlag) {
  auto control = MakeControl({0, 0, 10, 10});
  // The other flags are compared through this value. The flag must be clear at the start, or the
  // last check would fail after it is switched off.
  const platform::DWORD initial = control->GetFlags();
  ASSERT_EQ(control->SetCropContent(true), platform::S_OK);
  EXPECT_EQ(control->GetFlags(), initial | platform::kLatticeCropContent);
  ASSERT_EQ(control->SetCropContent(false), platform::S_OK);
  EXPECT_EQ(control->GetFlags(), initial);
}

}  // namespace
}  // namespace framework
