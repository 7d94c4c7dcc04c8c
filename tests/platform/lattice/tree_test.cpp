/*
 * Checks the element tree through its interface: default values, child order, ownership, refused
 * cycles and the clock. The tests named LatticeTree use bare elements with no window and so need
 * no fixture, while the last one uses the canvas window, since an element gets a clock only when
 * it is in a window. Results are read back through the getters, and ChildAt serves to look up
 * children by index.
 */
#include <gtest/gtest.h>

#include "platform/base/ref_ptr.h"
#include "platform/lattice/lattice.h"
#include "tests/platform/lattice/lattice_fixture.h"

namespace platform::testing {
namespace {

RefPtr<ILatticeElement> NewElement() {
  RefPtr<ILatticeElement> element;
  EXPECT_EQ(LatticeCreateElement(element.Put()), S_OK);
  return element;
}

// Index 0 is the front child. The returned reference keeps the child alive even if it is detached
// meanwhile.
RefPtr<ILatticeElement> ChildAt(ILatticeElement& parent, UINT index) {
  RefPtr<ILatticeElement> child;
  EXPECT_EQ(parent.GetChild(index, child.Put()), S_OK);
  return child;
}

TEST(LatticeTree, NewElementIsShownAndOpaque) {
  const RefPtr<ILatticeElement> element = NewElement();
  EXPECT_EQ(element->GetFlags(), kLatticeShown);
  LatticeValue value = 0;
  ASSERT_EQ(element->GetProperty(kLatticeVisibility, &value), S_OK);
  EXPECT_EQ(value, kLatticeOne);
  ASSERT_EQ(element->GetProperty(kLatticeOpacity, &value), S_OK);
  EXPECT_EQ(value, kLatticeOne);
  RefPtr<ILatticeClock> clock;
  // Having no clock is an answer rather than an error: the call gives S_FALSE and leaves the
  // pointer empty.
  EXPECT_EQ(element->GetClock(clock.Put()), S_FALSE);
  EXPECT_FALSE(clock);
}

TEST(LatticeTree, AttachPutsChildInFrontAndKeepsItsRectangle) {
  const RefPtr<ILatticeElement> parent = NewElement();
  const RefPtr<ILatticeElement> first = NewElement();
  const RefPtr<ILatticeElement> second = NewElement();
  ASSERT_EQ(second->SetRect(RECT{-5, 7, 20, 30}), S_OK);
  ASSERT_EQ(first->SetParent(parent.Get()), S_OK);
  ASSERT_EQ(second->SetParent(parent.Get()), S_OK);
  ASSERT_EQ(parent->GetChildCount(), 2u);
  EXPECT_EQ(ChildAt(*parent, 0), second);
  EXPECT_EQ(ChildAt(*parent, 1), first);
  RECT rect;
  ASSERT_EQ(second->GetRect(&rect), S_OK);
  EXPECT_EQ(rect, (RECT{-5, 7, 20, 30}));
  LatticeValue x = 0;
  ASSERT_EQ(second->GetProperty(kLatticeX, &x), S_OK);
  // The rectangle's left edge is also readable as a property, scaled by kLatticeOne, and keeps its
  // sign.
  EXPECT_EQ(x, -5 * kLatticeOne);

  // Any value of PassThroughD brings the element to the front.
  ASSERT_EQ(first->PassThroughD(0, 0), S_OK);
  EXPECT_EQ(ChildAt(*parent, 0), first);
  RefPtr<ILatticeElement> back;
  ASSERT_EQ(first->GetParent(back.Put()), S_OK);
  EXPECT_EQ(back, parent);
}

TEST(LatticeTree, CyclesAreRefused) {
  const RefPtr<ILatticeElement> top = NewElement();
  const RefPtr<ILatticeElement> middle = NewElement();
  const RefPtr<ILatticeElement> leaf = NewElement();
  ASSERT_EQ(middle->SetParent(top.Get()), S_OK);
  ASSERT_EQ(leaf->SetParent(middle.Get()), S_OK);
  // The leaf is two levels below top, so the check has to look beyond the direct parent. A refused
  // call leaves top without a parent.
  EXPECT_EQ(top->SetParent(leaf.Get()), E_INVALIDARG);
  EXPECT_EQ(top->SetParent(top.Get()), E_INVALIDARG);
  RefPtr<ILatticeElement> none;
  EXPECT_EQ(top->GetParent(none.Put()), S_FALSE);
}

TEST(LatticeTree, ParentHoldsChildAndDetachReleasesIt) {
  const RefPtr<ILatticeElement> parent = NewElement();
  ILatticeElement* child = nullptr;
  ASSERT_EQ(LatticeCreateElement(&child), S_OK);
  ASSERT_EQ(child->SetParent(parent.Get()), S_OK);
  EXPECT_EQ(child->Release(), 1u);  // the parent's reference remains
  EXPECT_EQ(parent->GetChildCount(), 1u);
  // The temporary from ChildAt holds its own reference, so the child survives the parent letting
  // go of it and is released at the end of the statement.
  ASSERT_EQ(ChildAt(*parent, 0)->SetParent(nullptr), S_OK);
  EXPECT_EQ(parent->GetChildCount(), 0u);
}

TEST(LatticeTree, OwnerAndColourAreAnsweredUnchanged) {
  const RefPtr<ILatticeElement> element = NewElement();
  int owner = 0;
  ASSERT_EQ(element->SetOwner(&owner), S_OK);
  EXPECT_EQ(element->GetOwner(), &owner);
  ASSERT_EQ(element->SetColor(0x123456), S_OK);
  DWORD color = 0;
  ASSERT_EQ(element->GetColor(&color), S_OK);
  EXPECT_EQ(color, 0x123456u);
  EXPECT_EQ(element->SetProperty(LatticeFourCc('n', 'o', 'n', 'e'), 0), E_INVALIDARG);
}

TEST_F(LatticeTest, ElementsInTheWindowHaveAClockOfThePresent) {
  const RefPtr<ILatticeElement> child = NewChild(root_.Get(), RECT{0, 0, 4, 4}, 0);
  RefPtr<ILatticeClock> clock;
  ASSERT_EQ(child->GetClock(clock.Put()), S_OK);
  const DWORD before = clock->GetTime();
  Advance(40);
  // Unsigned subtraction gives the right difference even if the DWORD time wraps between the two
  // readings.
  EXPECT_EQ(clock->GetTime() - before, 40u);
  RECT root_rect;
  ASSERT_EQ(root_->GetRect(&root_rect), S_OK);
  EXPECT_EQ(root_rect, (RECT{0, 0, kCanvasWidth, kCanvasHeight}));
  // The child already hangs below the root, so this would close a cycle.
  EXPECT_EQ(root_->SetParent(child.Get()), E_INVALIDARG);
}

}  // namespace
}  // namespace platform::testing
