/*
 * Builds the clock's expanded, condensed and pictorial views by replacing page views and page
 * handling of the general view classes. The expanded and pictorial views keep a typed reference to
 * their clock page beside the one given to SetPageViews, and both must name the same object.
 * ShowPage takes the model's page, hands it to that clock page and shows it for some transitions
 * only. The condensed page writes the time itself whenever it is given data. The pictorial view
 * also loads the geometry its digit clock borrows, so layout, metrics and SetMetrics must run in
 * that order.
 */
#include "home/plugins/clock/clock_views.h"

#include <string>

#include "home/plugins/clock/split_time_format.h"
#include "home/plugins/plugin_model_interface.h"
#include "home/plugins/views/lumen_page_view.h"
#include "home/plugins/views/page_transition.h"
#include "home/plugins/views/visibility.h"

namespace home {
namespace {

// The designator's gap after the time, in pixels.
constexpr int kMarkerGap = 10;
// The clock tile's texts fade slower than a page's.
constexpr int kClockTextFadeMs = 2000;

// ViewTransition and PageTransition are separate enums, so the slide from the right is matched by
// its number. For other transitions ShowPage hands over the data without calling Show.
bool ShowsAtOnce(ViewTransition transition) {
  const int code = static_cast<int>(transition);
  return transition == ViewTransition::kShow || code == static_cast<int>(PageTransition::kInFromRight) ||
         transition == ViewTransition::kPhotoShow;
}

}  // namespace

platform::RefPtr<IPluginView> CClockExpandedView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CClockExpandedView());
}

CClockExpandedView::~CClockExpandedView() {
  if (text_clock_) {
    static_cast<void>(text_clock_->Deactivate());
  }
}

platform::HRESULT CClockExpandedView::CreatePageViews() {
  platform::RefPtr<CTextClockView> text_clock = CTextClockView::Create();
  if (!text_clock) {
    return platform::E_OUTOFMEMORY;
  }
  // Letting go of the reference is not enough, since the old clock's watches hold it too. It is
  // deactivated before it is replaced.
  if (text_clock_) {
    static_cast<void>(text_clock_->Deactivate());
  }
  text_clock_ = text_clock;
  platform::RefPtr<CPageView> second = CPageView::Create();
  if (!second) {
    // The new text clock still becomes the first page, beside the second page already there, so
    // that text_clock_ and the base's page agree even on failure.
    SetPageViews(text_clock, platform::RefPtr<IPageView>(SecondPageView()));
    return platform::E_OUTOFMEMORY;
  }
  SetPageViews(text_clock, second);
  return platform::S_OK;
}

// Offset 0 in relative mode asks the model for the page at its present position. The data is set
// for every transition, so a call that does not show the page still leaves it up to date.
platform::HRESULT CClockExpandedView::ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) {
  if (!model || !text_clock_) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(model->GetItem(kind, 0, PositionMode::kRelative, &page));
  RETURN_IF_FAILED(
      text_clock_->SetData(page.Get(), model->GetCurrentIndex(), model->GetCount(CountKind::kPages), kind));
  if (ShowsAtOnce(transition)) {
    return text_clock_->Show(ShowTransitionOf(transition));
  }
  return platform::S_OK;
}

platform::HRESULT CClockExpandedView::OnPluginEvent(HostEvent event, HostEventArg argument) {
  if (event != HostEvent::kPowerChanged) {
    return CExpandedView::OnPluginEvent(event, argument);
  }
  const auto* power = reinterpret_cast<const PowerRecord*>(argument);
  // The power change ends here and is not passed to the base; a null record is ignored with S_OK.
  if (power && text_clock_) {
    text_clock_->OnPowerState(power->flags);
  }
  return platform::S_OK;
}

platform::RefPtr<CClockPageView> CClockPageView::Create() {
  return platform::RefPtr<CClockPageView>::Adopt(new CClockPageView());
}

platform::HRESULT CClockPageView::SetData(CPage* page, int current_index, int page_count, ViewKind kind) {
  // The base fills the page first, so the time written below is not overwritten by it.
  RETURN_IF_FAILED(CPageView::SetData(page, current_index, page_count, kind));
  if (!Root()) {
    return platform::E_POINTER;
  }
  framework::CText* marker = FindText(u"AMPM");
  std::u16string format;
  RETURN_IF_FAILED(ReduceLocaleTimeFormat(marker, &format));
  std::u16string time;
  RETURN_IF_FAILED(FormatCurrentTime(format, &time));
  framework::CText* time_text = FindText(u"Text 2");
  if (!time_text) {
    return platform::S_OK;
  }
  // The text is changed while hidden. If SetText fails, the element stays hidden, as the return
  // comes before it is shown again.
  RETURN_IF_FAILED(time_text->SetVisibility(kHidden));
  RETURN_IF_FAILED(time_text->SetText(time));
  RETURN_IF_FAILED(time_text->SetVisibility(kShown));
  if (!marker) {
    return platform::S_OK;
  }
  platform::RECT extent{};
  RETURN_IF_FAILED(time_text->GetTextRect(&extent));
  // Measured after the new text is set, because the width depends on it. With the time at x 20 and
  // a text 85 pixels wide, the designator goes to 20 + 85 + 10 = 115.
  return marker->SetX(time_text->GetX() + (extent.right - extent.left) + kMarkerGap);
}

platform::RefPtr<IPluginView> CClockCondensedView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CClockCondensedView());
}

platform::HRESULT CClockCondensedView::CreatePageView() {
  platform::RefPtr<CClockPageView> page_view = CClockPageView::Create();
  if (!page_view) {
    return platform::E_OUTOFMEMORY;
  }
  SetPageView(page_view);
  return platform::S_OK;
}

platform::RefPtr<IPluginView> CLumenClockView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CLumenClockView());
}

platform::HRESULT CLumenClockView::Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                                              framework::CControl* container, const PluginViewSettings* settings,
                                              std::u16string_view /*layout_name*/) {
  // Comes first because LoadMetrics fails with E_UNEXPECTED without a frame. The page views are
  // initialized before ArrangeClock, since the digit clock uses the frame it gets there when it
  // lays out its texts.
  SetFrame(frame);
  RETURN_IF_FAILED(CreatePageViews());
  RETURN_IF_FAILED(CurrentPageView()->Initialize(sink, host, frame, settings));
  RETURN_IF_FAILED(OtherPageView()->Initialize(sink, host, frame, settings));
  return ArrangeClock(container);
}

// Runs at start and again for each new container. The digit clock keeps the address of
// clock_metrics_ rather than a copy, so the member must be filled before SetMetrics and stay in
// place while the clock uses it.
platform::HRESULT CLumenClockView::ArrangeClock(framework::CControl* container) {
  RETURN_IF_FAILED(LoadLayout(container));
  RETURN_IF_FAILED(LoadMetrics());
  RETURN_IF_FAILED(SetUpBackground());
  RETURN_IF_FAILED(digit_clock_->SetMetrics(&clock_metrics_));
  return OtherPageView()->SetMetrics(&Metrics());
}

platform::HRESULT CLumenClockView::CreatePageViews() {
  platform::RefPtr<CDigitClockView> digit_clock = CDigitClockView::Create();
  platform::RefPtr<CLumenPageView> second = CLumenPageView::Create();
  // Both pages are made before anything is replaced, so running out of memory leaves the present
  // pair as it was.
  if (!digit_clock || !second) {
    return platform::E_OUTOFMEMORY;
  }
  if (digit_clock_) {
    static_cast<void>(digit_clock_->Deactivate());
  }
  digit_clock_ = digit_clock;
  SetPageViews(digit_clock, second);
  return platform::S_OK;
}

platform::HRESULT CLumenClockView::LoadMetrics() {
  if (!Frame()) {
    return platform::E_UNEXPECTED;
  }
  LumenPageMetrics& metrics = Metrics();
  RETURN_IF_FAILED(Frame()->GetLayoutSection(LayoutSection::kClockTile, sizeof metrics, &metrics));
  // Set after the section is read, because the read fills the whole structure and would overwrite
  // them.
  metrics.text_fade_out_duration = kClockTextFadeMs;
  metrics.text_fade_in_duration = kClockTextFadeMs;
  return Frame()->GetLayoutSection(LayoutSection::kClock, sizeof clock_metrics_, &clock_metrics_);
}

platform::HRESULT CLumenClockView::ShowPage(IPluginModel* model, ViewTransition transition, ViewKind /*kind*/) {
  if (!model || !digit_clock_) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<CPage> page;
  // The page is asked for as expanded whatever kind the caller names.
  RETURN_IF_FAILED(model->GetItem(ViewKind::kExpanded, 0, PositionMode::kRelative, &page));
  RETURN_IF_FAILED(digit_clock_->SetData(page.Get(), model->GetCurrentIndex(), model->GetCount(CountKind::kPages),
                                         ViewKind::kExpanded));
  if (ShowsAtOnce(transition)) {
    return digit_clock_->Show(ShowTransitionOf(transition));
  }
  return platform::S_OK;
}

platform::HRESULT CLumenClockView::OnPluginEvent(HostEvent event, HostEventArg argument) {
  if (event != HostEvent::kLayoutChanged) {
    return CLumenExpandedView::OnPluginEvent(event, argument);
  }
  // The old layout goes before the new container, passed as the event's argument, is filled. The
  // page views themselves are kept and not made again, and the base does not get this event.
  RETURN_IF_FAILED(UnloadLayout());
  return ArrangeClock(reinterpret_cast<framework::CControl*>(argument));
}

}  // namespace home
