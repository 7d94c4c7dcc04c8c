// The pictorial style's installed skin and settings: every file its layout names at either screen is in
// the Windows folder, each skin picture has the size of the rectangle it is stretched to, and every
// image, icon and font its default settings name is there.

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/lumen/lumen_layout.h"
#include "home/host/util/picture_fit.h"
#include "platform/base/utf.h"
#include "platform/files/device_path.h"
#include "platform/graphics/font_configuration.h"
#include "platform/imaging/picture_header.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

constexpr int kShellBar = 26;
constexpr int kDigits = 10;
constexpr std::size_t kIconsPerPlugin = 4;
// The plug-in types the style has views for.
constexpr std::size_t kPluginTypes = 10;
constexpr int kIconSize = 55;
constexpr char16_t kWindows[] = u"\\Windows";
// Where the default settings are written before the configuration is imported over them.
constexpr char kDefaults[] = R"(HKLM\Security\Plaza\DefaultSettings\)";
constexpr char16_t kHighlight[] = u"\\Windows\\Lumen_framework_NavIconSelectionPanel.png";

struct Screen {
  int width;
  int height;
};
constexpr Screen kScreens[] = {{240, 320}, {320, 240}};

// A picture the skin shows, and the size it is shown at (none: not checked).
struct Shown {
  std::u16string path;
  std::optional<LumenRect> rect;
};

std::string Narrow(std::u16string_view text) {
  return platform::Utf16ToUtf8(text);
}

std::u16string Text(const LumenPath& path) {
  return path.data();
}

// The items of a ';'-list.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> items;
  std::stringstream stream(list);
  for (std::string item; std::getline(stream, item, ';');) {
    items.push_back(item);
  }
  return items;
}

std::vector<Shown> SkinOf(const LumenSections& s, const LumenScreenEntry& entry) {
  std::vector<Shown> shown{
      {Text(s.background.background_image), s.background.background_rect},
      {Text(s.panel.glass_image), s.panel.panel_rect},
      {Text(s.frame.text_panel_image), s.page_tile.text_panel_rect},
      {Text(s.frame.text_panel_no_indicators_image), s.clock_tile.text_panel_rect},
      {Text(s.frame.text_glow_image), s.page_tile.line1_background_rect},
      {kHighlight, s.highlight.rect},
      {Text(s.clock.blank_digit_image), std::nullopt},
      {Text(s.clock.separator_image), std::nullopt},
      {Text(s.clock.alarm_image), std::nullopt},
  };
  for (int digit = 0; digit < kDigits; ++digit) {
    std::array<char, platform::MAX_PATH> path{};
    std::snprintf(path.data(), path.size(), Narrow(Text(s.clock.digit_image)).c_str(), digit);
    shown.push_back({platform::Utf8ToUtf16(path.data()), std::nullopt});
  }
  for (const LumenIndicator* indicator : {&entry.left, &entry.right}) {
    for (const char16_t* image : indicator->images) {
      if (image) {
        shown.push_back({image, indicator->rect});
      }
    }
  }
  return shown;
}

class LumenSkinTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    LayBuiltSystemFiles("Windows");
  }

  // The picture's declared size, or nothing when the file is missing or no picture.
  std::optional<platform::PictureHeader> Header(std::u16string_view device_path) const {
    const std::optional<std::filesystem::path> file =
        platform::ResolveDevicePath(device_path, platform::PathAccess::kRead);
    if (!file) {
      return std::nullopt;
    }
    const std::string bytes = Contents(*file);
    return platform::ReadPictureHeader(std::span(reinterpret_cast<const platform::BYTE*>(bytes.data()), bytes.size()));
  }

  static std::string InstalledText(std::string_view relative) {
    return Contents(std::filesystem::path(ATRIUM_SYSTEM_FOLDER) / relative);
  }
};

TEST_F(LumenSkinTest, EverySkinFileOfBothScreensIsInstalledAtTheSizeItIsShown) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.width);
    CLumenLayout layout;
    ASSERT_EQ(layout.Init(LumenScreen{screen.width, screen.height, kShellBar, kShellBar}, kWindows), platform::S_OK);
    const LumenScreenEntry* entry = FindLumenScreenEntry(screen.width, screen.height);
    ASSERT_NE(entry, nullptr);
    for (const Shown& shown : SkinOf(layout.Sections(), *entry)) {
      const std::string name = Narrow(shown.path);
      const std::optional<platform::PictureHeader> header = Header(shown.path);
      ASSERT_TRUE(header) << name << " is missing or no picture";
      EXPECT_EQ(header->format, platform::PictureFormat::kPng) << name;
      if (shown.rect) {
        EXPECT_EQ(header->width, static_cast<std::uint32_t>(shown.rect->width)) << name;
        EXPECT_EQ(header->height, static_cast<std::uint32_t>(shown.rect->height)) << name;
      }
    }
  }
}

TEST_F(LumenSkinTest, EveryPluginHasFourInstalledIconsOfTheTileSize) {
  const std::string xml = InstalledText("simulator/lumen_default.xml");
  ASSERT_FALSE(xml.empty());
  const std::regex plugin(R"re(Name="([^"]+)"[^>]*IconPaths="([^"]*)")re");
  std::size_t plugins = 0;
  for (std::sregex_iterator it(xml.begin(), xml.end(), plugin), end; it != end; ++it, ++plugins) {
    const std::string name = (*it)[1];
    const std::vector<std::string> icons = Split((*it)[2]);
    EXPECT_EQ(icons.size(), kIconsPerPlugin) << name;
    for (const std::string& icon : icons) {
      // A bare name is a file of the Windows folder.
      const std::optional<platform::PictureHeader> header = Header(platform::Utf8ToUtf16(icon));
      ASSERT_TRUE(header) << name << ": " << icon;
      EXPECT_EQ(header->width, static_cast<std::uint32_t>(kIconSize)) << icon;
      EXPECT_EQ(header->height, static_cast<std::uint32_t>(kIconSize)) << icon;
    }
  }
  EXPECT_EQ(plugins, kPluginTypes);
}

// What a settings script leaves in the registry: the last value each `set` gave (key, name), as written.
using Written = std::map<std::pair<std::string, std::string>, std::string>;

Written Replay(const std::string& script) {
  const std::regex set(R"re(^set "([^"]+)" (\S+) \w+ "?([^"]*)"?$)re");
  Written written;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, set)) {
      written[{match[1], match[2]}] = match[3];
    }
  }
  return written;
}

// The plug-in names of the configuration's "Order".
std::vector<std::string> Plugins(const std::string& xml) {
  std::smatch match;
  return std::regex_search(xml, match, std::regex(R"re(Order="([^"]+)")re")) ? Split(match[1])
                                                                             : std::vector<std::string>{};
}

// Whether the value holds images of one of `plugins`: any value of its "Images" key, or the pictures of
// one of its pages.
bool NamesImages(const std::string& key, const std::string& name, const std::vector<std::string>& plugins) {
  if (!key.starts_with(kDefaults)) {
    return false;
  }
  const std::string below = key.substr(std::string_view(kDefaults).size());
  const std::size_t separator = below.find('\\');
  if (separator == std::string::npos || std::ranges::find(plugins, below.substr(0, separator)) == plugins.end()) {
    return false;
  }
  return below.substr(separator + 1) == "Images" || name == "PICTURES";
}

// Under this style an image named by a resource id finds no module: after the style's own settings,
// every image value of its plug-ins names an installed file. Each font value is "face,points,weight"
// with a face the platform has, and the shell lets the style start.
TEST_F(LumenSkinTest, TheSettingsNameInstalledImagesAndKnownFonts) {
  const Written written = Replay(InstalledText("simulator/lumen.script"));
  const std::vector<std::string> plugins = Plugins(InstalledText("simulator/lumen_default.xml"));
  ASSERT_EQ(plugins.size(), kPluginTypes);
  int images = 0;
  for (const auto& [where, value] : written) {
    if (!NamesImages(where.first, where.second, plugins)) {
      continue;
    }
    for (const std::string& file : Split(value)) {
      ++images;
      EXPECT_TRUE(Header(platform::Utf8ToUtf16(file))) << where.first << " " << where.second << " = " << file;
    }
  }
  EXPECT_GT(images, 0);

  const std::regex font(R"(([^,]+),[0-9]+(\.[0-9]+)?,[0-9]+)");
  for (const char* name : {"TitleText", "Text1", "Text2", "Text1_Small"}) {
    const auto found = written.find({std::string(kDefaults) + "Fonts", name});
    ASSERT_NE(found, written.end()) << name;
    std::smatch match;
    ASSERT_TRUE(std::regex_match(found->second, match, font)) << found->second;
    EXPECT_EQ(platform::ResolveFontFamily(match[1].str()), match[1].str()) << name;
  }

  const auto state = written.find({R"(HKLM\System\State\Shell\Values)", "C0030001"});
  ASSERT_NE(state, written.end());
  EXPECT_NE(std::stoul(state->second, nullptr, 0), 0U);
}

// A page shows its picture at its own size when it fits the tile, so every page picture the settings
// name must fit above the text panel at both screens: one that reaches below would lie under the texts.
TEST_F(LumenSkinTest, PagePicturesFitAboveTheTextPanel) {
  const Written written = Replay(InstalledText("simulator/lumen.script"));
  std::vector<std::string> pictures{"Plaza_MyPhotos_DRM.png"};
  for (const auto& [where, value] : written) {
    for (const std::string& file : Split(value)) {
      if (file.starts_with("Lumen_picture_")) {
        pictures.push_back(file);
      }
    }
  }
  ASSERT_GT(pictures.size(), 1U);
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.width);
    CLumenLayout layout;
    ASSERT_EQ(layout.Init(LumenScreen{screen.width, screen.height, kShellBar, kShellBar}, kWindows), platform::S_OK);
    const LumenPageMetrics& m = layout.Sections().page_tile;
    for (const std::string& file : pictures) {
      const std::optional<platform::PictureHeader> header = Header(platform::Utf8ToUtf16(file));
      ASSERT_TRUE(header) << file;
      FittedRect fitted;
      ASSERT_EQ(
          FitRect({header->width, header->height},
                  static_cast<platform::DWORD>(m.picture_rect.width - m.picture_left_margin - m.picture_right_margin),
                  static_cast<platform::DWORD>(m.picture_rect.height),
                  static_cast<platform::DWORD>(m.text_panel_rect.height), FitPlacement::kAboveMargin, &fitted),
          platform::S_OK);
      EXPECT_LE(fitted.y + fitted.height, m.text_panel_rect.y) << file;
    }
  }
}

}  // namespace
}  // namespace home
