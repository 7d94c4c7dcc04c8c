#pragma once

// The clock's views in the Slate and Quartz styles. The expanded view shows the text clock and never
// slides; the Quartz condensed row shows the reduced time with its designator beside it. UI thread only.

#include "home/plugins/clock/text_clock_view.h"
#include "home/plugins/views/condensed_view.h"
#include "home/plugins/views/expanded_view.h"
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

}  // namespace home
