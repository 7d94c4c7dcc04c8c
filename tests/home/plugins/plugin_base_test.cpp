/*
 * Takes a plug-in through initialisations that stop at different points and checks what is left
 * behind. Registry values written before each Initialize decide how far it gets: disabled, no
 * icons, or no expanded view. The test plug-in counts the models it makes and remembers the last
 * one, which lets a test look at a model after the plug-in has dropped it. The remaining tests
 * check the answers of a plug-in that was never initialised.
 */
#include "home/plugins/plugin_base.h"

#include <gtest/gtest.h>

#include "include/home/errors.h"
#include "tests/home/plugins/plugin_registry_fixture.h"
#include "tests/home/plugins/test_plugin.h"

namespace home {
namespace {

using platform::RefPtr;
using testing::TestPlugin;

constexpr char16_t kPluginKey[] = u"Software\\Zerizozed\\Plaza\\Test";

class PluginBaseTest : public testing::PluginRegistryTest {
 protected:
  void SetUp() override {
    PluginRegistryTest::SetUp();
    SetString(kPluginKey, u"LocName", u"Test");
  }

  RefPtr<TestPlugin> plugin_ = platform::MakeRef<TestPlugin>();
};

TEST_F(PluginBaseTest, DisabledPluginMakesNothing) {
  SetDword(kPluginKey, u"Disabled", 1);
  // The Disabled value is honoured before a model is made, which is why the counter below is still
  // 0.
  EXPECT_EQ(plugin_->Initialize(nullptr, nullptr, nullptr, OpenKey(kPluginKey).Get()), E_PLUGIN_DISABLED);
  EXPECT_EQ(plugin_->models_made, 0);
  // The loader uninitialises every plug-in that failed: there is no model or view to touch.
  EXPECT_EQ(plugin_->Uninitialize(), platform::S_OK);
  // Uninitialize can be repeated; the second call finds nothing to do and still succeeds.
  EXPECT_EQ(plugin_->Uninitialize(), platform::S_OK);
}

TEST_F(PluginBaseTest, MissingExpandedViewShutsTheModelDown) {
  SetDword(kPluginKey, u"Disabled", 0);
  // Without its icons the model's row page, and so the model, does not initialise.
  EXPECT_EQ(plugin_->Initialize(nullptr, nullptr, nullptr, OpenKey(kPluginKey).Get()),
            platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(plugin_->Model(), nullptr);
  // The icon paths belong to the CTest key, not to the plug-in key handed to Initialize. With them
  // the model initialises, and the next attempt gets as far as the missing view.
  SetString(u"Software\\Zerizozed\\Plaza\\CTest", u"ICONPATHS", u"11;12");
  EXPECT_EQ(plugin_->Initialize(nullptr, nullptr, nullptr, OpenKey(kPluginKey).Get()), E_NO_VIEW);
  // One model for each attempt: the first failed on its icons, the second was made and then shut
  // down for want of a view.
  EXPECT_EQ(plugin_->models_made, 2);
  EXPECT_EQ(plugin_->Model(), nullptr);
  // The model let go of its owner, so plug-in and model do not keep each other alive.
  RefPtr<CPage> page;
  // The test's own reference keeps the model reachable here; having been shut down, it has no
  // default page to give.
  EXPECT_EQ(plugin_->last_model->GetDefaultPage(&page), E_NO_PAGES);
  EXPECT_EQ(plugin_->Uninitialize(), platform::S_OK);
  EXPECT_EQ(plugin_->Uninitialize(), platform::S_OK);

  // Without a model every timer, request or not, is dropped, and the plug-in still answers.
  plugin_->OnTimer(1000, 0);
  plugin_->OnTimer(0, static_cast<TimerArgument>(RefreshKind::kBoth));
  EXPECT_EQ(plugin_->OnHostEvent(HostEvent::kRefreshCondensed, 0), platform::S_OK);
  EXPECT_EQ(plugin_->Scroll(10), platform::S_OK);
  EXPECT_EQ(plugin_->EndScroll(ScrollEnd::kRelease), platform::S_OK);
  std::array<char16_t, 40> path{};
  EXPECT_EQ(plugin_->GetIconPath(0, path), platform::E_FAIL);
  EXPECT_EQ(plugin_->GetIconPath(4, path), platform::E_FAIL);
}

TEST_F(PluginBaseTest, ATypesDefaultIconsStandUntilTheConfigurationNamesOthers) {
  // Paths are separated by semicolons and counted from 0, so index 2 is the dimmed icon and index
  // 3 is past the end. Only the end of the path is compared, leaving room for a directory in
  // front.
  plugin_->SetDefaultIcons(u"\\own_active.png;\\own_inactive.png;\\own_dimmed.png");
  std::array<char16_t, 260> path{};
  ASSERT_EQ(plugin_->GetIconPath(2, path), platform::S_OK);
  EXPECT_TRUE(std::u16string_view(path.data()).ends_with(u"\\own_dimmed.png"));
  EXPECT_EQ(plugin_->GetIconPath(3, path), platform::E_FAIL);
}

TEST_F(PluginBaseTest, AnswersOnlyItsSinkAndUnknownCommands) {
  RefPtr<ITimerSink> sink;
  EXPECT_EQ(plugin_->QueryInterface(ITimerSink::kIid, sink.PutVoid()), platform::S_OK);
  EXPECT_EQ(static_cast<IPlugin*>(plugin_.Get())->GetClassId(), testing::kTestPluginId);
  RefPtr<IPlugin> self;
  // Even IUnknown is refused, so the plug-in interface is reached by a cast, as above, and not by
  // a query.
  EXPECT_EQ(plugin_->QueryInterface(IPlugin::kIid, self.PutVoid()), platform::E_NOINTERFACE);
  EXPECT_EQ(plugin_->QueryInterface(platform::IUnknown::kIid, self.PutVoid()), platform::E_NOINTERFACE);
  // Unhandled commands report E_NOTIMPL, whereas the host events below are accepted with S_OK even
  // when the plug-in has no use for them.
  EXPECT_EQ(plugin_->HandleCommand(static_cast<PluginCommand>(8)), platform::E_NOTIMPL);
  EXPECT_EQ(plugin_->HandleCommand(static_cast<PluginCommand>(-1)), platform::E_NOTIMPL);
  for (int event : {4, 5, 9, 20}) {
    EXPECT_EQ(plugin_->OnHostEvent(static_cast<HostEvent>(event), 0), platform::S_OK);
  }
}

}  // namespace
}  // namespace home
