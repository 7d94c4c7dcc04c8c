// Every string and picture that the home screen loads by id is in the module it loads it from.

#include <gtest/gtest.h>

#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

// The type under which a style module keeps its pictures.
constexpr WORD kPictureType = 10;

struct ModuleIds {
  const char16_t* module;
  std::initializer_list<UINT> ids;
};

const ModuleIds kStrings[] = {
    // Battery, profile and settings title; the page counter; the music pages.
    {u"\\windows\\atriumres.dll", {1610, 1611, 1612, 1620, 1621, 1701, 1800, 1801, 1802, 1803,
                                   1804, 1805, 1806, 1807, 1808, 1809, 1810, 1811, 1812, 1813}},
    // The clock's soft key during a call; the kinds of contact numbers.
    {u"\\windows\\tapres.dll",
     {18222, 15005, 15007, 15009, 15011, 15013, 15015, 15017, 15019, 15021, 15025, 15065, 15086, 15091, 15092}},
};

// The fallback picture, the plug-in icons, page pictures, clock and music images of the default settings, and
// the navigation's pictures for portrait (3000...) and landscape (4000...).
const std::initializer_list<WORD> kPictures = {2100, 2200, 2201, 2202, 2203, 2204, 2205, 2206, 2207, 2300, 2301, 2302,
                                               2303, 2304, 2305, 2310, 2311, 2320, 2321, 2322, 2400, 2401, 2402, 2208,
                                               2209, 2403, 2404, 2410, 2411, 3000, 3300, 3301, 3302, 3600, 3601, 3602,
                                               3603, 4000, 4300, 4301, 4302, 4600, 4601, 4602, 4603};

class ResourceModuleTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    LayBuiltSystemFiles("Windows");
  }
};

TEST_F(ResourceModuleTest, EveryStringTheHomeScreenLoadsIsThere) {
  for (const ModuleIds& strings : kStrings) {
    const HMODULE module = LoadLibraryEx(strings.module, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, HMODULE()) << "module missing";
    for (const UINT id : strings.ids) {
      EXPECT_FALSE(GetModuleString(module, id).empty()) << id;
    }
    FreeLibrary(module);
  }
  const HMODULE general = LoadLibraryEx(u"\\windows\\atriumres.dll", LOAD_LIBRARY_AS_DATAFILE);
  // The counter follows the title directly, so it brings its own blank.
  EXPECT_EQ(GetModuleString(general, 1701).front(), u' ');
  FreeLibrary(general);
}

TEST_F(ResourceModuleTest, EveryPictureTheHomeScreenLoadsIsAPng) {
  const HMODULE module = LoadLibraryEx(u"\\windows\\slateres.dll", LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, HMODULE());
  constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G'};
  for (const WORD id : kPictures) {
    const std::optional<Resource> picture = FindResource(module, id, ResourceType(kPictureType));
    ASSERT_TRUE(picture.has_value()) << id;
    ASSERT_GE(picture->bytes.size(), sizeof(kPngSignature)) << id;
    EXPECT_TRUE(std::equal(std::begin(kPngSignature), std::end(kPngSignature), picture->bytes.begin())) << id;
  }
  FreeLibrary(module);
}

}  // namespace
}  // namespace platform
