/*
 * These tests write a form description as XML, load it through the resource reader, and check the
 * layers built from it. Build turns each child of the form into a layer under root_ and has the
 * description create the subtree. Tests then either query the controls or call Render and read
 * single pixels back with Pixel. The painting tests run several cases against one canvas, so each
 * round removes its Group before the next Build.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/element/layer.h"
#include "framework/core/layout/resource_reader.h"
#include "platform/graphics/control.h"
#include "platform/lattice/lattice.h"
#include "tests/framework/core/element/canvas_fixture.h"

namespace framework::testing {
namespace {

class ControlResourceTest : public CanvasFixture {
 protected:
  // Reads `xml` (a Form) and builds a layer for each of the form's children, with their subtrees.
  void Build(std::string_view xml) {
    // The file goes into the windows folder, while Load gets the bare name; kPrependBaseFolder
    // joins the two.
    Put(system_, "windows/test.cpr", xml);
    // The reader is kept in a member because tests ask for descriptions after Build has returned.
    // A further Build replaces it, so earlier description pointers must not be used past that
    // point.
    reader_ = platform::MakeRef<CResourceReader>();
    ASSERT_EQ(reader_->Load(u"test.cpr", ReaderFlags::kPrependBaseFolder), platform::S_OK);
    ASSERT_NE(reader_->GetForm(), nullptr);
    for (const platform::RefPtr<CResourceControl>& description : reader_->GetForm()->GetChildren()) {
      // The local reference ends with each round. From then on the layer lives through its parent,
      // which InitFromResource was given.
      auto layer = platform::MakeRef<CLayer>();
      ASSERT_EQ(layer->InitFromResource(root_.Get(), description.Get()), platform::S_OK);
      ASSERT_TRUE(platform::Succeeded(description->CreateChildControls(layer.Get(), nullptr)));
    }
  }

  // Needs a successful Build whose form has at least one child, since the first element is
  // dereferenced without a check.
  CResourceControl* FirstDescription() const { return reader_->GetForm()->GetChildren().begin()->Get(); }

  // The pixel at canvas (x, y), as 0xRRGGBB.
  std::uint32_t Pixel(int x, int y) const {
    const platform::ScreenSnapshot screen = platform::ReadScreen();
    // Rows are stored one after another for the whole screen, so the window's offset is added to y
    // first: canvas y 20 is screen row 46. The mask on the result drops the top byte, leaving the
    // three colour channels.
    const auto index =
        static_cast<std::size_t>(y + kWindowTop) * static_cast<std::size_t>(screen.width) + static_cast<std::size_t>(x);
    return screen.pixels.at(index) & 0xFFFFFFU;
  }

  void Render() {
    // The screen is made tall enough for the window plus the strip above it, so every canvas row
    // has pixels to read. Call this before Pixel.
    ASSERT_TRUE(platform::SetScreenSize(kWindowWidth, kWindowTop + kWindowHeight));
    ASSERT_EQ(platform::LatticeUpdateWindow(window_), platform::S_OK);
  }

  platform::RefPtr<CResourceReader> reader_;
};

TEST_F(ControlResourceTest, LayerTakesTheDescriptionsValuesAndHandlers) {
  Build(R"(<Form ID="F">
             <Layer ID="Plain" Left="3" Top="4" ScalingAlgorithm="Fast" Clip="False"
                    OnSelect="Test:Run" OnAction="Nobody:Run"/>
             <Layer ID="Shown" Opacity="1" Visibility="0.5" Width="20" Height="10" Color="00FF00"/>
           </Form>)");
  // The pointers are borrowed from the tree and stay valid while root_ keeps the layers.
  CControl* plain = root_->FindDescendant(u"Plain");
  CControl* shown = root_->FindDescendant(u"Shown");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(plain->IsKindOf(CLayer::kTypeId));
  EXPECT_EQ(plain->GetX(), 3);
  EXPECT_EQ(plain->GetY(), 4);
  // Plain leaves out Width, Opacity and Visibility, so these three checks pin the defaults: 0, 0
  // and 1.
  EXPECT_EQ(plain->GetWidth(), 0);
  EXPECT_EQ(plain->GetOpacity(), 0.0F);
  EXPECT_EQ(plain->GetVisibility(), 1.0F);
  const platform::DWORD flags = platform::kLatticeShown | platform::kLatticeFastScaling | platform::kLatticeNoClip;
  EXPECT_EQ(plain->GetFlags() & flags, flags);
  EXPECT_EQ(plain->OnSelect().Count(), 1U);
  // No provider is called Nobody. The event stays without a subscriber, yet Build succeeded, so an
  // unknown handler name does not fail the load.
  EXPECT_TRUE(plain->OnAction().IsEmpty());
  EXPECT_EQ(shown->GetOpacity(), 1.0F);
  EXPECT_EQ(shown->GetVisibility(), 0.5F);
  EXPECT_EQ(shown->GetWidth(), 20);
  EXPECT_EQ(shown->GetColor(), 0x00FF00U);
  EXPECT_EQ(shown->GetFlags() & platform::kLatticeNoClip, 0U);

  // The names were bound once and forgotten.
  ASSERT_EQ(plain->BindNamedEvents(FirstDescription()), platform::S_OK);
  EXPECT_EQ(plain->OnSelect().Count(), 1U);
  // A tap reaches the bound handler with the control and the gesture.
  ASSERT_EQ(plain->SetSize(20, 20), platform::S_OK);
  // Plain starts at (3, 4) and was just sized to 20 by 20, so canvas (10, 10) lies inside it. With
  // its default width of 0 the tap would miss.
  Gesture(platform::GID_SELECT, 10, kWindowTop + 10);
  EXPECT_EQ(handler_->invocations, 1);
  EXPECT_EQ(handler_->last_sender, plain);
  EXPECT_TRUE(handler_->last_args_were_gesture);
}

TEST_F(ControlResourceTest, LayerRefusesOtherDescriptionsAndMissingArguments) {
  Build(R"(<Form ID="F"><Layer ID="L"/></Form>)");
  auto layer = platform::MakeRef<CLayer>();
  // A Form description is refused although it comes from the same reader: only a description of
  // the fitting kind may initialise a layer.
  EXPECT_EQ(layer->InitFromResource(root_.Get(), reader_->GetForm()), platform::E_INVALIDARG);
  EXPECT_EQ(layer->InitFromResource(nullptr, FirstDescription()), platform::E_INVALIDARG);
  EXPECT_EQ(layer->InitFromResource(root_.Get(), nullptr), platform::E_INVALIDARG);
}

TEST_F(ControlResourceTest, LayersPaintInDocumentOrderAndVisibilityDims) {
  struct Case {
    const char* visibility;
    std::uint32_t red;
  };
  // Half of 0xFF is 127.5, which may round either way, so the red channel is compared with 0x80
  // within a tolerance of 1.
  const Case cases[] = {{"1", 0xFF0000}, {"0.5", 0x800000}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.visibility);
    Build(std::string(R"(<Form ID="F"><Layer ID="Group" Width="240" Height="320" Visibility=")") + test.visibility +
          R"(">
             <Layer ID="Red" Left="10" Top="10" Width="60" Height="60" Opacity="1" Color="FF0000"/>
             <Layer ID="Blue" Left="40" Top="40" Width="60" Height="60" Opacity="1" Color="0000FF"/>
           </Layer></Form>)");
    Render();
    // Red covers 10 to 70 on both axes and Blue 40 to 100, so (20, 20) is red alone and (50, 50)
    // lies in both.
    const std::uint32_t red = Pixel(20, 20);
    EXPECT_NEAR(static_cast<int>(red >> 16), static_cast<int>(test.red >> 16), 1);
    EXPECT_EQ(red & 0xFFFFU, 0U);
    // Blue lies in front: the overlap is blue, with red showing through only when dimmed.
    const std::uint32_t overlap = Pixel(50, 50);
    // The bound accepts 0x7F, the lower rounding of half of 0xFF, so the check holds for the
    // dimmed and the full case.
    EXPECT_GT(overlap & 0xFFU, 0x7EU);
    EXPECT_LT(overlap >> 16, overlap & 0xFFU);
    EXPECT_EQ(overlap & 0xFF00U, 0U);
    if (test.red == 0xFF0000) {
      EXPECT_EQ(overlap, 0x0000FFU);
    }
    // This point is inside Group but outside both children. Group sets no Opacity, so it paints
    // nothing of its own.
    EXPECT_EQ(Pixel(150, 150), 0U);
    // Without this the next round would add a second Group to the same root, and both would be
    // painted.
    root_->RemoveChild(root_->FindDescendant(u"Group"));
  }
}

TEST_F(ControlResourceTest, ChildrenPastTheEdgeAreCutUnlessClipIsOff) {
  struct Case {
    const char* clip;
    std::uint32_t outside;
  };
  // Past reaches from x 80 to 120 while Group ends at 100. The pixel at 90 is green in both cases;
  // the one at 110 is green only when Clip is False.
  const Case cases[] = {{"True", 0x000000}, {"False", 0x00FF00}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.clip);
    Build(std::string(R"(<Form ID="F"><Layer ID="Group" Width="100" Height="100" Clip=")") + test.clip + R"(">
             <Layer ID="Past" Left="80" Top="10" Width="40" Height="10" Opacity="1" Color="00FF00"/>
           </Layer></Form>)");
    Render();
    EXPECT_EQ(Pixel(90, 15), 0x00FF00U);
    EXPECT_EQ(Pixel(110, 15), test.outside);
    root_->RemoveChild(root_->FindDescendant(u"Group"));
  }
}

}  // namespace
}  // namespace framework::testing
