// The favourites plug-in on the real home screen: the favourites named in its registry key, read from
// their shortcut files through the browser library, placed by position between the two fixed pages and
// followed as the key changes.

#include <string>

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "tests/home/plugins/photos/home_screen_fixture.h"

namespace home::testing {
namespace {

constexpr char16_t kFavoritesXml[] =
    u"<StaticPlugin Name='PlazaFavs' GUID='{3238D733-D47B-4732-9A8F-CD5A8D9A65ED}' LocName='Favorites' "
    u"IconPaths='2214;2215'/>";
constexpr char16_t kFavoritesKey[] = u"Software\\Zerizozed\\Plaza\\Plugins\\PlazaFavs";

class FavoritesHomeTest : public HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    SetDefault(u"\\PlazaFavs\\Images", u"pzFavorites_ie", u"2441");
    SetDefault(u"\\PlazaFavs\\Images", u"pzFavorites_add_remove", u"2442");
  }

  void Shortcut(const std::string& name, const std::string& title, const std::string& address) {
    Put(data_, "Windows/Favorites/" + name,
        "Title=" + title + "\r\nIconFolder=\\Windows\\Favorites\r\nURL=" + address + "\r\n");
  }

  static void SetPosition(std::u16string_view name, platform::DWORD position) {
    ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kFavoritesKey, name, position), platform::S_OK);
  }

  void Start() { StartHome(u"PlazaFavs", kFavoritesXml); }
};

TEST_F(FavoritesHomeTest, PlacesFavouritesByPositionAndFollowsTheKey) {
  Shortcut("x.url", "x", "http://example.org/x");
  Shortcut("News/y.url", "y", "http://example.org/a");
  Shortcut("z.url", "z", "ftp:host");
  SetPosition(u"x.url", 7);
  SetPosition(u"News\\y.url", 3);
  // Neither a favourite nor a page: another type, and a name that leaves the folder.
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kFavoritesKey, u"w.url", u"1"), platform::S_OK);
  SetPosition(u"..\\outside.url", 2);
  Start();
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 4u);
  EXPECT_EQ(QaDword(u"PageCurrent"), 0u);
  EXPECT_EQ(QaString(u"", u"Title"), Text(2000) + u" 1/4");

  Key("right");
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Title"), Text(2000) + u"\\News 2/4");
  EXPECT_EQ(QaString(u"", u"Line1"), u"y");
  EXPECT_EQ(QaString(u"", u"Line2"), u"example.org/a");
  Key("enter");
  EXPECT_EQ(LastLaunch(), u"iexplore.exe -u\\Windows\\Favorites\\News\\y.url");

  SetPosition(u"z.url", 5);
  Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 5u);
  EXPECT_EQ(QaDword(u"PageCurrent"), 2u);
  // An address without "//" shows whole.
  EXPECT_EQ(QaString(u"", u"Line2"), u"ftp:host");
  Key("soft2");
  EXPECT_EQ(LastLaunch(), u"iexplore.exe -hsf");

  // A new position leaves the page where it is; deleting the value removes it and shows the last page.
  SetPosition(u"z.url", 9);
  Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 5u);
  platform::HKEY key;
  ASSERT_EQ(platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kFavoritesKey, 0, &key), platform::ERROR_SUCCESS);
  ASSERT_EQ(platform::RegDeleteValue(key, u"z.url"), platform::ERROR_SUCCESS);
  platform::RegCloseKey(key);
  Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 4u);
  EXPECT_EQ(QaDword(u"PageCurrent"), 3u);
  EXPECT_EQ(QaString(u"", u"Line1"), Text(2002));
}

TEST_F(FavoritesHomeTest, DeletingAValueNamedLikeTheFixedPagesRemovesNothing) {
  // A favourites folder with no favourite named in the key.
  Shortcut("unlisted.url", "unlisted", "http://example.org/");
  Start();
  Snapshot();
  ASSERT_EQ(QaDword(u"PageCount"), 2u);
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kFavoritesKey, Text(2000), 1), platform::S_OK);
  Wait(10);
  platform::HKEY key;
  ASSERT_EQ(platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kFavoritesKey, 0, &key), platform::ERROR_SUCCESS);
  ASSERT_EQ(platform::RegDeleteValue(key, Text(2000)), platform::ERROR_SUCCESS);
  platform::RegCloseKey(key);
  Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 2u);
}

TEST_F(FavoritesHomeTest, StoppingTheHomeScreenWhileTheWorkerLoadsEndsIt) {
  for (int index = 0; index < 200; ++index) {
    const std::string name = std::to_string(index) + ".url";
    Shortcut(name, name, "http://example.org/");
    SetPosition(std::u16string(name.begin(), name.end()), static_cast<platform::DWORD>(index));
  }
  StartHome(u"PlazaFavs", kFavoritesXml, false);
  StopHome();
}

}  // namespace
}  // namespace home::testing
