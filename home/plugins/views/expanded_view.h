#pragma once

// CExpandedView: the expanded view of a plug-in in the Slate and Quartz styles, shown in the navigation
// list's focus highlight while the plug-in has the focus. Two page views take turns: the current one is on
// screen, the second receives the next page and slides in (or follows the finger) while the current one
// leaves. The subtree "<Name>Expanded" of the frame's form holds a "Page" for each and, made here when the
// layout lacks it, a "TransitionPage".
//
// Ownership: holds its page views, the frame, the last page shown and its subtree. UI thread only.

#include <string>
#include <string_view>

#include "framework/core/element/control.h"
#include "home/plugins/page.h"
#include "home/plugins/views/layout_root.h"
#include "include/home/home_frame.h"
#include "include/home/page_view.h"
#include "include/home/plugin_view.h"
#include "include/home/ref_counted_object.h"

namespace home {

class CExpandedView : public RefCountedObject<IPluginView> {
 public:
  static platform::RefPtr<CExpandedView> Create();

  platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame, framework::CControl* container,
                               const PluginViewSettings* settings, std::u16string_view layout_name) override;
  platform::HRESULT ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) override;
  platform::HRESULT OnPluginEvent(HostEvent event, HostEventArg argument) override;
  platform::HRESULT ResetScroll() override;
  platform::HRESULT Scroll(int offset) override;
  platform::HRESULT EndScroll() override;
  platform::HRESULT GetScrollDirection(ScrollDirection* direction) override;
  platform::HRESULT GetScrollOffset(int* offset) override;
  void ReleaseCurrentPage() override { held_page_.Reset(); }
  bool IsAnimating() const override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  platform::HRESULT GetRootElement(platform::RefPtr<framework::CControl>* root) override;
  platform::HRESULT LoadLayout() override;
  platform::HRESULT UnloadLayout() override;

 protected:
  CExpandedView() = default;
  ~CExpandedView() override;

  // Makes the two page views, replacing earlier ones. E_OUTOFMEMORY (a first one made stays).
  virtual platform::HRESULT CreatePageViews();
  virtual void StopTransition();
  // The plug-in comes into (`in`) or leaves the focus.
  virtual platform::HRESULT AnimateActivation(bool in);

  void SetPageViews(platform::RefPtr<IPageView> current, platform::RefPtr<IPageView> second);
  IPageView* CurrentPageView() const { return current_.Get(); }
  IPageView* SecondPageView() const { return second_.Get(); }
  IHomeFrame* Frame() const { return frame_.Get(); }

 private:
  // Which neighbour a drag transition shows, relative to the current page; reuses the held page.
  platform::HRESULT FetchPage(IPluginModel* model, ViewTransition transition, ViewKind kind,
                              platform::RefPtr<CPage>* page);
  platform::HRESULT Settle();
  platform::HRESULT UpdateIndicators(IPluginModel* model);
  // Runs the transition's animations; true in `swap` when the second page view comes on screen.
  platform::HRESULT Animate(ViewTransition transition, bool* swap);
  void Swap() { current_.Swap(second_); }

  platform::RefPtr<IPageView> current_;
  platform::RefPtr<IPageView> second_;
  platform::RefPtr<IHomeFrame> frame_;
  platform::RefPtr<CPage> held_page_;
  platform::RefPtr<framework::CControl> root_;
  int drag_direction_ = 0;
  std::u16string layout_name_;
  LayoutRootFinder finder_{u"HomeNav.Focus."};
};

}  // namespace home
