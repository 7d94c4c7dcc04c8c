// A custom plug-in on the real home screen: its pages show the data source's values under the layout
// elements' paths, and follow the source when its "Updated" value changes.

#include <string>

#include <gtest/gtest.h>

#include "platform/registry/registry_helpers.h"
#include "tests/home/plugins/photos/home_screen_fixture.h"

namespace home::testing {
namespace {

constexpr char16_t kCustomXml[] =
    u"<CustomPlugin Name='Weather' GUID='{F0A1B246-6E64-40cd-8E15-347D29FF6F18}' LocName='Weather' "
    u"IconPaths='2202;2203' Layout='Weather' DataSource='Software\\WeatherData'/>";
constexpr char16_t kSource[] = u"Software\\WeatherData";

class CustomHomeTest : public HomeScreenTest {
 protected:
  static void Write(std::u16string_view page, std::u16string_view name, std::u16string_view text) {
    const std::u16string key =
        page.empty() ? std::u16string(kSource) : std::u16string(kSource) + u"\\" + std::u16string(page);
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, key, name, text), platform::S_OK);
  }
  void Touch() {
    ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kSource, u"Updated", ++updates_),
              platform::S_OK);
    Wait(10);
  }

  platform::DWORD updates_ = 0;
};

TEST_F(CustomHomeTest, PagesShowTheSourceAndReloadWhenItIsUpdated) {
  Write(u"", u"Pages", u"A;B");
  Write(u"A", u"TextPanel.Text 1", u"a1");
  Write(u"B", u"TextPanel.Text 1", u"b1");
  Write(u"B", u"TalkURL", u"weather.exe;-radar");
  Write(u"CondensedPage", u"Text 1", u"Sunny");
  StartHome(u"Weather", kCustomXml);
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 2u);
  EXPECT_EQ(QaString(u"", u"Line1"), u"a1");
  Key("right");
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Line1"), u"b1");

  // A page's value alone changes nothing; "Updated" reloads and keeps the page.
  Write(u"B", u"TextPanel.Text 1", u"b2");
  Wait(10);
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Line1"), u"b1");
  Touch();
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Line1"), u"b2");
  EXPECT_EQ(QaDword(u"PageCurrent"), 1u);

  // Another number of pages starts again from the first.
  Write(u"", u"Pages", u"A;B;C");
  Write(u"C", u"TextPanel.Text 1", u"c1");
  Touch();
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 3u);
  EXPECT_EQ(QaDword(u"PageCurrent"), 0u);

  Key("talk");
  EXPECT_EQ(LastLaunch(), u"");
  Key("right");
  Key("talk");
  EXPECT_EQ(LastLaunch(), u"weather.exe -radar");
}

TEST_F(CustomHomeTest, ASourceWithoutReadablePagesDoesNotLoad) {
  Write(u"", u"Pages", u"Missing");
  StartHome(u"Weather", kCustomXml);
  Snapshot();
  // No plug-in has the focus: the snapshot names none.
  platform::DWORD count = 0;
  EXPECT_TRUE(platform::Failed(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE,
                                                          u"Software\\Zerizozed\\Plaza\\QA\\0", u"PageCount", &count)));
}

}  // namespace
}  // namespace home::testing
