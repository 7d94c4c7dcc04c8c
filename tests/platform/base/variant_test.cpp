/*
 * Checks who owns what in the string and variant wrappers, and the plain calls beneath them. Probe
 * makes object lifetime visible through a counter, so a missing release or one too many shows up
 * as a wrong count. Strings are checked by length, content and pointer identity instead.
 */
#include "platform/base/variant.h"

#include <gtest/gtest.h>

#include "platform/base/com_object.h"
#include "platform/base/last_error.h"
#include "platform/base/ref_ptr.h"

namespace platform {
namespace {

class IProbe : public IUnknown {
 public:
  static constexpr IID kIid{0x5a1e0001, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 9}};

 protected:
  ~IProbe() = default;
};

// Counts its live instances in an int that belongs to the test and must outlive each probe.
class Probe final : public ComObject<IProbe> {
 public:
  explicit Probe(int* alive) : alive_(alive) { ++*alive_; }
  ~Probe() override { --*alive_; }

 private:
  int* alive_;
};

TEST(BstrTest, KnowsItsLengthThroughEmbeddedZeros) {
  const char16_t text[] = u"a\0b";
  Bstr copy(SysAllocStringLen(text, 3));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy.Length(), 3u);
  EXPECT_EQ(copy.View(), std::u16string_view(text, 3));
  EXPECT_EQ(copy.Get()[3], u'\0');

  // A null source with a length still allocates, and both characters read as zero.
  Bstr zeroed(SysAllocStringLen(nullptr, 2));
  EXPECT_EQ(zeroed.View(), std::u16string_view(u"\0\0", 2));
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  SetLastError(ERROR_SUCCESS);
  // The source holds nothing but its terminator, so the length has to be refused before any text
  // is read.
  EXPECT_EQ(SysAllocStringLen(u"", kMaxBstrLength + 1), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(Bstr::Copy(u""));  // an empty string is a string, not a failure
}

TEST(VariantTest, ClearFreesTheStringAndReleasesTheObject) {
  int alive = 0;
  {
    RefPtr<Probe> probe = MakeRef<Probe>(&alive);
    Variant held = Variant::FromUnknown(probe.Get());
    // The variant took its own reference, so dropping this one leaves the probe alive until Put.
    probe.Reset();
    EXPECT_EQ(alive, 1);
    VARIANT* slot = held.Put();  // clearing for reuse releases the object
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(slot->vt, VT_EMPTY);
  }
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(u"Title");
  EXPECT_EQ(VariantClear(&text), S_OK);  // the sanitizer build checks that the string went
  EXPECT_EQ(text.vt, VT_EMPTY);
}

TEST(VariantTest, CopyOwnsWhatItCopies) {
  int alive = 0;
  RefPtr<Probe> probe = MakeRef<Probe>(&alive);
  Variant object = Variant::FromUnknown(probe.Get());
  Variant text = Variant::FromBstr(Bstr::Copy(u"Line1"));
  {
    Variant object_copy;
    // Starts as an integer to show that a destination with an earlier value can be reused through
    // Put.
    Variant text_copy = Variant::FromInt(4);
    ASSERT_EQ(VariantCopy(object_copy.Put(), &object.Get()), S_OK);
    ASSERT_EQ(VariantCopy(text_copy.Put(), &text.Get()), S_OK);
    EXPECT_EQ(object_copy.Get().punkVal, probe.Get());
    // A copied object shares the pointer and adds a reference, but a copied string needs its own
    // allocation, or both variants would free the same one.
    EXPECT_NE(text_copy.Get().bstrVal, text.Get().bstrVal);
    EXPECT_EQ(Bstr(SysAllocString(text_copy.Get().bstrVal)).View(), u"Line1");
  }
  object = Variant();
  probe.Reset();
  EXPECT_EQ(alive, 0) << "each copy held and released exactly one reference";
}

TEST(VariantTest, CopyOntoItselfAndUnknownTypes) {
  Variant text = Variant::FromBstr(Bstr::Copy(u"same"));
  VARIANT raw = text.Detach();
  EXPECT_EQ(VariantCopy(&raw, &raw), S_OK);
  // Detach left raw as the owner; this temporary takes the string over and frees it, so raw is not
  // cleared afterwards.
  EXPECT_EQ(Bstr(raw.bstrVal).View(), u"same");

  VARIANT strange;
  VariantInit(&strange);
  constexpr VARTYPE kUnsupportedType = 0x55;
  strange.vt = kUnsupportedType;
  Variant destination = Variant::FromInt(1);
  EXPECT_EQ(VariantCopy(destination.Put(), &strange), DISP_E_BADVARTYPE);
  EXPECT_EQ(VariantClear(&strange), DISP_E_BADVARTYPE);
  EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);

  // A by-reference value copies the pointer alone: icon stays a local of the test, and the copy
  // must not try to free it.
  UINT icon = 42;
  VARIANT by_reference;
  VariantInit(&by_reference);
  by_reference.vt = VT_BYREF | VT_UINT;
  by_reference.puintVal = &icon;
  Variant borrowed;
  ASSERT_EQ(VariantCopy(borrowed.Put(), &by_reference), S_OK);
  EXPECT_EQ(borrowed.Get().puintVal, &icon);
}

}  // namespace
}  // namespace platform
