/*
 * Exercises the home screen's small shell helpers: display style, launches, time and text
 * formatting, system state and wallpaper paths. Most of them read global platform state, so the
 * tests write registry values or the screen size first and then compare what the helper returns
 * and leaves in the caller's buffer. The fixture brackets each test by closing the registry store
 * and clearing the style cache, because a style cached in one test would otherwise answer in the
 * next. Launches go to an observer that appends them to a list in the fixture.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/util/display_style.h"
#include "home/host/util/launch_command.h"
#include "home/host/util/resource_modules.h"
#include "home/host/util/system_state.h"
#include "home/host/util/text_format.h"
#include "home/host/util/wallpaper_path.h"
#include "platform/base/bounded_string.h"
#include "platform/graphics/control.h"
#include "platform/graphics/screen.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"

namespace home {
namespace {

using platform::HKEY_LOCAL_MACHINE;

class ShellUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::CloseRegistryStore();
    ClearDisplayStyleCache();
    // The observer holds a pointer to this fixture, so TearDown has to replace it before the
    // fixture is destroyed.
    platform::SetLaunchObserver([this](const platform::LaunchRecord& launch) { launches_.push_back(launch); });
  }
  void TearDown() override {
    platform::SetLaunchObserver({});
    ClearDisplayStyleCache();
    platform::CloseRegistryStore();
  }
  // The assertion is fatal only inside this helper: on failure the helper returns, the test is
  // marked failed and its body runs on.
  static void SetStyle(std::u16string_view style) {
    ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", u"DisplayStyle", style),
              platform::S_OK);
  }

  std::vector<platform::LaunchRecord> launches_;
};

TEST_F(ShellUtilitiesTest, DisplayStyleIsCachedUntilCleared) {
  EXPECT_EQ(GetDisplayStyle(), DisplayStyle::kSlate);  // absent
  SetStyle(u"quartz");
  // The answer for the absent value was cached as well, so the new registry value stays unseen
  // until the cache is cleared.
  EXPECT_EQ(GetDisplayStyle(), DisplayStyle::kSlate);
  ClearDisplayStyleCache();
  EXPECT_EQ(GetDisplayStyle(), DisplayStyle::kQuartz);
  ClearDisplayStyleCache();
  SetStyle(u"Neon");
  EXPECT_EQ(GetDisplayStyle(), DisplayStyle::kUnknown);
  // No clearing comes before the next read. Both "quartz" and "LUMEN" are recognised, so the
  // letter case of the stored name does not decide the match.
  SetStyle(u"LUMEN");
  EXPECT_EQ(GetDisplayStyle(), DisplayStyle::kLumen);  // an unknown style is never cached
  EXPECT_FALSE(GetStyleResourceModule(u"slateres.dll"));

  std::array<char16_t, kDisplayStyleNameChars> name{};
  // The name comes back as it was stored, in capitals, not as a normalised spelling.
  EXPECT_EQ(GetDisplayStyleName(name), platform::S_OK);
  EXPECT_EQ(std::u16string(name.data()), u"LUMEN");
}

TEST_F(ShellUtilitiesTest, LaunchesSkipBlankTargets) {
  EXPECT_EQ(LaunchCommand(nullptr, nullptr), platform::S_FALSE);
  EXPECT_EQ(LaunchCommand(u" \t\r\n", u"x"), platform::S_FALSE);
  EXPECT_TRUE(launches_.empty());
  EXPECT_EQ(LaunchCommand(u" a.exe", nullptr), platform::S_OK);
  EXPECT_EQ(RunClockNotificationHandler(), platform::S_OK);
  // The blank calls left no record. The leading space of the target is kept, and null arguments
  // are recorded as an empty string.
  const std::vector<platform::LaunchRecord> expected{{u" a.exe", u"", 5},
                                                     {u":MSCLOCK", u"AppRunToHandleNotification", 5}};
  EXPECT_EQ(launches_, expected);
}

TEST_F(ShellUtilitiesTest, FormatsElapsedTimes) {
  struct Case {
    platform::DWORD seconds;
    std::u16string text;
  };
  // 3725 is 1 * 3600 + 2 * 60 + 5, which gives 1:02:05. Without a full hour the hour part is
  // dropped and the minutes lose their padding, as in 0:59.
  const Case cases[] = {{3725, u"1:02:05"}, {59, u"0:59"}, {600, u"10:00"}};
  std::array<char16_t, 16> text{};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatElapsedTime(c.seconds, text), platform::S_OK);
    EXPECT_EQ(std::u16string(text.data()), c.text);
  }
  EXPECT_EQ(FormatElapsedTime(1, std::span<char16_t>()), platform::E_INVALIDARG);

  // A leftover character makes it visible that the failing call empties the buffer.
  text[0] = u'x';
  EXPECT_EQ(GetPlayerElapsedText(text), platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(text[0], u'\0');
  // The stored value is in milliseconds and is cut, not rounded: 61999 gives 61 seconds, hence
  // 1:01.
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, u"System\\State\\MediaPlayer", u"Elapsed", 61999),
            platform::S_OK);
  EXPECT_EQ(GetPlayerElapsedText(text), platform::S_OK);
  EXPECT_EQ(std::u16string(text.data()), u"1:01");
}

TEST_F(ShellUtilitiesTest, SanitizesTextsToOneTerminatedLine) {
  std::u16string text = u"a\tb\nc\rd";
  // The span takes in the string's terminator, 7 characters and 1, so no visible character is
  // lost.
  EXPECT_EQ(SanitizeText(std::span(text.data(), text.size() + 1)), text.data());
  EXPECT_EQ(text, u"a b c d");
  std::u16string unterminated = u"ab\ncd";
  // The span covers a, b, the line feed and c. The line feed becomes a space and the last element
  // gives way to the terminator, which leaves "ab ".
  SanitizeText(std::span(unterminated.data(), 4));
  EXPECT_EQ(unterminated.substr(0, unterminated.find(u'\0')), u"ab ");
  EXPECT_EQ(SanitizeText({}), nullptr);
}

TEST_F(ShellUtilitiesTest, SystemStateQuestions) {
  // Values that are absent count as "no", just like a stored 0.
  EXPECT_FALSE(IsCallActive());
  EXPECT_FALSE(IsActiveSyncSynchronizing());
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"System\\State\\Phone", u"Active Call Count", 1),
            platform::S_OK);
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"System\\State\\ActiveSync", u"Synchronizing", 0),
            platform::S_OK);
  EXPECT_TRUE(IsCallActive());
  EXPECT_FALSE(IsActiveSyncSynchronizing());

  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_CURRENT_USER, u"System\\State", u"Profile", u"Silent"),
            platform::S_OK);
  // "Silent" needs 6 characters and a terminator, so 7 just fits. With 6 the call fails and leaves
  // an empty string, not a shortened name.
  std::array<char16_t, 7> profile{};
  EXPECT_EQ(GetProfileName(profile), platform::S_OK);
  EXPECT_EQ(std::u16string(profile.data()), u"Silent");
  std::array<char16_t, 6> small{};
  EXPECT_TRUE(platform::Failed(GetProfileName(small)));
  EXPECT_EQ(small[0], u'\0');
}

TEST_F(ShellUtilitiesTest, WallpaperPathsFollowTheScreenAndTheName) {
  const int width = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  const int height = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  ASSERT_TRUE(platform::SetScreenSize(240, 320));
  struct Case {
    const char16_t* name;
    std::size_t chars;
    platform::HRESULT result;
    std::u16string path;
  };
  // A name that ends in a backslash has an empty last component and is refused like an empty or
  // null one. In the last case 19 characters and the terminator fill the 20 places, so the path is
  // cut but still terminated.
  const Case cases[] = {
      {u"Dusk.jpg", 64, platform::S_OK, u"\\Windows\\stwater_240_320_Dusk.jpg"},
      // Only the name's last component is taken: a name cannot lead out of \Windows.
      {u"..\\..\\Dusk.jpg", 64, platform::S_OK, u"\\Windows\\stwater_240_320_Dusk.jpg"},
      {u"Themes\\", 64, platform::E_INVALIDARG, u"unset"},
      {u"", 64, platform::E_INVALIDARG, u"unset"},
      {nullptr, 64, platform::E_INVALIDARG, u"unset"},
      {u"Dusk.jpg", 20, platform::STRSAFE_E_INSUFFICIENT_BUFFER, u"\\Windows\\stwater_24"},
  };
  for (const Case& c : cases) {
    std::u16string buffer(c.chars, u'\0');
    // Six characters include the terminator. Finding "unset" afterwards proves that a refused name
    // left the buffer alone.
    std::copy_n(u"unset", 6, buffer.begin());
    EXPECT_EQ(GetWallpaperPath(std::span(buffer.data(), buffer.size()), c.name), c.result);
    EXPECT_EQ(buffer.substr(0, buffer.find(u'\0')), c.path);
  }
  // The loop uses non-fatal checks, so a mismatch there still reaches this line and later tests
  // get the former screen size back.
  platform::SetScreenSize(width, height);
}

}  // namespace
}  // namespace home
