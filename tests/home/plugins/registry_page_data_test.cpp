/*
 * Checks how a page object is made from a registry key and what it then launches. Set-up writes
 * one complete page, so each test spoils or replaces single values and makes the page again
 * through Create(). Launches are caught by an observer and collected in launches_ for the test to
 * compare.
 */
#include "home/plugins/registry_page_data.h"

#include <vector>

#include <gtest/gtest.h>

#include "include/home/errors.h"
#include "platform/shell/control.h"
#include "tests/home/plugins/plugin_registry_fixture.h"

namespace home {
namespace {

using platform::RefPtr;

constexpr char16_t kPageKey[] = u"Software\\Test\\Page1";
constexpr char16_t kGenericPage[] = u"{2F710F22-9F19-43fa-8F35-9927D246B078}";

class RegistryPageDataTest : public testing::PluginRegistryTest {
 protected:
  void SetUp() override {
    PluginRegistryTest::SetUp();
    // The observer holds a pointer to this fixture, so TearDown has to take it off before the
    // fixture is destroyed.
    platform::SetLaunchObserver([this](const platform::LaunchRecord& record) { launches_.push_back(record); });
    SetString(kPageKey, u"GUID", kGenericPage);
    for (const char16_t* name : {u"TITLETEXT", u"TEXT1", u"TEXT2", u"SK2TEXT", u"PICTURES"}) {
      SetString(kPageKey, name, u"x");
    }
    SetString(kPageKey, u"ACTIONURL", u"iexplore.exe;-hsf;ignored");
    SetString(kPageKey, u"SK2URL", u"settings.exe");
  }
  void TearDown() override {
    platform::SetLaunchObserver({});
    PluginRegistryTest::TearDown();
  }

  // The temporary key from OpenKey lives until the end of the full expression, which keeps the raw
  // pointer valid during the call.
  platform::HRESULT Create(RefPtr<CRegistryPageData>* page) { return CreatePageFromKey(OpenKey(kPageKey).Get(), page); }

  std::vector<platform::LaunchRecord> launches_;
};

TEST_F(RegistryPageDataTest, CommandsSplitIntoTargetAndArgument) {
  RefPtr<CRegistryPageData> page;
  ASSERT_EQ(Create(&page), platform::S_OK);
  EXPECT_EQ(page->GetString(PropertyId::kActionCommand), u"iexplore.exe;-hsf;ignored");
  EXPECT_EQ(page->DoAction(PageAction::kSelect), platform::S_OK);
  EXPECT_EQ(page->DoAction(PageAction::kSoftKey2), platform::S_OK);
  EXPECT_EQ(page->DoAction(PageAction::kTalk), platform::E_NOTIMPL);
  // Two launches for three actions: the refused kTalk adds none. ASSERT stops the test before the
  // indexing below if the count is short.
  ASSERT_EQ(launches_.size(), 2u);
  EXPECT_EQ(launches_[0].target, u"iexplore.exe");
  EXPECT_EQ(launches_[0].arguments, u"-hsf");
  EXPECT_EQ(launches_[1].target, u"settings.exe");
  EXPECT_EQ(launches_[1].arguments, u"");
}

TEST_F(RegistryPageDataTest, RequiredFieldsDecideWhetherThePageExists) {
  // The optional small icon may be absent (it is); a missing or overlong required field is not.
  RefPtr<CRegistryPageData> page;
  ASSERT_EQ(Create(&page), platform::S_OK);
  EXPECT_EQ(page->FindProperty(PropertyId::kSmallIcon), nullptr);

  // The limit lies between these two lengths: 80 characters are refused, 79 are taken.
  SetString(kPageKey, u"TITLETEXT", std::u16string(80, u'a'));
  EXPECT_EQ(Create(&page), E_TOKEN_TOO_LONG);
  SetString(kPageKey, u"TITLETEXT", std::u16string(79, u'a'));
  EXPECT_EQ(Create(&page), platform::S_OK);
  // The title is valid again at 79 characters, so this failure comes from the missing TEXT2 alone.
  platform::RegDeleteValue(OpenKey(kPageKey)->Handle(), u"TEXT2");
  EXPECT_TRUE(platform::Failed(Create(&page)));
}

TEST_F(RegistryPageDataTest, UnterminatedValuesAreReadAsTerminatedTexts) {
  // A number stored where a text belongs, and text bytes without a terminator.
  SetRaw(kPageKey, u"TITLETEXT", platform::REG_DWORD, u"\x0031\x0000");
  SetRaw(kPageKey, u"TEXT1", platform::REG_SZ, u"abc");
  RefPtr<CRegistryPageData> page;
  ASSERT_EQ(Create(&page), platform::S_OK);
  // 0x0031 is the UTF-16 code of the digit 1, so the value reads as that text in spite of its
  // REG_DWORD type.
  EXPECT_EQ(page->GetTitle(), u"1");
  EXPECT_EQ(page->GetText1(), u"abc");
}

TEST_F(RegistryPageDataTest, PageTypeGuidMustMatchExactly) {
  // Differs from kGenericPage only in the letter case of "43FA".
  SetString(kPageKey, u"GUID", u"{2F710F22-9F19-43FA-8F35-9927D246B078}");
  RefPtr<CRegistryPageData> page;
  EXPECT_EQ(Create(&page), E_NO_PAGES);
  SetString(kPageKey, u"GUID", u"");
  EXPECT_EQ(Create(&page), E_NO_PAGES);
  // With an empty first argument even the GUID that worked in the other tests finds no page.
  EXPECT_EQ(CreatePageFromTable({}, kGenericPage, &page), E_NO_PAGES);
}

}  // namespace
}  // namespace home
