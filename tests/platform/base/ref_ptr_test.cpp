/*
 * Checks the reference-counting pointer together with the COM object base. Square implements two
 * interfaces and counts its live instances through a pointer, so a test can see exactly when the
 * last reference goes. The tests follow references through copies, interface queries and raw out
 * parameters.
 */
#include "platform/base/ref_ptr.h"

#include <gtest/gtest.h>

#include "platform/base/com_object.h"

namespace platform {
namespace {

class IShape : public IUnknown {
 public:
  static constexpr IID kIid{0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 1}};
  virtual int Corners() = 0;

 protected:
  ~IShape() = default;
};

class IColoured : public IUnknown {
 public:
  static constexpr IID kIid{0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 2}};
  virtual int Colour() = 0;

 protected:
  ~IColoured() = default;
};

// Reaches IUnknown by two paths, one through each interface, so QueryInterface has to settle on
// one of them as the object's identity.
class Square final : public ComObject<IShape, IColoured> {
 public:
  // The counter belongs to the test and must outlive the object, because the destructor writes to
  // it.
  explicit Square(int* alive) : alive_(alive) { ++*alive_; }
  ~Square() override { --*alive_; }
  int Corners() override { return 4; }
  int Colour() override { return 7; }

 private:
  int* alive_;
};

TEST(RefPtrTest, CopiesShareAndTheLastReleaseDeletes) {
  int alive = 0;
  {
    RefPtr<Square> square = MakeRef<Square>(&alive);
    RefPtr<Square> copy = square;
    RefPtr<IShape> shape = copy;
    // With these two gone, the interface pointer holds the last reference and must keep the whole
    // object alive.
    square.Reset();
    copy.Reset();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(shape->Corners(), 4);
  }
  EXPECT_EQ(alive, 0);
}

TEST(RefPtrTest, QueryInterfaceAnswersListedInterfacesOnly) {
  int alive = 0;
  RefPtr<IShape> shape = MakeRef<Square>(&alive);
  RefPtr<IColoured> coloured;
  ASSERT_EQ(shape.As(&coloured), S_OK);
  EXPECT_EQ(coloured->Colour(), 7);

  // This one is reached through IColoured and the next through IShape; COM requires the same
  // pointer for both.
  RefPtr<IUnknown> unknown;
  ASSERT_EQ(coloured.As(&unknown), S_OK);
  RefPtr<IUnknown> again;
  ASSERT_EQ(shape.As(&again), S_OK);
  EXPECT_EQ(unknown, again) << "every route to IUnknown gives the same identity";

  void* nothing = &alive;
  EXPECT_EQ(shape->QueryInterface(IID{0x9}, &nothing), E_NOINTERFACE);
  EXPECT_EQ(nothing, nullptr);
  EXPECT_EQ(shape->QueryInterface(IShape::kIid, nullptr), E_POINTER);
  // Every pointer still held counts as a reference, so all four must go before the object can.
  shape.Reset();
  coloured.Reset();
  unknown.Reset();
  again.Reset();
  EXPECT_EQ(alive, 0);
}

TEST(RefPtrTest, PutReleasesTheOldObjectAndAdoptsTheOutParameter) {
  int alive = 0;
  RefPtr<Square> held = MakeRef<Square>(&alive);
  // Put lets go of the held object at once and returns the address of the now empty pointer, for a
  // callee to fill.
  Square** slot = held.Put();
  EXPECT_EQ(alive, 0);
  *slot = new Square(&alive);
  // The new object's first reference was adopted as it is; one more added here would keep the
  // count from reaching zero below.
  EXPECT_EQ(held->Corners(), 4);
  Square* handed_out = nullptr;
  // CopyTo gives the caller a reference of its own, which outlives the Reset and has to be
  // released by hand.
  held.CopyTo(&handed_out);
  held.Reset();
  EXPECT_EQ(alive, 1);
  handed_out->Release();
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace platform
