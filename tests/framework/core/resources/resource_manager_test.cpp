/*
 * Checks two sides of CResourceManager: its cache of fonts, and its parsing of comma-separated
 * text references to strings, images and registry values. Font tests compare object addresses to
 * see whether requests shared an entry, so they hold the fonts in RefPtrs while comparing.
 * Reference tests run tables of texts with the expected HRESULT and result. They rely on the
 * fixture's testres.dll and, for registry references, on values written at the start of the test.
 */
#include "framework/core/resources/resource_manager.h"

#include <gtest/gtest.h>

#include "platform/graphics/control.h"
#include "platform/registry/registry_helpers.h"
#include "tests/framework/core/resources/resources_fixture.h"

namespace framework::testing {
namespace {

using FontTest = ResourcesFixture;

TEST_F(FontTest, EqualRequestsShareOneFontWhateverTheFaceCase) {
  // All four fonts stay referenced until the end, so different addresses really mean different
  // live fonts and not reused memory.
  platform::RefPtr<CCachedFont> first;
  platform::RefPtr<CCachedFont> lower;
  platform::RefPtr<CCachedFont> larger;
  platform::RefPtr<CCachedFont> bold;
  ASSERT_EQ(manager_.GetFont(u"Tahoma", 12.0F, 0, 0, &first), platform::S_OK);
  ASSERT_EQ(manager_.GetFont(u"tahoma", 12.0F, 0, 0, &lower), platform::S_OK);
  // Half a unit is enough for a new font: sizes are not rounded to whole numbers before the
  // lookup.
  ASSERT_EQ(manager_.GetFont(u"Tahoma", 12.5F, 0, 0, &larger), platform::S_OK);
  ASSERT_EQ(manager_.GetFont(u"Tahoma", 12.0F, kFontStyleBold, 0, &bold), platform::S_OK);
  EXPECT_EQ(first.Get(), lower.Get());
  // The shared font keeps the spelling of the request that created it, even when it is reached
  // through "tahoma".
  EXPECT_EQ(lower->GetFaceName(), u"Tahoma");
  EXPECT_NE(first.Get(), larger.Get());
  EXPECT_NE(first.Get(), bold.Get());
  EXPECT_TRUE(first->GetFontHandle());
}

TEST_F(FontTest, RefusesEmptyFacesAndSizesNotAboveZero) {
  platform::RefPtr<CCachedFont> font;
  EXPECT_EQ(manager_.GetFont(u"Tahoma", 0.0F, 0, 0, &font), platform::E_INVALIDARG);
  EXPECT_EQ(manager_.GetFont(u"Tahoma", -3.0F, 0, 0, &font), platform::E_INVALIDARG);
  EXPECT_EQ(manager_.GetFont(u"", 10.0F, 0, 0, &font), platform::E_INVALIDARG);
  // A null result pointer is reported as an argument error, with the other arguments valid.
  EXPECT_EQ(manager_.GetFont(u"Tahoma", 10.0F, 0, 0, nullptr), platform::E_INVALIDARG);
  EXPECT_FALSE(font);
}

TEST_F(FontTest, AHeldFontOutlivesClearingAndTheNextRequestMakesANewOne) {
  platform::RefPtr<CCachedFont> held;
  ASSERT_EQ(manager_.GetFont(u"Tahoma", 10.0F, 0, 0, &held), platform::S_OK);
  // Clearing gives up the cache's hold on the font, but the test's own reference keeps the object
  // and its handle alive.
  manager_.ClearCaches();
  EXPECT_TRUE(held->GetFontHandle());
  EXPECT_EQ(held->GetFaceName(), u"Tahoma");
  platform::RefPtr<CCachedFont> fresh;
  ASSERT_EQ(manager_.GetFont(u"Tahoma", 10.0F, 0, 0, &fresh), platform::S_OK);
  // `held` still occupies its memory here, so the new font cannot land on the same address by
  // chance.
  EXPECT_NE(held.Get(), fresh.Get());
}

TEST_F(FontTest, LongFacesAreKeptWholeAndQualitiesBeyondTheTableAreAccepted) {
  // Longer than the face name in a LOGFONT, which has room for 32 characters with the terminator.
  // The cached font must therefore keep the full name itself.
  const std::u16string face(40, u'F');
  platform::RefPtr<CCachedFont> font;
  // 0x30 is passed on top of the named styles, and the quality of 7 is reported back unchanged
  // below.
  ASSERT_EQ(manager_.GetFont(face, 9.0F, kFontStyleBold | kFontStyleStrikeout | 0x30, 7, &font), platform::S_OK);
  EXPECT_EQ(font->GetFaceName(), face);
  EXPECT_EQ(font->GetQuality(), 7U);
  EXPECT_TRUE(font->GetFontHandle());
}

using ReferenceTest = ResourcesFixture;

TEST_F(ReferenceTest, StringReferencesNameAModuleAndAnId) {
  struct Case {
    std::u16string_view reference;
    platform::HRESULT result;
    std::u16string_view text;
  };
  // A string reference needs exactly two fields, so a third field, a lone module name and an empty
  // text are all refused. S_OK does not prove that the string exists: an unknown id also succeeds,
  // with empty text.
  constexpr Case kCases[] = {
      {u"testres.dll,12", platform::S_OK, u"Twelve"},
      // Runs of commas make no empty fields.
      {u"testres.dll,,100", platform::S_OK, u"Hundred"},
      // A missing string reads as empty text.
      {u"testres.dll,13", platform::S_OK, u""},
      {u"testres.dll,12,3", platform::E_INVALIDARG, u""},
      {u"testres.dll", platform::E_INVALIDARG, u""},
      {u"", platform::E_INVALIDARG, u""},
      {u"missing.dll,12", platform::E_INVALIDARG, u""},
  };
  for (const Case& c : kCases) {
    // Fresh for each case, so text from an earlier success can't remain and hide a failure.
    CInlineString text;
    // A failure prints the length of the reference, such as 14 for "testres.dll,12". Several cases
    // can share a length.
    EXPECT_EQ(manager_.LoadStringReference(c.reference, &text), c.result) << std::u16string(c.reference).size();
    EXPECT_EQ(text.View(), c.text);
  }
}

TEST_F(ReferenceTest, ModulesAreOpenedOncePerSpelling) {
  platform::HMODULE first;
  platform::HMODULE again;
  platform::HMODULE other_case;
  ASSERT_EQ(manager_.GetResourceModule(u"testres.dll", &first), platform::S_OK);
  ASSERT_EQ(manager_.GetResourceModule(u"testres.dll", &again), platform::S_OK);
  // Only the success of the other spelling is checked. Its handle is not compared with the first,
  // since modules are kept per spelling.
  ASSERT_EQ(manager_.GetResourceModule(u"TESTRES.dll", &other_case), platform::S_OK);
  EXPECT_EQ(first, again);
  // The handles fetched above must not be used after this call. The next line shows that the
  // module is opened again on demand from its name.
  manager_.FreeResourceModules();
  CInlineString text;
  EXPECT_EQ(manager_.LoadModuleString(u"testres.dll", 12, &text), platform::S_OK);
  EXPECT_EQ(text.View(), u"Twelve");
}

TEST_F(ReferenceTest, ImageReferencesResolveTypeIdAndIndex) {
  struct Case {
    std::u16string_view reference;
    platform::HRESULT result;
    platform::WORD id;
    platform::WORD index;
    platform::WORD type;
  };
  // Ids are cut to 16 bits, so 70000 becomes 70000 - 65536 = 4464. The type column holds the Win32
  // numbers, such as 3 for RT_ICON and 14 for RT_GROUP_ICON. Type names match in either case, and
  // RT_STRING is refused because it is not an image type.
  constexpr Case kCases[] = {
      {u"testres.dll,100,RT_ICON", platform::S_OK, 100, 0, 3},
      {u"testres.dll,100,rt_icon,2", platform::S_OK, 100, 2, 3},
      // Only exactly four fields carry an index.
      {u"testres.dll,100,RT_ICON,2,9", platform::S_OK, 100, 0, 3},
      {u"testres.dll,70000,RT_RCDATA", platform::S_OK, 4464, 0, 10},
      {u"testres.dll,5,RT_GROUP_ICON", platform::S_OK, 5, 0, 14},
      {u"testres.dll,5,RT_BITMAP", platform::S_OK, 5, 0, 2},
      {u"testres.dll,100,RT_STRING", platform::E_INVALIDARG, 0, 0, 0},
      {u"testres.dll,100", platform::E_INVALIDARG, 0, 0, 0},
      {u"missing.dll,100,RT_ICON", platform::E_INVALIDARG, 0, 0, 0},
  };
  for (const Case& c : kCases) {
    ModuleImage image;
    EXPECT_EQ(manager_.LoadImageReference(c.reference, &image), c.result) << c.reference.size();
    // After a failure the image is not examined, so the zeros in the failing rows are not compared
    // with anything.
    if (c.result == platform::S_OK) {
      EXPECT_TRUE(image.module);
      EXPECT_EQ(image.id, c.id);
      EXPECT_EQ(image.index, c.index);
      EXPECT_EQ(image.type, c.type);
    }
  }
}

TEST_F(ReferenceTest, RegistryReferencesNameRootKeyAndValue) {
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, u"Software\\Foo", u"Bar", u"local"),
            platform::S_OK);
  // The same key and value exist under both roots with different texts, so the length tells which
  // root was read: 5 for "local", against 300 here.
  ASSERT_EQ(
      platform::RegistrySetString(platform::HKEY_CURRENT_USER, u"Software\\Foo", u"Bar", std::u16string(300, u'x')),
      platform::S_OK);
  struct Case {
    std::u16string_view reference;
    platform::HRESULT result;
    std::size_t length;
  };
  // Roots are accepted only in their short form, in either case. A missing key, a missing value
  // and too long a text all give the same E_INVALIDARG.
  constexpr Case kCases[] = {
      {u"hklm,Software\\Foo,Bar", platform::S_OK, 5},
      // Longer than the longest text read.
      {u"HKCU,Software\\Foo,Bar", platform::E_INVALIDARG, 0},
      {u"HKEY_LOCAL_MACHINE,Software\\Foo,Bar", platform::E_INVALIDARG, 0},
      {u"HKLM,Software\\Missing,Bar", platform::E_INVALIDARG, 0},
      {u"HKLM,Software\\Foo,Missing", platform::E_INVALIDARG, 0},
      {u"HKLM,Software\\Foo", platform::E_INVALIDARG, 0},
  };
  for (const Case& c : kCases) {
    CInlineString text;
    EXPECT_EQ(manager_.ReadRegistryReference(c.reference, &text), c.result) << c.reference.size();
    // Failing cases expect length 0, so a refused reference must leave the text empty.
    EXPECT_EQ(text.Length(), c.length);
  }
}

}  // namespace
}  // namespace framework::testing
