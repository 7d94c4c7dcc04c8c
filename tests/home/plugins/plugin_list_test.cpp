/*
 * Checks how the plug-in list reads its semicolon-separated names, which failures end a load and
 * which only drop one entry, and who holds references to the plug-ins. Load writes the names and
 * loads them in one step, and Destroy empties the list between loads. The last test skips the
 * registry and inserts plug-ins by hand, so that it can follow their reference counts through
 * UnloadAll.
 */
#include "home/plugins/plugin_list.h"

#include <string>

#include <gtest/gtest.h>

#include "include/home/errors.h"
#include "tests/home/plugins/plugin_registry_fixture.h"
#include "tests/home/plugins/test_plugin.h"

namespace home {
namespace {

using platform::RefPtr;

constexpr char16_t kSettings[] = u"Software\\Zerizozed\\Plaza";

class PluginListTest : public testing::PluginRegistryTest {
 protected:
  platform::HRESULT Load(std::u16string_view names) {
    SetString(kSettings, u"Plugins", names);
    return list_.LoadPlugins(OpenKey(kSettings).Get(), nullptr, nullptr, nullptr);
  }

  CPluginList list_;
};

TEST_F(PluginListTest, TheFirstNameDecidesTheLoad) {
  // An unrelated value is enough to make the settings key exist; the load then fails because
  // "Plugins" itself is missing.
  SetString(kSettings, u"DisplayStyle", u"Slate");
  RefPtr<CRegistryKey> settings = OpenKey(kSettings);
  EXPECT_EQ(list_.LoadPlugins(settings.Get(), nullptr, nullptr, nullptr),
            platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(Load(u""), E_TOKENS_END);
  list_.Destroy();
  // A first name of 39 characters is refused, and the short name after it does not rescue the
  // load.
  EXPECT_EQ(Load(std::u16string(39, u'n') + u";Clock"), E_TOKEN_TOO_LONG);
  list_.Destroy();
  EXPECT_EQ(Load(std::u16string(801, u'n')), E_TOKEN_TOO_LONG);
}

TEST_F(PluginListTest, PluginsThatFailAreLeftOut) {
  // No key, no "GUID", a GUID in the wrong case, an empty name between two separators.
  SetString(u"Software\\Zerizozed\\Plaza\\NoGuid", u"LocName", u"x");
  SetString(u"Software\\Zerizozed\\Plaza\\Lower", u"GUID", u"{892b90cb-9806-427e-8bed-f45c6a9e576b}");
  // Here the load succeeds with nothing in the list. An empty name in the middle is skipped, while
  // an empty list of names above ended in E_TOKENS_END.
  EXPECT_EQ(Load(u"Missing;NoGuid;;Lower"), platform::S_OK);
  EXPECT_EQ(list_.Count(), 0);
  RefPtr<IPlugin> plugin;
  int index = -1;
  EXPECT_EQ(list_.FindByClassId(testing::kTestPluginId, &plugin, &index), E_PLUGIN_NOT_FOUND);
  EXPECT_EQ(list_.GetPlugin(0, &plugin), E_PLUGIN_NOT_FOUND);
  // On an empty list GetAt and GetPlugin fail with different codes, so a caller cannot test both
  // for the same one.
  EXPECT_EQ(list_.GetAt(0, &plugin), platform::E_POINTER);
  EXPECT_EQ(CPluginList::CreatePlugin(u"{892b90cb-9806-427e-8bed-f45c6a9e576b}", &plugin), E_PLUGIN_NOT_FOUND);
}

TEST_F(PluginListTest, UnloadUninitialisesAndReleasesEachPluginOnce) {
  ASSERT_EQ(list_.Create(1), platform::S_OK);
  // Create refuses a list that already exists. The two insertions below still succeed after
  // Create(1), so that number does not limit the count.
  EXPECT_EQ(list_.Create(1), platform::E_FAIL);
  RefPtr<testing::TestPlugin> first = platform::MakeRef<testing::TestPlugin>();
  RefPtr<testing::TestPlugin> second = platform::MakeRef<testing::TestPlugin>();
  ASSERT_EQ(list_.InsertAt(list_.Count(), first.Get()), platform::S_OK);
  ASSERT_EQ(list_.InsertAt(list_.Count(), second.Get()), platform::S_OK);

  RefPtr<IPlugin> found;
  int index = -1;
  ASSERT_EQ(list_.FindByClassId(testing::kTestPluginId, &found, &index), platform::S_OK);
  // Both plug-ins have the same class ID; the search returns the first, at index 0.
  EXPECT_EQ(found.Get(), static_cast<IPlugin*>(first.Get()));
  EXPECT_EQ(index, 0);
  // `found` holds a reference of its own, which would spoil the count at the end.
  found.Reset();

  EXPECT_EQ(list_.UnloadAll(), platform::S_OK);
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(first->uninitialized, 1);
  EXPECT_EQ(second->uninitialized, 1);
  // Only the test's own references are left.
  EXPECT_EQ(first->AddRef(), 2u);
  EXPECT_EQ(first->Release(), 1u);
}

}  // namespace
}  // namespace home
