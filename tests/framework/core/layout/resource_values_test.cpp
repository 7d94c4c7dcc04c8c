// The values that each element kind takes from its attributes and content.

#include <gtest/gtest.h>

#include "framework/core/layout/resource_control_sequence.h"
#include "framework/core/layout/resource_grid_view.h"
#include "framework/core/layout/resource_image.h"
#include "framework/core/layout/resource_input_controls.h"
#include "framework/core/layout/resource_layer.h"
#include "framework/core/layout/resource_list_view.h"
#include "framework/core/layout/resource_text.h"
#include "platform/lattice/lattice.h"
#include "tests/framework/core/layout/layout_fixture.h"

namespace framework {
namespace {

template <typename T>
const T& Child(const CResourceControl& parent, std::size_t index) {
  auto it = parent.GetChildren().begin();
  std::advance(it, static_cast<std::ptrdiff_t>(index));
  EXPECT_TRUE((*it)->IsKindOf(T::kTypeId));
  return static_cast<const T&>(**it);
}

TEST_F(LayoutTest, CommonAttributesAndEventHandlers) {
  CResourceForm* form = LoadForm(
      "<Form><Layer ID=\"A\" Left=\"10\" Top=\"-20\" Width=\"100\" Color=\"#FF0000\" Clip=\"False\" "
      "ScalingAlgorithm=\"fast\" OnSelect=\"Home:Open\" onhold=\"x:y\"/>"
      "<Layer Visible=\"False\" Visibility=\"0.5\"/><Layer Visible=\"false\" Opacity=\"0.25\"/></Form>");
  ASSERT_NE(form, nullptr);
  const auto& a = Child<CResourceLayer>(*form, 0);
  EXPECT_EQ(a.GetName(), u"A");
  EXPECT_EQ(a.GetPosition().x, 10);
  EXPECT_EQ(a.GetPosition().y, -20);
  EXPECT_TRUE(a.HasSize());
  EXPECT_EQ(a.GetSize().cx, 100);
  EXPECT_EQ(a.GetSize().cy, 0);
  EXPECT_TRUE(a.HasColor());
  EXPECT_EQ(a.GetColor(), 0xFF0000U);
  EXPECT_FALSE(a.GetClip());
  EXPECT_TRUE(a.IsFastScaling());
  EXPECT_FALSE(a.HasOpacity());
  EXPECT_FLOAT_EQ(a.GetVisibility(), 1.0F);
  CInlineString handler;
  EXPECT_EQ(a.GetEventHandler(HashString(u"OnSelect"), &handler), platform::S_OK);
  EXPECT_EQ(handler.View(), u"Home:Open");
  EXPECT_EQ(a.GetEventHandler(HashString(u"OnHold"), &handler), platform::S_OK);
  EXPECT_TRUE(handler.IsEmpty());
  EXPECT_EQ(a.GetEventHandler(HashString(u"OnTextChanged"), &handler), platform::E_INVALIDARG);

  const auto& half = Child<CResourceLayer>(*form, 1);
  EXPECT_FLOAT_EQ(half.GetVisibility(), 0.5F);
  EXPECT_TRUE(half.GetName().empty());
  EXPECT_EQ(half.GetNameHash(), 0U);
  const auto& hidden = Child<CResourceLayer>(*form, 2);
  EXPECT_FLOAT_EQ(hidden.GetVisibility(), 0.0F);
  EXPECT_TRUE(hidden.HasOpacity());
  EXPECT_FLOAT_EQ(hidden.GetOpacity(), 0.25F);
}

TEST_F(LayoutTest, FormWindowPropertiesAndSoftKeys) {
  CResourceForm* form = LoadForm(
      "<Form WindowName=\"Home\" NoCommandBar=\"False\" idSK1=\"32767\" idSK2=\"7\" WsVisible=\"True\" "
      "WsExAboveStartup=\"False\" OnSK1=\"p:one\" OnSK2Item16=\"p:last\" OnSK2Item3=\"\"/>");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->HasWindowName());
  EXPECT_EQ(form->GetWindowName(), u"Home");
  EXPECT_TRUE(form->HasNoCommandBar());
  EXPECT_FALSE(form->GetNoCommandBar());
  EXPECT_FALSE(form->HasSetForeground());
  EXPECT_TRUE(form->GetSetForeground());
  EXPECT_FALSE(form->HasIdSK1());  // out of the short range: absent
  EXPECT_TRUE(form->HasIdSK2());
  EXPECT_EQ(form->GetIdSK2(), 7);
  EXPECT_TRUE(form->HasStyle());
  EXPECT_EQ(form->GetStyle(), 0x10000000U);
  EXPECT_TRUE(form->HasExStyle());
  EXPECT_EQ(form->GetExStyle(), 0U);
  CInlineString handler;
  EXPECT_EQ(form->GetSK1Handler(&handler), platform::S_OK);
  EXPECT_EQ(handler.View(), u"p:one");
  EXPECT_EQ(form->GetSK2ItemHandler(15, &handler), platform::S_OK);
  EXPECT_EQ(handler.View(), u"p:last");
  EXPECT_EQ(form->GetSK2ItemHandler(2, &handler), platform::S_OK);
  EXPECT_TRUE(handler.IsEmpty());
  EXPECT_EQ(form->GetSK2ItemHandler(16, &handler), platform::E_INVALIDARG);
}

TEST_F(LayoutTest, TextFormatFontStagesAndContent) {
  CResourceForm* form = LoadForm(
      "<Form>"
      "<Text Text=\"attr\" ForeColor=\"00FF00\" Trimming=\"ellipsischaracter\" HorizontalAlignment=\"Center\" "
      "VerticalAlignment=\"Bottom\" FontStyle=\" Bold  shiny Italic\" FontDecoration=\"Underline\" "
      "FontSize=\"9\" FontQuality=\"ClearType\" InnerTextType=\"Resource\">content</Text>"
      "<Text Text=\"\" Wrap=\"True\">first<!-- cut -->second</Text>"
      "<Text><TextStage TextOffsetType=\"textoffsetoutline\" Alpha=\"0.5\" Color=\"#102030\">staged</TextStage>"
      "<TextStage Alpha=\"2.0\"/><Layer/></Text></Form>");
  ASSERT_NE(form, nullptr);
  const auto& styled = Child<CResourceText>(*form, 0);
  EXPECT_EQ(styled.GetText(), u"attr");
  EXPECT_EQ(styled.GetForeColor(), 0x00FF00U);
  EXPECT_EQ(styled.GetTextFormat(), platform::kLatticeTextSingleLine | platform::kLatticeTextEllipsis |
                                        platform::kLatticeTextCenter | platform::kLatticeTextBottom);
  EXPECT_EQ(styled.GetFontStyle(), kFontStyleBold | kFontStyleItalic | kFontStyleUnderline);
  EXPECT_FLOAT_EQ(styled.GetFontSize(), 9.0F);
  EXPECT_EQ(styled.GetFontQuality(), FontQuality::kClearType);
  EXPECT_EQ(styled.GetInnerTextType(), InnerTextType::kResource);

  const auto& split = Child<CResourceText>(*form, 1);
  EXPECT_EQ(split.GetText(), u"first");
  EXPECT_EQ(split.GetTextFormat(), 0U);
  EXPECT_EQ(split.GetForeColor(), kDefaultTextColor);

  const auto& staged = Child<CResourceText>(*form, 2);
  EXPECT_EQ(staged.GetText(), u"staged");
  ASSERT_EQ(staged.GetTextStages().Size(), 2U);
  EXPECT_EQ(staged.GetTextStages()[0].type, TextOffsetType::kOutline);
  EXPECT_EQ(staged.GetTextStages()[0].alpha, 127);
  EXPECT_EQ(staged.GetTextStages()[0].color, 0x102030U);
  EXPECT_EQ(staged.GetTextStages()[1].alpha, 254);
  EXPECT_EQ(staged.GetTextStages()[1].color, 0xFFFFFFU);
  ASSERT_EQ(staged.GetChildren().Size(), 1U);
  EXPECT_TRUE(staged.GetChildren().Front()->IsKindOf(CResourceLayer::kTypeId));
}

TEST_F(LayoutTest, ImageSourcesGetTheBaseFolderOnlyWhenTheyAreRelativeFiles) {
  CResourceForm* form = LoadForm(
      "<Form><Image Source=\"art/a.png\" ScaleStyle=\"cover\" Async=\"True\"/>"
      "<Image Source=\"\\data\\b.png\" SourceType=\"Resource\" ScaleStyle=\"Stretch\"/>"
      "<Image Source=\"PrismPlus::WallpaperBitmap,overlay.png\"/>"
      "<Image Source=\"HKLM,Software\\Pics,Wall\" SourceType=\"RegistryFile\" ScaleStyle=\"fit\"/>"
      "<DrmImage Source=\"c.png\"/></Form>");
  ASSERT_NE(form, nullptr);
  const auto& relative = Child<CResourceImage>(*form, 0);
  EXPECT_EQ(relative.GetSource(), u"\\windows\\art/a.png");
  EXPECT_EQ(relative.GetScaleStyle(), ImageScaleStyle::kCover);
  EXPECT_TRUE(relative.GetAsync());
  EXPECT_EQ(relative.GetSourceType(), ImageSourceType::kFile);
  const auto& absolute = Child<CResourceImage>(*form, 1);
  EXPECT_EQ(absolute.GetSource(), u"\\data\\b.png");
  EXPECT_EQ(absolute.GetSourceType(), ImageSourceType::kResource);
  EXPECT_EQ(absolute.GetScaleStyle(), ImageScaleStyle::kControl);
  EXPECT_EQ(Child<CResourceImage>(*form, 2).GetSource(), u"PrismPlus::WallpaperBitmap,overlay.png");
  const auto& registry = Child<CResourceImage>(*form, 3);
  EXPECT_EQ(registry.GetSource(), u"HKLM,Software\\Pics,Wall");
  EXPECT_EQ(registry.GetScaleStyle(), ImageScaleStyle::kFit);
  EXPECT_EQ(Child<CResourceDrmImage>(*form, 4).GetSource(), u"\\windows\\c.png");
}

TEST_F(LayoutTest, KindsAnswerForTheirBases) {
  CResourceForm* form = LoadForm(
      "<Form><DrmImage/><QuartzListView Columns=\"1\" Rows=\"1\" ItemWidth=\"1\" ItemHeight=\"1\"/>"
      "<ActiveIcon/><GridView Rows=\"4\" Scrollable=\"True\" HexagonGrid=\"False\"/>"
      "<ControlSequence LoopCount=\"-1\"/><Slider Width=\"1\" Height=\"2\"/>"
      "<MultiStateButton Width=\"1\" Height=\"1\" Char=\"xy\" InitialState=\"2\"/></Form>");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Child<CResourceImage>(*form, 0).IsKindOf(CResourceDrmImage::kTypeId));
  const auto& quartz = Child<CResourceSlateListView>(*form, 1);
  EXPECT_TRUE(quartz.IsKindOf(CResourceListView::kTypeId));
  EXPECT_TRUE(quartz.IsKindOf(CResourceWithEvents::kTypeId));
  EXPECT_FALSE(quartz.IsKindOf(CResourceFocusListView::kTypeId));
  EXPECT_TRUE(Child<CResourceLayer>(*form, 2).IsKindOf(CResourceActiveIcon::kTypeId));
  const auto& grid = Child<CResourceGridView>(*form, 3);
  EXPECT_EQ(grid.GetColumns(), kGridCountUnset);
  EXPECT_EQ(grid.GetRows(), 4);
  EXPECT_EQ(grid.GetFlags(), kGridScrollable);
  EXPECT_TRUE(Child<CResourceControlSequence>(*form, 4).GetLoop());
  EXPECT_EQ(Child<CResourceSlider>(*form, 5).GetOrientation(), u"Left");
  const auto& button = Child<CResourceMultiStateButton>(*form, 6);
  EXPECT_FALSE(button.IsKindOf(CResourceButton::kTypeId));
  EXPECT_EQ(button.GetChar(), u'x');
  EXPECT_EQ(button.GetInitialState(), 2);
  CInlineString handler;
  EXPECT_EQ(button.GetEventHandler(HashString(u"OnButtonUp"), &handler), platform::S_OK);
}

}  // namespace
}  // namespace framework
