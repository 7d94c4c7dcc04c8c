#include "home/plugins/views/expanded_view.h"

#include <string>

#include <gtest/gtest.h>

#include "framework/core/host/text.h"
#include "home/plugins/plugin_model.h"
#include "include/home/errors.h"
#include "platform/clock/control.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/home/plugins/test_frame.h"

namespace home {
namespace {

using platform::RefPtr;
using platform::S_OK;

// The frame's list with its focus highlight, and the view's subtree beside it, as a layout holds them.
constexpr char kForm[] =
    "<Form>"
    "<Layer ID=\"HomeNav\" Width=\"240\" Height=\"300\"><Layer ID=\"Focus\" Width=\"240\" Height=\"100\"/></Layer>"
    "<Layer ID=\"TestExpanded\" Width=\"240\" Height=\"100\">"
    "<Layer ID=\"Page\" Width=\"240\" Height=\"100\">"
    "<Text ID=\"Text 1\" FontSize=\"9\" Width=\"200\" Height=\"20\"/>"
    "</Layer></Layer>"
    "</Form>";

constexpr std::size_t kTitleChars = 80;

// A model whose page list the test fills, as a derived model does.
class PageListModel final : public CPluginModel {
 public:
  PageListModel() : CPluginModel(nullptr) {}
  using CPluginModel::InsertPage;
  using CPluginModel::RemovePage;
  using CPluginModel::ReplacePage;
};

RefPtr<CPage> NewPage(std::u16string_view title) {
  RefPtr<CPage> page = platform::MakeRef<CPage>();
  EXPECT_EQ(page->Initialize(), S_OK);
  EXPECT_EQ(SetPageString(page.Get(), title, PropertyId::kTitle, kTitleChars), S_OK);
  return page;
}

class ExpandedViewTest : public framework::testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_GE(LoadForm("expanded.cpr", kForm), 0);
    frame_->form = form_.Get();
    ASSERT_EQ(model_->Initialize(nullptr, nullptr), S_OK);
    for (const char16_t* title : {u"A", u"B", u"C"}) {
      ASSERT_EQ(model_->InsertPage(0, PositionMode::kFromEnd, NewPage(title).Get(), false), S_OK);
    }
    ASSERT_EQ(view_->Initialize(nullptr, nullptr, frame_.Get(), nullptr, &settings_, u"TestExpanded"), S_OK);
  }

  void TearDown() override {
    view_.Reset();
    model_->Uninitialize();
    HostTest::TearDown();
  }

  framework::CControl* Root() { return form_->FindDescendant(u"TestExpanded"); }

  // The title a page element of the subtree shows: "Page" or its clone "TransitionPage".
  std::u16string Title(std::u16string_view page) {
    framework::CControl* element = Root()->FindDescendant(page);
    auto* text = element ? static_cast<framework::CText*>(element->FindDescendant(u"Text 1")) : nullptr;
    framework::CInlineString value;
    EXPECT_NE(text, nullptr);
    if (text) {
      EXPECT_EQ(text->GetText(&value), S_OK);
    }
    return std::u16string(value.View());
  }

  float Visibility(std::u16string_view page) { return Root()->FindDescendant(page)->GetVisibility(); }

  // One step of a finger drag, as the plug-in makes it.
  platform::HRESULT Drag(int delta) {
    RETURN_IF_FAILED(view_->Scroll(delta));
    return view_->ShowPage(model_.Get(), ViewTransition::kFollowDrag, ViewKind::kExpanded);
  }

  RefPtr<testing::TestFrame> frame_ = platform::MakeRef<testing::TestFrame>();
  RefPtr<PageListModel> model_ = platform::MakeRef<PageListModel>();
  PluginViewSettings settings_ = ExpandedViewDefaults(0);
  RefPtr<CExpandedView> view_ = CExpandedView::Create();
};

TEST_F(ExpandedViewTest, ADragFetchesTheWrappedNeighbourOnceAndFollowsTheFinger) {
  ASSERT_EQ(model_->SetCurrentPage(2, PositionMode::kAbsolute), S_OK);
  ASSERT_EQ(view_->ShowPage(model_.Get(), ViewTransition::kShow, ViewKind::kExpanded), S_OK);
  EXPECT_EQ(Title(u"Page"), u"C");

  // Leftwards from the last page the neighbour is the first; it waits a page width to the right.
  ASSERT_EQ(Drag(-30), S_OK);
  EXPECT_EQ(Title(u"TransitionPage"), u"A");
  int offset = 0;
  ASSERT_EQ(view_->GetScrollOffset(&offset), S_OK);
  EXPECT_EQ(offset, 240 - 30);

  // Further steps the same way show the page already fetched, even when the model has changed since.
  ASSERT_EQ(model_->ReplacePage(0, PositionMode::kAbsolute, NewPage(u"Z").Get()), S_OK);
  ASSERT_EQ(Drag(-30), S_OK);
  EXPECT_EQ(Title(u"TransitionPage"), u"A");
  ASSERT_EQ(view_->GetScrollOffset(&offset), S_OK);
  EXPECT_EQ(offset, 240 - 60);

  // Back past the resting place: the neighbour jumps to the left and is the previous page.
  ASSERT_EQ(Drag(70), S_OK);
  ASSERT_EQ(view_->GetScrollOffset(&offset), S_OK);
  EXPECT_EQ(offset, 10 - 240);
  EXPECT_EQ(Title(u"TransitionPage"), u"B");
  EXPECT_EQ(view_->Scroll(0), S_OK);

  // Releasing rests both pages and forgets the neighbour.
  ASSERT_EQ(view_->EndScroll(), S_OK);
  ASSERT_EQ(view_->GetScrollOffset(&offset), S_OK);
  EXPECT_EQ(offset, 0);
  ASSERT_EQ(Drag(-30), S_OK);
  EXPECT_EQ(Title(u"TransitionPage"), u"Z");
}

TEST_F(ExpandedViewTest, TheDirectionTurnsOnlyPastHalfAPage) {
  struct Case {
    int offset;
    ScrollDirection direction;
  };
  for (const Case& c :
       {Case{-121, ScrollDirection::kNext}, Case{121, ScrollDirection::kPrevious}, Case{-120, ScrollDirection::kNone},
        Case{120, ScrollDirection::kNone}, Case{0, ScrollDirection::kNone}}) {
    ASSERT_EQ(view_->Scroll(c.offset), S_OK);
    ScrollDirection direction = ScrollDirection::kNone;
    ASSERT_EQ(view_->GetScrollDirection(&direction), S_OK);
    EXPECT_EQ(direction, c.direction) << c.offset;
    ASSERT_EQ(view_->EndScroll(), S_OK);
  }
  EXPECT_EQ(view_->GetScrollDirection(nullptr), platform::E_INVALIDARG);
  EXPECT_EQ(view_->GetScrollOffset(nullptr), platform::E_INVALIDARG);
}

TEST_F(ExpandedViewTest, AShowRefreshesThePageInPlaceAndAFailedFetchChangesNothing) {
  ASSERT_EQ(view_->ShowPage(model_.Get(), ViewTransition::kShow, ViewKind::kExpanded), S_OK);
  ASSERT_EQ(model_->ReplacePage(0, PositionMode::kAbsolute, NewPage(u"A2").Get()), S_OK);
  ASSERT_EQ(view_->ShowPage(model_.Get(), ViewTransition::kShow, ViewKind::kExpanded), S_OK);
  EXPECT_EQ(Title(u"Page"), u"A2");
  EXPECT_EQ(Visibility(u"Page"), 1.0F);
  EXPECT_EQ(Visibility(u"TransitionPage"), 0.0F);
  EXPECT_FALSE(view_->IsAnimating());

  // Without a page to show the page on screen stays, and stays the current one.
  for (int page = 0; page < 3; ++page) {
    ASSERT_EQ(model_->RemovePage(0, PositionMode::kAbsolute), S_OK);
  }
  EXPECT_EQ(view_->ShowPage(model_.Get(), ViewTransition::kShow, ViewKind::kExpanded), E_NO_PAGES);
  EXPECT_EQ(Visibility(u"Page"), 1.0F);
  ASSERT_EQ(model_->InsertPage(0, PositionMode::kFromEnd, NewPage(u"D").Get(), false), S_OK);
  ASSERT_EQ(view_->ShowPage(model_.Get(), ViewTransition::kShow, ViewKind::kExpanded), S_OK);
  EXPECT_EQ(Title(u"Page"), u"D");
  EXPECT_EQ(Visibility(u"Page"), 1.0F);
  EXPECT_EQ(Visibility(u"TransitionPage"), 0.0F);
}

TEST_F(ExpandedViewTest, TheSubtreeIsFoundAgainWhereverTheNavigationMovedItAfterARotation) {
  const auto transition_pages = [](framework::CControl* root) {
    int count = 0;
    for (std::uint32_t index = 0; index < root->GetChildCount(); ++index) {
      const char16_t* name = root->GetChild(index)->GetName();
      count += name && std::u16string_view(name) == u"TransitionPage" ? 1 : 0;
    }
    return count;
  };
  RefPtr<framework::CForm> portrait = form_;
  RefPtr<framework::CControl> portrait_root(Root());
  EXPECT_EQ(transition_pages(portrait_root.Get()), 1);

  // The navigation moves the subtree under its focus highlight; a reload finds it there.
  ASSERT_EQ(portrait_root->SetParent(form_->FindDescendant(u"HomeNav.Focus"), framework::ParentGeometry::kKeep), S_OK);
  ASSERT_EQ(view_->OnPluginEvent(HostEvent::kLayoutChanged, 0), S_OK);
  RefPtr<framework::CControl> root;
  ASSERT_EQ(view_->GetRootElement(&root), S_OK);
  EXPECT_EQ(root, portrait_root);
  EXPECT_EQ(transition_pages(portrait_root.Get()), 1);

  // The turned form's subtree has not been moved yet.
  ASSERT_GE(LoadForm("expanded_landscape.cpr", kForm), 0);
  frame_->form = form_.Get();
  ASSERT_EQ(view_->OnPluginEvent(HostEvent::kLayoutChanged, 0), S_OK);
  ASSERT_EQ(view_->GetRootElement(&root), S_OK);
  EXPECT_EQ(root.Get(), form_->FindDescendant(u"TestExpanded"));
  ASSERT_EQ(view_->ShowPage(model_.Get(), ViewTransition::kShow, ViewKind::kExpanded), S_OK);
  EXPECT_EQ(Title(u"Page"), u"A");

  // Back in the first form the subtree is found where it was left, here moved out of the list entirely.
  ASSERT_EQ(portrait_root->SetParent(portrait.Get(), framework::ParentGeometry::kKeep), S_OK);
  frame_->form = portrait.Get();
  ASSERT_EQ(view_->OnPluginEvent(HostEvent::kLayoutChanged, 0), S_OK);
  ASSERT_EQ(view_->GetRootElement(&root), S_OK);
  EXPECT_EQ(root, portrait_root);
  EXPECT_EQ(transition_pages(portrait_root.Get()), 1);

  // Without a subtree there is no root to hand out.
  ASSERT_EQ(view_->UnloadLayout(), S_OK);
  EXPECT_EQ(view_->GetRootElement(&root), platform::E_UNEXPECTED);
  EXPECT_FALSE(root);
}

}  // namespace
}  // namespace home
