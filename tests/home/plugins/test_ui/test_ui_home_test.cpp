// The test plug-in on the real home screen: the page a test tool writes, shown once the tool touches
// "Update".

#include <string>

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "tests/home/plugins/photos/home_screen_fixture.h"

namespace home::testing {
namespace {

constexpr char16_t kTestUiXml[] =
    u"<StaticPlugin Name='CTestUIPlugin' GUID='{3255042D-AE66-4cf7-AD1D-718C3004DBE9}' LocName='Test' "
    u"IconPaths='2202;2203'/>";
constexpr char16_t kToolKey[] = u"Software\\Zerizozed\\Plaza\\CTestUIPlugin";

class TestUiHomeTest : public HomeScreenTest {
 protected:
  static void Write(std::u16string_view name, std::u16string_view text) {
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kToolKey, name, text), platform::S_OK);
  }
  void Touch() {
    ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kToolKey, u"Update", ++updates_),
              platform::S_OK);
    Wait(10);
  }

  platform::DWORD updates_ = 0;
};

TEST_F(TestUiHomeTest, ShowsWhatTheToolWroteOnceItTouchesUpdate) {
  Write(u"CVData", u"Row");
  Write(u"Image", u"");
  Write(u"Title", u"First");
  // Cut to 80 characters, a tab shown as a blank.
  Write(u"Line1", u"a\tb" + std::u16string(97, u'c'));
  StartHome(u"CTestUIPlugin", kTestUiXml);
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Line1"), u"a b" + std::u16string(77, u'c'));
  EXPECT_EQ(QaString(u"\\Condensed", u"Title"), u"Row");
  const std::u16string first_title = QaString(u"", u"Title");
  EXPECT_EQ(first_title.substr(0, 5), u"First");

  Write(u"Title", u"Second");
  Wait(10);
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Title"), first_title);
  Touch();
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Title").substr(0, 6), u"Second");

  // A missing text keeps the page shown.
  platform::HKEY key;
  ASSERT_EQ(platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kToolKey, platform::KEY_ALL_ACCESS, &key),
            platform::ERROR_SUCCESS);
  EXPECT_EQ(platform::RegDeleteValue(key, u"Line1"), platform::ERROR_SUCCESS);
  platform::RegCloseKey(key);
  Write(u"Title", u"Third");
  Touch();
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Title").substr(0, 6), u"Second");

  // Selecting the page starts nothing.
  Key("enter");
  EXPECT_EQ(LastLaunch(), u"");
}

}  // namespace
}  // namespace home::testing
