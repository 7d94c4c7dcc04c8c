/*
 * Drives the Lumen expanded view on a simulated clock and reads the result back from what the view
 * saves to the registry: titles, text visibility and the state of the two arrows. Each test calls
 * Start with its page titles, shows pages through the fixture's ShowPage and moves time with
 * Advance. The cases cover slides and the step held during one, the hold and fade of photo texts,
 * layout changes that lose the geometry or the content, and the views the style offers.
 */
#include "home/plugins/views/lumen_expanded_view.h"

#include <gtest/gtest.h>

#include "home/host/util/settings_keys.h"
#include "home/plugins/view_factory.h"
#include "home/plugins/views/lumen_page_view.h"
#include "include/home/errors.h"
#include "platform/registry/registry_helpers.h"
#include "tests/home/plugins/views/lumen_view_fixture.h"

namespace home::testing {
namespace {

using platform::RefPtr;
using platform::S_OK;

// The times the tests step over: a slide, then for photo transitions the wait with the texts in
// full, then their fade. The tests add 10 or 20 ms to land just past an end.
constexpr platform::DWORD kSlideMs = 500;
constexpr platform::DWORD kHoldMs = 1000;
constexpr platform::DWORD kTextFadeMs = 250;
// What a snapshot says of a side that shows nothing.
constexpr platform::DWORD kHiddenSide = 3;

class LumenExpandedViewTest : public LumenViewTest {
 protected:
  RefPtr<CLumenExpandedView> view_ = CLumenExpandedView::Create();
};

// An arrow shows only where there is a page on that side: the first of three pages has no left
// one, the last no right one, and the middle page has both.
TEST_F(LumenExpandedViewTest, ThreePagesShowTheirArrowsAndCountersAndASecondStepWaitsForTheSlide) {
  Start(view_.Get(), {u"Sounds", u"Display", u"Network"});
  constexpr struct {
    int page;
    platform::DWORD left;
    platform::DWORD right;
  } kCases[] = {{0, kHiddenSide, 1}, {1, 1, 1}, {2, 1, kHiddenSide}};
  for (const auto& test : kCases) {
    ASSERT_EQ(ShowPage(test.page, ViewTransition::kShow), S_OK);
    EXPECT_EQ(Saved(u"NPILeft"), test.left) << test.page;
    EXPECT_EQ(Saved(u"NPIRight"), test.right) << test.page;
  }
  ASSERT_EQ(ShowPage(1, ViewTransition::kShow), S_OK);
  EXPECT_EQ(SavedText(u"Title"), u"Display 2/3");
  EXPECT_EQ(Saved(u"TextPanelVisible"), 1U);

  // Right twice within one slide: the second page waits and comes when the first slide ends.
  ASSERT_EQ(ShowPage(1, ViewTransition::kShow), S_OK);
  ASSERT_EQ(ShowPage(2, ViewTransition::kNext), S_OK);
  Advance(100);
  EXPECT_TRUE(view_->IsAnimating());
  // ShowPage moves the model's current page before it asks the view, so both calls change the
  // model although the view answers S_FALSE. The model ends on page 2, which is the page the held
  // refresh has to show.
  ASSERT_EQ(ShowPage(0, ViewTransition::kNext), platform::S_FALSE);
  ASSERT_EQ(ShowPage(2, ViewTransition::kNext), platform::S_FALSE);
  EXPECT_TRUE(frame_->refresh_pending);
  // 100 + 500 ms is past the end of the first slide, so the refresh is delivered at the end of
  // this step. A slide begun by that delivery needs the full time of the next Advance.
  Advance(kSlideMs);
  EXPECT_EQ(SavedText(u"Title"), u"Network 3/3");
  Advance(kSlideMs + 20);
  EXPECT_FALSE(view_->IsAnimating());
  EXPECT_EQ(SavedText(u"Title"), u"Network 3/3");
}

TEST_F(LumenExpandedViewTest, ALongTitleMakesRoomForTheCounterUnlessTheCounterIsOff) {
  constexpr std::u16string_view kLong = u"A page title far too long for the line above the page text";
  Start(view_.Get(), {kLong, u"Short"});
  ASSERT_EQ(ShowPage(0, ViewTransition::kShow), S_OK);
  const std::u16string fitted = SavedText(u"Title");
  EXPECT_TRUE(fitted.ends_with(u" 1/2"));
  EXPECT_TRUE(fitted.starts_with(u"A page"));
  EXPECT_LT(fitted.size(), kLong.size());

  // The view was given the address of settings_, so the change must take effect at the next show
  // without another Initialize. With no counter to make room for, the title comes back uncut.
  settings_.hide_page_counter = 1;
  ASSERT_EQ(ShowPage(0, ViewTransition::kShow), S_OK);
  EXPECT_EQ(SavedText(u"Title"), kLong);
}

TEST_F(LumenExpandedViewTest, APhotoStepHoldsTheTextsThenFadesThemAndTheArrows) {
  Start(view_.Get(), {u"One", u"Two", u"Three"});
  ASSERT_EQ(ShowPage(0, ViewTransition::kShow), S_OK);
  ASSERT_EQ(ShowPage(1, ViewTransition::kPhotoNext), S_OK);
  // At 510 ms the slide is over and the hold has begun, so the title and the arrow must still be
  // there. The next step adds 1260 ms, which passes the 1000 ms hold and the 250 ms fade.
  Advance(kSlideMs + 10);
  EXPECT_EQ(Saved(u"NPILeft"), 1U);
  EXPECT_EQ(Saved(u"TitleVisible"), 1U);
  Advance(kHoldMs + kTextFadeMs + 10);
  EXPECT_FALSE(view_->IsAnimating());
  EXPECT_EQ(Saved(u"NPILeft"), kHiddenSide);
  EXPECT_EQ(Saved(u"NPIRight"), kHiddenSide);
}

TEST_F(LumenExpandedViewTest, HidingStopsTheHoldTimerAndWithoutAClockNothingFades) {
  Start(view_.Get(), {u"One", u"Two"});
  ASSERT_EQ(ShowPage(0, ViewTransition::kPhotoShow), S_OK);
  // Kept so that the test can take the content's element out of the tree further down, as a frame
  // would.
  platform::RefPtr<framework::CControl> content;
  ASSERT_EQ(view_->GetContent(&content), S_OK);

  // Hidden while the texts wait: nothing may fade them later.
  ASSERT_EQ(view_->OnPluginEvent(HostEvent::kDeactivated, 0), S_OK);
  // A hold timer still running would have started the fade 10 ms ago, and with 240 ms of it left
  // IsAnimating would answer true.
  Advance(kHoldMs + 10);
  EXPECT_FALSE(view_->IsAnimating());

  // A hold timer that fires after the frame took the content away has no clock to fade by.
  ASSERT_EQ(ShowPage(1, ViewTransition::kPhotoShow), S_OK);
  ASSERT_EQ(content->Element()->SetParent(nullptr), S_OK);
  Advance(kHoldMs + 10);
  EXPECT_FALSE(view_->IsAnimating());
  // Page 1 of two has a left arrow; it stays at full strength because the fade could not start.
  EXPECT_EQ(Saved(u"NPILeft"), 1U);
}

TEST_F(LumenExpandedViewTest, WithoutIndicatorGeometryNothingStartsAndALostPairIsSkipped) {
  // With no screen entry the test frame answers E_FAIL for the screen size section, and Initialize
  // must pass that failure on.
  frame_->screen = nullptr;
  RefPtr<CLumenExpandedView> orphan = CLumenExpandedView::Create();
  EXPECT_EQ(orphan->Initialize(sink_.Get(), events_.Get(), frame_.Get(), form_.Get(), &settings_, u""),
            platform::E_FAIL);

  frame_->screen = FindLumenScreenEntry(240, 320);
  Start(view_.Get(), {u"One", u"Two"});
  ASSERT_EQ(ShowPage(0, ViewTransition::kShow), S_OK);
  ASSERT_NE(view_->Indicators(), nullptr);
  // A rotation to a screen without the geometry: the pair goes and the page views forget it.
  frame_->screen = nullptr;
  EXPECT_EQ(view_->OnPluginEvent(HostEvent::kLayoutChanged, reinterpret_cast<HostEventArg>(form_.Get())),
            platform::E_FAIL);
  EXPECT_EQ(view_->Indicators(), nullptr);
  // The view stays usable after the failed layout change: a plain show and a whole slide must both
  // work while Indicators() is null.
  EXPECT_EQ(ShowPage(1, ViewTransition::kShow), S_OK);
  EXPECT_EQ(ShowPage(0, ViewTransition::kNext), S_OK);
  Advance(kSlideMs + 10);
  EXPECT_EQ(SavedText(u"Title"), u"One 1/2");
}

TEST_F(LumenExpandedViewTest, ARotationLetsGoOfTheContentTheFrameHungOnItsStage) {
  Start(view_.Get(), {u"One"});
  RefPtr<framework::CControl> old;
  ASSERT_EQ(view_->GetContent(&old), S_OK);
  RefPtr<platform::ILatticeElement> stage;
  ASSERT_EQ(platform::LatticeCreateElement(stage.Put()), S_OK);
  ASSERT_EQ(stage->SetParent(form_->Element()), S_OK);
  ASSERT_EQ(old->Element()->SetParent(stage.Get()), S_OK);

  ASSERT_EQ(view_->OnPluginEvent(HostEvent::kLayoutChanged, reinterpret_cast<HostEventArg>(form_.Get())), S_OK);
  // The one reference left is the test's own, so neither the view nor the stage still holds the
  // old content.
  EXPECT_EQ(old->GetRefCount(), 1U);
  EXPECT_EQ(stage->GetChildCount(), 0U);
  RefPtr<framework::CControl> fresh;
  ASSERT_EQ(view_->GetContent(&fresh), S_OK);
  EXPECT_NE(fresh.Get(), old.Get());
}

TEST_F(LumenExpandedViewTest, TheStyleHasItsOwnViewsAndNoneForTheCallPlugins) {
  // The odd case of the style name checks that it is matched ignoring case here too.
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, u"DisplayStyle", u"lUMEN"), S_OK);
  constexpr struct {
    const char16_t* class_id;
    platform::HRESULT expanded;
  } kCases[] = {
      {u"{4F612B1A-E470-4B31-9386-AC396AEDAAF9}", S_OK},       // photos
      {u"{1DE8DD6B-D74D-4D2E-A8C3-72439F2B8402}", S_OK},       // settings
      {u"{EBB3B89E-B3E5-46E2-BFAF-F55FBCA98BA1}", E_NO_VIEW},  // phone
      {u"{3255042D-AE66-4CF7-AD1D-718C3004DBE9}", E_NO_VIEW},  // test
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    RefPtr<IPluginView> view;
    EXPECT_EQ(CreateExpandedView(kCases[i].class_id, &view), kCases[i].expanded) << i;
    RefPtr<IPluginView> condensed;
    // None of the four plug-ins has a condensed view in this style, not even those with an
    // expanded one.
    EXPECT_EQ(CreateCondensedView(kCases[i].class_id, &condensed), E_NO_VIEW) << i;
  }
  RefPtr<IPluginView> photos;
  ASSERT_EQ(CreateExpandedView(u"{4F612B1A-E470-4B31-9386-AC396AEDAAF9}", &photos), S_OK);
  PluginViewSettings transitions;
  EXPECT_EQ(photos->GetTransitionSettings(&transitions), S_OK);
  // The photo view must bring its own transitions, since the photo kinds are the ones that hold
  // and fade the texts.
  EXPECT_EQ(transitions.previous_transition, ViewTransition::kPhotoPrevious);
}

}  // namespace
}  // namespace home::testing
