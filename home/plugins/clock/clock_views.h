#pragma once

// The clock's views in the Slate and Quartz styles. The expanded view shows the text clock and never
// slides; the Quartz condensed row shows the reduced time with its designator beside it. In the pictorial
// style the digit clock is the tile, without page indicators and without slides. UI thread only.

#include "home/plugins/clock/digit_clock_view.h"
#include "home/plugins/clock/text_clock_view.h"
#include "home/plugins/views/condensed_view.h"
#include "home/plugins/views/expanded_view.h"
#include "home/plugins/views/lumen_expanded_view.h"
#include "home/plugins/views/page_view.h"

namespace home {

class CClockExpandedView : public CExpandedView {
 public:
  static platform::RefPtr<IPluginView> Create();

  platform::HRESULT ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) override;
  platform::HRESULT OnPluginEvent(HostEvent event, HostEventArg argument) override;

 protected:
  CClockExpandedView() = default;
  // Ends the text clock's watches, which hold it.
  ~CClockExpandedView() override;

  platform::HRESULT CreatePageViews() override;

 private:
  platform::RefPtr<CTextClockView> text_clock_;
};

// The condensed row's page view: "Text 2" gets the time in the locale's hours and minutes, "AMPM" its
// designator, placed after the time.
class CClockPageView : public CPageView {
 public:
  static platform::RefPtr<CClockPageView> Create();

  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;

 protected:
  CClockPageView() = default;
  ~CClockPageView() override = default;
};

class CClockCondensedView : public CCondensedView {
 public:
  static platform::RefPtr<IPluginView> Create();

 protected:
  CClockCondensedView() = default;
  ~CClockCondensedView() override = default;

  platform::HRESULT CreatePageView() override;
};

class CLumenClockView final : public CLumenExpandedView {
 public:
  static platform::RefPtr<IPluginView> Create();

  // The page views, the layout and the tile's background, then each page view's geometry; no indicators.
  platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame, framework::CControl* container,
                               const PluginViewSettings* settings, std::u16string_view layout_name) override;
  // The digit clock takes the page and shows at once; nothing slides.
  platform::HRESULT ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) override;
  // A new container or style lays everything out again; other events as the base.
  platform::HRESULT OnPluginEvent(HostEvent event, HostEventArg argument) override;

 protected:
  // The digit clock first, a plain pictorial page second.
  platform::HRESULT CreatePageViews() override;
  // The clock tile with its slower text fades, and the clock's own geometry.
  platform::HRESULT LoadMetrics() override;

 private:
  CLumenClockView() = default;
  ~CLumenClockView() override = default;

  platform::HRESULT ArrangeClock(framework::CControl* container);

  platform::RefPtr<CDigitClockView> digit_clock_;
  LumenClockMetrics clock_metrics_{};
};

}  // namespace home
