/*
 * Checks how image references are told apart and looked up. A reference is a resource number, a
 * number with a module after an @, or a file name. The tests go from parsing one, through judging
 * whether a text names a usable image, to fetching texts from the registry and picking one out of
 * a semicolon list. The file and the directory that the fixture creates decide which file names
 * count as images.
 */
#include "home/host/util/image_references.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

using platform::E_FAIL;
using platform::S_OK;

class ImageReferencesTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    platform::CloseRegistryStore();
    Put(system_, "Windows/clock.png", "picture");
    // A directory with a picture's name: it exists, yet it must not count as an image.
    std::filesystem::create_directories(system_ / "Windows" / "folder.png");
  }
  void TearDown() override {
    platform::CloseRegistryStore();
    DeviceFixture::TearDown();
  }
};

TEST_F(ImageReferencesTest, ParsesResourceReferences) {
  platform::DWORD id = 0;
  // Preset so that the empty check proves the parser cleared it for a reference without a module.
  std::u16string_view module = u"unset";
  EXPECT_EQ(ParseResourceReference(u"12", &id, &module), S_OK);
  EXPECT_EQ(id, 12u);
  EXPECT_TRUE(module.empty());
  EXPECT_EQ(ParseResourceReference(u"12@slateres.dll", &id, &module), S_OK);
  EXPECT_EQ(module, u"slateres.dll");
  // Number 0, trailing letters, a path and an empty text are refused, and the refusal works with
  // null outputs.
  for (std::u16string_view refused : {u"0", u"12x", u"\\Windows\\clock.png", u""}) {
    EXPECT_EQ(ParseResourceReference(refused, nullptr, nullptr), E_FAIL);
  }
}

TEST_F(ImageReferencesTest, ValidImageTexts) {
  const std::u16string long_reference = u"1@" + std::u16string(258, u'm');
  struct Case {
    std::u16string_view text;
    bool valid;
  };
  const Case cases[] = {
      {u"7", true},
      {u"7@atriumres.dll", true},
      {u"\\Windows\\clock.png", true},
      {u"clock.png", true},  // a bare name lies in \Windows
      {u"\\Windows\\missing.png", false},
      {u"\\Windows\\folder.png", false},
      {u"", false},
      {long_reference, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidImageText(c.text), c.valid) << std::string(c.text.begin(), c.text.end());
  }
}

TEST_F(ImageReferencesTest, ClassImageNames) {
  const char16_t key[] = u"Software\\Zerizozed\\Plaza\\CClock\\Images";
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, key, u"pzClock_alarm", u"\\Windows\\clock.png"),
            S_OK);
  // This value exists but names no file, which gives E_FAIL; an absent value gives the registry's
  // not-found error instead.
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, key, u"bad", u"nothing.png"), S_OK);
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, key, u"empty", u""), S_OK);
  std::array<char16_t, 260> name{};
  EXPECT_EQ(GetClassImageName(u"CClock", u"pzClock_alarm", name), S_OK);
  EXPECT_EQ(std::u16string(name.data()), u"\\Windows\\clock.png");
  EXPECT_EQ(GetClassImageName(u"CClock", u"bad", name), E_FAIL);
  EXPECT_EQ(GetClassImageName(u"CClock", u"empty", name), E_FAIL);
  EXPECT_EQ(GetClassImageName(u"CClock", u"missing", name),
            platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetClassImageName(u"", u"pzClock_alarm", name), platform::E_OUTOFMEMORY);
  // Eighteen characters and a terminator fill a buffer of 19.
  std::array<char16_t, 19> exact{};
  // Even this exact fit is refused, so a buffer has to be larger than text plus terminator.
  EXPECT_EQ(GetClassImageName(u"CClock", u"pzClock_alarm", exact), E_FAIL);
}

TEST_F(ImageReferencesTest, PicksIconsFromLists) {
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza\\CClock",
                                        u"ICONPATHS", u"3@slateres.dll;\\Windows\\clock.png;9"),
            S_OK);
  std::array<char16_t, 260> icon{};
  EXPECT_EQ(GetPluginIconPath(u"CClock", 1, icon), S_OK);
  EXPECT_EQ(std::u16string(icon.data()), u"\\Windows\\clock.png");
  // Indexes count from 0. The third entry, 9, is there and well formed, yet index 2 gives
  // E_UNEXPECTED, whereas index 1 into a list of one entry gives E_FAIL.
  EXPECT_EQ(GetPluginIconPath(u"CClock", 2, icon), platform::E_UNEXPECTED);
  EXPECT_EQ(GetPluginIconPath(u"Missing", 0, icon), platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));

  struct Case {
    std::u16string_view list;
    int index;
    platform::HRESULT result;
    std::u16string icon;
  };
  const Case cases[] = {
      {u"5;6", 0, S_OK, u"5"},
      {u"5;6", 1, S_OK, u"6"},
      {u"5", 1, E_FAIL, u""},
      {u"5;missing.png", 1, E_FAIL, u""},
      {u"5;6", 2, platform::E_UNEXPECTED, u""},
      {u"", 0, E_FAIL, u""},
  };
  for (const Case& c : cases) {
    // Cleared for each row, since failing rows expect an empty text and would otherwise see the
    // icon picked before.
    icon.fill(u'\0');
    EXPECT_EQ(PickListImage(c.list, c.index, icon), c.result);
    EXPECT_EQ(std::u16string(icon.data()), c.icon);
  }
  // Room for the terminator alone, so even the one-character entry 5 does not fit.
  std::array<char16_t, 1> tiny{};
  EXPECT_EQ(PickListImage(u"5;6", 0, tiny), E_FAIL);
}

}  // namespace
}  // namespace home
