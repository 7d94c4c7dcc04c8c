/*
 * Binds page views to small forms written as strings and checks what reaches their elements. The
 * two page tests share a page object that the fixture fills with a title and one text line; each
 * hands its view a root, then the data, and looks at the elements by name. The clock test leaves
 * that object aside and takes its input from the registry's time format and a fixed wall clock.
 */
#include "home/plugins/views/page_view.h"

#include <string>

#include <gtest/gtest.h>

#include "framework/core/host/text.h"
#include "home/plugins/clock/text_clock_view.h"
#include "home/plugins/page.h"
#include "include/home/errors.h"
#include "platform/base/system_time.h"
#include "platform/clock/control.h"
#include "platform/registry/registry_helpers.h"
#include "tests/framework/core/host/host_fixture.h"

namespace home {
namespace {

// "Text 1" occurs twice, directly under the page and again inside "TextPanel", so the inner one
// has to be addressed by its path. The preset texts show whether an element was written, hidden or
// left alone.
constexpr char kPageLayout[] =
    "<Form>"
    "<Layer ID=\"Page\" Width=\"240\" Height=\"100\">"
    "<Text ID=\"Text 1\" FontSize=\"9\" Width=\"200\" Height=\"20\"/>"
    "<Text ID=\"Text 2\" Text=\"first\" FontSize=\"9\" Width=\"200\" Height=\"20\"/>"
    "<Text ID=\"Text 3\" Text=\"second\" FontSize=\"9\" Width=\"200\" Height=\"20\"/>"
    "<Text ID=\"PageCounter\" Text=\"9\" FontSize=\"9\" Width=\"40\" Height=\"20\"/>"
    "<Layer ID=\"TextPanel\" Width=\"240\" Height=\"60\">"
    "<Text ID=\"Text 1\" FontSize=\"9\" Width=\"200\" Height=\"20\"/>"
    "</Layer>"
    "</Layer>"
    "</Form>";

constexpr char kClockLayout[] =
    "<Form>"
    "<Layer ID=\"Page\" Width=\"240\" Height=\"100\">"
    "<Text ID=\"Time\" FontSize=\"20\" Width=\"120\" Height=\"30\"/>"
    "<Text ID=\"AMPM\" FontSize=\"9\" Width=\"40\" Height=\"20\"/>"
    "</Layer>"
    "</Form>";

// The name may be a dotted path such as "TextPanel.Text 1". Asking for the class CText is what
// makes the static_cast valid; a missing element fails the test and gives an empty string.
std::u16string TextOf(framework::CControl* root, std::u16string_view name) {
  auto* text = static_cast<framework::CText*>(root->FindChild(name, u"CText"));
  framework::CInlineString value;
  EXPECT_NE(text, nullptr);
  if (text) {
    EXPECT_EQ(text->GetText(&value), platform::S_OK);
  }
  return std::u16string(value.View());
}

class PageViewTest : public framework::testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    page_ = platform::MakeRef<CPage>();
    ASSERT_EQ(page_->Initialize(), platform::S_OK);
    ASSERT_EQ(SetPageString(page_.Get(), u"Title", PropertyId::kTitle, 80), platform::S_OK);
    ASSERT_EQ(SetPageString(page_.Get(), u"Line one", PropertyId::kText1, 80), platform::S_OK);
  }

  // Searches the current form at each call, so LoadForm must have run first.
  framework::CControl* Page() { return form_->FindDescendant(u"Page"); }

  platform::RefPtr<CPage> page_;
};

TEST_F(PageViewTest, BindsEachPropertyOnceAndLetsGoOfEverythingOnDetach) {
  ASSERT_GE(LoadForm("page.cpr", kPageLayout), 0);
  framework::CControl* root = Page();
  framework::CControl* unbound = root->FindDescendant(u"Text 3");
  // Both counts are taken before the view exists, so a reference it still holds after Detach shows
  // up as a difference.
  const std::uint32_t unbound_references = unbound->GetRefCount();
  const std::uint32_t root_references = root->GetRefCount();

  platform::RefPtr<CPageView> view = CPageView::Create();
  ASSERT_EQ(view->Initialize(nullptr, nullptr, nullptr, nullptr), platform::S_OK);
  ASSERT_EQ(view->SetRoot(root), platform::S_OK);
  ASSERT_EQ(view->SetData(page_.Get(), 0, 0, ViewKind::kExpanded), platform::S_OK);

  EXPECT_EQ(TextOf(root, u"Text 1"), u"Title");
  // The first text line goes to the panel's "Text 1", while the title went to the element of the
  // same ID outside the panel.
  EXPECT_EQ(TextOf(root, u"TextPanel.Text 1"), u"Line one");
  // "Text 2" is the first element without a property: bound and hidden. "Text 3" keeps what it had.
  EXPECT_EQ(root->FindDescendant(u"Text 2")->GetVisibility(), 0.0F);
  EXPECT_EQ(TextOf(root, u"Text 3"), u"second");
  // Unchanged while the view is still bound: it holds no reference to an element it did not bind.
  EXPECT_EQ(unbound->GetRefCount(), unbound_references);
  // No pages: no counter.
  EXPECT_EQ(root->FindDescendant(u"PageCounter")->GetVisibility(), 0.0F);

  // A binding with other exclusions binds again; the same ones keep the map.
  ASSERT_EQ(view->SetData(page_.Get(), 0, 0, ViewKind::kExpanded), platform::S_OK);
  // The data was set twice by now, so a reference taken again by the second call and released once
  // would leave a count too high.
  EXPECT_EQ(view->Detach(), platform::S_OK);
  EXPECT_EQ(unbound->GetRefCount(), unbound_references);
  EXPECT_EQ(root->GetRefCount(), root_references);
}

TEST_F(PageViewTest, ASlideRefusesASecondUntilItEnds) {
  ASSERT_GE(LoadForm("page.cpr", kPageLayout), 0);
  platform::RefPtr<CPageView> view = CPageView::Create();
  ASSERT_EQ(view->Initialize(nullptr, nullptr, nullptr, nullptr), platform::S_OK);
  // Without a root there is nothing to slide, and the call fails before any animation starts.
  EXPECT_EQ(view->AnimateTransition(PageTransition::kInFromLeft), platform::E_POINTER);
  ASSERT_EQ(view->SetRoot(Page()), platform::S_OK);
  ASSERT_EQ(view->SetData(page_.Get(), 0, 1, ViewKind::kExpanded), platform::S_OK);

  // Hiding a page that is not shown does nothing.
  EXPECT_EQ(view->AnimateTransition(PageTransition::kHide), platform::S_OK);
  // Still hidden after binding, so the visibility of 1 further down comes from the slide.
  EXPECT_EQ(Page()->GetVisibility(), 0.0F);

  ASSERT_EQ(view->AnimateTransition(PageTransition::kInFromLeft), platform::S_OK);
  EXPECT_TRUE(view->IsAnimating());
  // The refused call leaves the running slide alone, which goes on to its normal end below.
  EXPECT_EQ(view->AnimateTransition(PageTransition::kInFromRight), E_PAGE_BUSY);
  // Moving the clock by 600 ms takes the slide past its end; no real time has to pass.
  ASSERT_TRUE(platform::AdvanceClock(600));
  EXPECT_FALSE(view->IsAnimating());
  EXPECT_EQ(Page()->GetVisibility(), 1.0F);
  // The panel is back at the x of 0 it has in the layout, with no offset left over from the slide.
  EXPECT_EQ(Page()->FindDescendant(u"TextPanel")->GetX(), 0);

  // Outside Quartz an outgoing slide only hides the page.
  EXPECT_EQ(view->AnimateTransition(PageTransition::kOutToLeft), platform::S_OK);
  EXPECT_FALSE(view->IsAnimating());
  EXPECT_EQ(Page()->GetVisibility(), 0.0F);
}

TEST_F(PageViewTest, TextClockShowsHoursAndMinutesWithTheDesignatorApart) {
  // The format holds seconds and a designator. At 15:07 the view drops ":ss" and moves "tt" to its
  // own element, giving "3:07" and "PM".
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", u"h:mm:ss tt"),
            platform::S_OK);
  platform::SYSTEMTIME time{};
  time.wYear = 2024;
  time.wMonth = 5;
  time.wDay = 14;
  time.wHour = 15;
  time.wMinute = 7;
  // With no bias, local time and universal time agree, so the expected hour does not depend on a
  // time zone.
  platform::SetTimeZoneBias(0);
  ASSERT_TRUE(platform::SetWallTime(time));
  ASSERT_GE(LoadForm("clock.cpr", kClockLayout), 0);

  platform::RefPtr<CTextClockView> view = CTextClockView::Create();
  ASSERT_EQ(view->SetRoot(Page()), platform::S_OK);
  ASSERT_EQ(view->Show(PageTransition::kInFromLeft), platform::S_OK);
  EXPECT_EQ(TextOf(Page(), u"Time"), u"3:07");
  EXPECT_EQ(TextOf(Page(), u"AMPM"), u"PM");
  EXPECT_EQ(Page()->GetVisibility(), 1.0F);

  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", u"HH:mm:ss"),
            platform::S_OK);
  // The same view is shown again without a new root: the changed format is picked up by Show. A
  // 24-hour format has no designator, so that element is hidden.
  ASSERT_EQ(view->Show(PageTransition::kInFromLeft), platform::S_OK);
  EXPECT_EQ(TextOf(Page(), u"Time"), u"15:07");
  EXPECT_EQ(Page()->FindDescendant(u"AMPM")->GetVisibility(), 0.0F);
  EXPECT_EQ(view->Detach(), platform::S_OK);
  platform::RegDeleteKey(platform::HKEY_LOCAL_MACHINE, u"nls");
}

}  // namespace
}  // namespace home
