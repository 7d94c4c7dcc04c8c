// The cell-broadcast plug-in on the real home screen: the phone's broadcast on the page and the row, the
// shell's prompt that shows it, and the configured texts once it is dismissed there.

#include <string>

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "tests/home/plugins/photos/home_screen_fixture.h"

namespace home::testing {
namespace {

constexpr char16_t kBroadcastXml[] =
    u"<StaticPlugin Name='CellBroadcast' GUID='{4BBA9132-366E-4F52-B4B0-8BA302195831}' LocName='Broadcast' "
    u"IconPaths='2216;2217'/>";
constexpr char16_t kPhoneState[] = u"System\\State\\Phone";
constexpr char16_t kBroadcastValue[] = u"Cell Broadcast";

class CellBroadcastHomeTest : public HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    SetDefault(u"\\CellBroadcast", u"TITLETEXT", u"TITLETEXT");
    SetDefault(u"\\CellBroadcast", u"TEXT1", u"TEXT1");
    SetDefault(u"\\CellBroadcast", u"SK2TEXT", u"Read");
  }

  void Broadcast(std::u16string_view text) {
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kPhoneState, kBroadcastValue, text),
              platform::S_OK);
    Wait(10);
  }

  void ExpectShown(std::u16string_view text) {
    Snapshot();
    EXPECT_EQ(QaString(u"", u"Line1"), text);
    EXPECT_EQ(QaString(u"\\Condensed", u"Title"), text);
  }

  std::size_t Prompts() const { return phone_->ThePrompts().All().size(); }
};

TEST_F(CellBroadcastHomeTest, ShowsTheBroadcastUntilThePromptDismissesIt) {
  StartHome(u"CellBroadcast", kBroadcastXml);
  ExpectShown(u"TEXT1");
  // Nothing pending: selecting the page asks nothing.
  Key("enter");
  EXPECT_EQ(Prompts(), 0u);

  Broadcast(u"Storm");
  ExpectShown(u"Storm");

  // Dismissed without a button, or kept with the first one: the broadcast stays.
  Key("enter");
  phone_->ThePrompts().Answer(1);
  Key("soft2");
  ASSERT_EQ(Prompts(), 2u);
  const platform::PromptRecord& prompt = phone_->ThePrompts().All().back();
  EXPECT_EQ(prompt.title, u"TITLETEXT");
  EXPECT_EQ(prompt.text, u"Storm");
  ASSERT_EQ(prompt.buttons.size(), 2u);
  EXPECT_EQ(prompt.buttons[0].id, 1);
  EXPECT_EQ(prompt.buttons[0].text, u"Keep");
  EXPECT_EQ(prompt.buttons[1].id, 8);
  EXPECT_EQ(prompt.buttons[1].text, u"Dismiss");
  ExpectShown(u"Storm");

  phone_->ThePrompts().Answer(8);
  Key("enter");
  ExpectShown(u"TEXT1");
  Key("enter");
  EXPECT_EQ(Prompts(), 3u);

  // A new broadcast is pending again.
  Broadcast(u"Flood");
  ExpectShown(u"Flood");
}

TEST_F(CellBroadcastHomeTest, AnOverlongBroadcastIsShownAsFarAsItFits) {
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kPhoneState, kBroadcastValue,
                                        std::u16string(3000, u'w')),
            platform::S_OK);
  StartHome(u"CellBroadcast", kBroadcastXml);
  phone_->ThePrompts().Answer(1);
  Key("enter");
  ASSERT_EQ(Prompts(), 1u);
  EXPECT_EQ(phone_->ThePrompts().All().back().text, std::u16string(2047, u'w'));
}

}  // namespace
}  // namespace home::testing
