// A custom plug-in on the real home screen: its pages show the data source's values under the layout
// elements' paths, and follow the source when its "Updated" value changes. And its model alone: pages
// read late give their values to whichever reader comes first.

#include <string>

#include <gtest/gtest.h>

#include "home/host/events/event_manager.h"
#include "home/plugins/custom/custom_model.h"
#include "include/home/ref_counted_object.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "tests/home/plugins/photos/home_screen_fixture.h"
#include "tests/platform/files/device_fixture.h"

namespace home::testing {
namespace {

constexpr char16_t kCustomXml[] =
    u"<CustomPlugin Name='Weather' GUID='{F0A1B246-6E64-40cd-8E15-347D29FF6F18}' LocName='Weather' "
    u"IconPaths='2202;2203' Layout='Weather' DataSource='Software\\WeatherData'/>";
constexpr char16_t kSource[] = u"Software\\WeatherData";

// Sets a string of the data source (no page) or of one of its page keys.
void Write(std::u16string_view page, std::u16string_view name, std::u16string_view text) {
  const std::u16string key =
      page.empty() ? std::u16string(kSource) : std::u16string(kSource) + u"\\" + std::u16string(page);
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, key, name, text), platform::S_OK);
}

class CustomHomeTest : public HomeScreenTest {
 protected:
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
  Write(u"A", u"Icon", u"2202");
  StartHome(u"Weather", kCustomXml);
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 2u);
  EXPECT_EQ(QaString(u"", u"Line1"), u"a1");
  EXPECT_EQ(QaString(u"\\Condensed", u"Title"), u"Sunny");
  // Every bound element is in the snapshot under its own name, those the plain page views never save too.
  EXPECT_EQ(QaString(u"\\Condensed", u"Text 1"), u"Sunny");
  EXPECT_EQ(QaString(u"", u"IconSourceType"), u"DLL");
  EXPECT_EQ(QaString(u"", u"Icon").substr(0, 5), u"2202@");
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

class IgnoringOwner final : public RefCountedObject<ITimerSink> {
 public:
  void OnTimer(TimerId /*id*/, TimerArgument /*argument*/) override {}
};

// The model alone, with the element paths its views would bind and no view that reads a page.
class CustomModelTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    platform::CloseRegistryStore();
    ASSERT_EQ(events_->Create(platform::HWND()), platform::S_OK);
    ASSERT_EQ(model_->Initialize(events_.Get(), owner_.Get()), platform::S_OK);
    *model_->ExpandedPaths() = {{CustomText(0), u"TextPanel.Text 1"}};
    *model_->CondensedPaths() = {{CustomText(0), u"Text 1"}};
  }
  void TearDown() override {
    static_cast<void>(model_->Uninitialize());
    events_->Shutdown();
    platform::CloseRegistryStore();
    DeviceFixture::TearDown();
  }

  // The text of the bound element on page `index`, or of the row for -1, as a reader finds it.
  std::u16string Read(int index) {
    platform::RefPtr<CPage> page;
    const ViewKind kind = index < 0 ? ViewKind::kCondensed : ViewKind::kExpanded;
    EXPECT_EQ(model_->GetItem(kind, index < 0 ? 0 : index, PositionMode::kAbsolute, &page), platform::S_OK);
    const PageProperty* property = page ? page->FindProperty(CustomText(0)) : nullptr;
    return property ? property->text : u"<absent>";
  }

  platform::RefPtr<CEventManager> events_ = CEventManager::New();
  platform::RefPtr<IgnoringOwner> owner_ = platform::MakeRef<IgnoringOwner>();
  platform::RefPtr<CCustomModel> model_ = CCustomModel::Create();
};

TEST_F(CustomModelTest, DelayedPagesAndTheRowAreReadByTheirFirstReader) {
  Write(u"", u"Pages", u"A;B");
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kSource, u"DelayPageDataLoading", 1),
            platform::S_OK);
  Write(u"A", u"TextPanel.Text 1", u"a1");
  Write(u"CondensedPage", u"Text 1", u"Sunny");
  // B has no key yet, and with the delay it is a page all the same.
  ASSERT_EQ(model_->SetDataSource(kSource), platform::S_OK);
  EXPECT_EQ(model_->GetCount(CountKind::kPages), 2);

  // Nothing was read when the pages were made: A shows what its key holds when it is first asked.
  Write(u"A", u"TextPanel.Text 1", u"a2");
  EXPECT_EQ(Read(0), u"a2");
  EXPECT_EQ(Read(-1), u"Sunny");
  // A key that cannot be read leaves every property absent, and is tried again at the next request.
  EXPECT_EQ(Read(1), u"<absent>");
  Write(u"B", u"TextPanel.Text 1", u"b1");
  EXPECT_EQ(Read(1), u"b1");
  // Once read, a page keeps its values until the source is updated.
  Write(u"A", u"TextPanel.Text 1", u"a3");
  EXPECT_EQ(Read(0), u"a2");
}

}  // namespace
}  // namespace home::testing
