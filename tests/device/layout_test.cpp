// Every generated layout loads through the framework and holds what the navigation frame, the plug-in
// views and their page views find in it by name, each element inside its parent's box.

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/lists/quartz_list_view.h"
#include "framework/controls/lists/slate_list_view.h"
#include "framework/controls/widgets/control_sequence.h"
#include "framework/core/host/image.h"
#include "framework/core/host/text.h"
#include "platform/base/utf.h"
#include "tests/framework/core/host/host_fixture.h"

namespace framework::testing {
namespace {

struct LayoutCase {
  const char* file;
  int width;
  int height;
  int bar;
  TypeId list;
};

// The form fills the host window: the screen less the soft-key bar (26 pixels at 96 dpi, 52 at 192). The
// top bar lies over its top, and after a turn the window is cut to the work area's height, one bar less:
// content lies between the two.
constexpr LayoutCase kLayouts[] = {
    {"slate_240x320", 240, 294, 26, CSlateListView::kTypeId},
    {"slate_320x240", 320, 214, 26, CSlateListView::kTypeId},
    {"slate_480x800", 480, 748, 52, CSlateListView::kTypeId},
    {"slate_800x480", 800, 428, 52, CSlateListView::kTypeId},
    {"slate_240x320_0411", 240, 294, 26, CSlateListView::kTypeId},
    {"slate_480x800_0411", 480, 748, 52, CSlateListView::kTypeId},
    {"quartz_240x320", 240, 294, 26, CQuartzListView::kTypeId},
    {"quartz_320x240", 320, 214, 26, CQuartzListView::kTypeId},
    {"quartz_480x800", 480, 748, 52, CQuartzListView::kTypeId},
    {"quartz_800x480", 800, 428, 52, CQuartzListView::kTypeId},
};

// The layout names of the plug-ins, whether each is the clock and whether it has the ordinary pages.
struct PluginCase {
  const char16_t* name;
  bool clock;
  bool ordinary;
};
constexpr PluginCase kPlugins[] = {{u"Clock", true, false},
                                   {u"Settings", false, true},
                                   {u"OperatorServices", false, true},
                                   {u"WelcomeCenter", false, true},
                                   {u"Music", false, false}};

constexpr const char16_t* kPageElements[] = {u"Text 1", u"Image 1", u"TextPanel.Text 1", u"TextPanel.Text 2",
                                             u"PageCounter"};
constexpr const char16_t* kQuartzMessageLines[] = {u"TextPanel.Text 4", u"TextPanel.Text 5", u"TextPanel.Text 6"};
constexpr const char16_t* kClockElements[] = {u"Time",         u"AMPM", u"Date", u"Day of Week",
                                              u"Network Name", u"WiFi", u"Alarm"};
constexpr const char16_t* kIndicators[] = {u"NPI.Left", u"NPI.Right", u"MPI.Left", u"MPI.Right"};

std::string Narrow(std::u16string_view text) {
  return platform::Utf16ToUtf8(text);
}

class DeviceLayoutTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    LayBuiltSystemFiles("Windows");
  }

  CForm* Load(const LayoutCase& layout) {
    form_ = platform::MakeRef<CForm>();
    hook_.form = form_.Get();
    const std::u16string path = u"\\windows\\" + platform::Utf8ToUtf16(layout.file) + u".cpr";
    EXPECT_GE(form_->Load(canvas_.Get(), path, ReaderFlags::kNone), 0) << layout.file;
    return form_.Get();
  }
};

// Every control has a size and lies inside its parent; `path` names it in failures.
void ExpectInsideParents(const CControl& control, const std::string& path) {
  for (std::uint32_t index = 0; index < control.GetChildCount(); ++index) {
    const CControl* child = control.GetChild(index);
    const std::string child_path = path + "." + Narrow(child->GetName());
    EXPECT_GT(child->GetWidth(), 0) << child_path;
    EXPECT_GT(child->GetHeight(), 0) << child_path;
    EXPECT_GE(child->GetX(), 0) << child_path;
    EXPECT_GE(child->GetY(), 0) << child_path;
    EXPECT_LE(child->GetX() + child->GetWidth(), control.GetWidth()) << child_path;
    EXPECT_LE(child->GetY() + child->GetHeight(), control.GetHeight()) << child_path;
    ExpectInsideParents(*child, child_path);
  }
}

// The direct child of that name, or null.
CControl* Child(const CControl* parent, std::u16string_view name) {
  for (std::uint32_t index = 0; parent && index < parent->GetChildCount(); ++index) {
    if (parent->GetChild(index)->GetName() == name) {
      return parent->GetChild(index);
    }
  }
  return nullptr;
}

void ExpectKind(CControl* root, std::u16string_view name, TypeId type, const std::string& where) {
  CControl* found = root ? root->FindDescendant(name) : nullptr;
  ASSERT_NE(found, nullptr) << where << ": no " << Narrow(name);
  EXPECT_TRUE(found->IsKindOf(type)) << where << ": " << Narrow(name);
}

TEST_F(DeviceLayoutTest, EveryLayoutHoldsTheNavigationAndEachPluginsViews) {
  for (const LayoutCase& layout : kLayouts) {
    CForm* form = Load(layout);
    ASSERT_NE(form, nullptr);
    // Without an ID the form is named after its file, which is how the frame finds it again.
    EXPECT_EQ(Narrow(form->GetName()), layout.file);
    EXPECT_EQ(form->GetWidth(), layout.width) << layout.file;
    EXPECT_EQ(form->GetHeight(), layout.height) << layout.file;
    ExpectInsideParents(*form, layout.file);

    CControl* background = form->FindChild(u"Background", u"CImage");
    ASSERT_NE(background, nullptr) << layout.file;
    EXPECT_EQ(background->GetY() + background->GetHeight(), layout.height) << layout.file;
    CControl* list = form->FindChild(u"HomeNav", u"CListView");
    ASSERT_NE(list, nullptr) << layout.file;
    EXPECT_TRUE(list->IsKindOf(layout.list)) << layout.file;
    EXPECT_EQ(list->GetY(), layout.bar) << layout.file;
    EXPECT_EQ(list->GetY() + list->GetHeight(), layout.height - layout.bar) << layout.file;
    ExpectKind(list, u"Focus.Image Default", CImage::kTypeId, layout.file);
    ExpectKind(list, u"Focus.Action Sequence", CControlSequence::kTypeId, layout.file);
    EXPECT_GE(list->FindDescendant(u"Focus.Action Sequence")->GetChildCount(), 2U) << layout.file;
    for (const char16_t* indicator : kIndicators) {
      ExpectKind(form, indicator, CImage::kTypeId, layout.file);
    }

    for (const PluginCase& plugin : kPlugins) {
      const std::u16string expanded_name = std::u16string(plugin.name) + u"Expanded";
      const std::u16string condensed_name = std::u16string(plugin.name) + u"Condensed";
      const std::string where = std::string(layout.file) + " " + Narrow(plugin.name);
      CControl* expanded = Child(form, expanded_name);
      CControl* condensed = Child(form, condensed_name);
      ASSERT_NE(expanded, nullptr) << where;
      ASSERT_NE(condensed, nullptr) << where;
      EXPECT_EQ(expanded->GetVisibility(), 0.0F) << where;
      EXPECT_EQ(condensed->GetVisibility(), 0.0F) << where;
      ASSERT_NE(Child(expanded, u"TransitionPage"), nullptr) << where;
      CControl* page = Child(expanded, u"Page");
      ASSERT_NE(page, nullptr) << where;
      if (plugin.clock) {
        for (const char16_t* element : kClockElements) {
          EXPECT_NE(page->FindDescendant(element), nullptr) << where << ": " << Narrow(element);
        }
      } else {
        for (const char16_t* element : kPageElements) {
          EXPECT_NE(page->FindDescendant(element), nullptr) << where << ": " << Narrow(element);
        }
        // Quartz writes its message pages' texts to lines 4 to 6, so the ordinary pages hold them on every
        // screen, inside the panel (as every element lies inside its parent).
        if (plugin.ordinary && layout.list == CQuartzListView::kTypeId) {
          for (const char16_t* line : kQuartzMessageLines) {
            EXPECT_NE(page->FindDescendant(line), nullptr) << where << ": " << Narrow(line);
          }
        }
      }
      // Slate pages and rows show the plug-in's icon; Quartz is typographic.
      if (layout.list == CSlateListView::kTypeId) {
        EXPECT_NE(page->FindDescendant(u"Icon"), nullptr) << where;
        EXPECT_NE(Child(condensed, u"Page")->FindDescendant(u"Icon"), nullptr) << where;
      }
      CControl* row = Child(condensed, u"Page");
      ASSERT_NE(row, nullptr) << where;
      ExpectKind(row, plugin.clock ? u"Text 2" : u"Text 1", CText::kTypeId, where);
      // Whole rows beside the highlight: below Slate's card, above and below Quartz's middle band.
      const int rows_height = list->GetHeight() - Child(list, u"Focus")->GetHeight();
      const int row_step = condensed->GetHeight() * (layout.list == CQuartzListView::kTypeId ? 2 : 1);
      EXPECT_GT(rows_height, 0) << where;
      EXPECT_EQ(rows_height % row_step, 0) << where;
      if (plugin.clock && layout.list == CQuartzListView::kTypeId) {
        ExpectKind(row, u"AMPM", CText::kTypeId, where);
      }
    }
  }
}

// The sizes of texts are read from the file: the controls do not keep them.
TEST_F(DeviceLayoutTest, EveryTextHasAFontSizeAndEndsInAnEllipsis) {
  const std::regex text_element("<Text [^>]*>");
  for (const LayoutCase& layout : kLayouts) {
    std::ifstream file(system_ / "Windows" / (std::string(layout.file) + ".cpr"));
    std::stringstream content;
    content << file.rdbuf();
    const std::string xml = content.str();
    int texts = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), text_element); it != std::sregex_iterator(); ++it) {
      ++texts;
      EXPECT_NE(it->str().find(" FontSize=\""), std::string::npos) << layout.file << ": " << it->str();
      EXPECT_NE(it->str().find(" Trimming=\"EllipsisCharacter\""), std::string::npos) << layout.file;
    }
    EXPECT_GT(texts, 0) << layout.file;
  }
}

}  // namespace
}  // namespace framework::testing
