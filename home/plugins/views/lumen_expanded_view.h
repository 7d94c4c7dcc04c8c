#pragma once

// CLumenExpandedView: the view of every plug-in in the pictorial style, which has no condensed view. Its
// content is a container layer, which the frame hangs on its stage while the plug-in is current, with the
// text-panel image inside it. Two page views take turns: the next page is bound to the idle one, which
// comes on screen with the requested transition while the other leaves, and the two swap roles. A pair
// of page indicators beside the text panel tells of more and of new pages. All geometry comes from the
// frame's page-tile section.
//
// Ownership: holds its page views, the frame, the indicator pair, the model remembered while a page view
// animates and its content; borrows the plug-in container it hangs in. UI thread only.

#include "framework/core/element/control.h"
#include "home/host/lumen/lumen_sections.h"
#include "home/host/navbar/element_holder.h"
#include "home/plugins/plugin_model_interface.h"
#include "home/plugins/views/lumen_page_indicators.h"
#include "include/home/home_frame.h"
#include "include/home/page_view.h"
#include "include/home/plugin_view.h"
#include "include/home/ref_counted_object.h"

namespace home {

class CLumenExpandedView : public RefCountedObject<IPluginView> {
 public:
  static platform::RefPtr<CLumenExpandedView> Create();

  // Fails for a screen without page-indicator geometry: the style runs only where it has its skin.
  platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame, framework::CControl* container,
                               const PluginViewSettings* settings, std::u16string_view layout_name) override;
  // S_FALSE while a page view animates: the page is remembered and shown at the frame's pending refresh.
  platform::HRESULT ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) override;
  platform::HRESULT OnPluginEvent(HostEvent event, HostEventArg argument) override;
  void OnTimer(TimerId id, TimerArgument argument) override;
  platform::HRESULT GetContent(platform::RefPtr<framework::CControl>* content) override;
  bool IsAnimating() const override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  platform::HRESULT GetRootElement(platform::RefPtr<framework::CControl>* root) override;
  // Into the plug-in container given last.
  platform::HRESULT LoadLayout() override { return LoadLayout(container_parent_); }
  platform::HRESULT UnloadLayout() override;

  const CPageIndicatorPair* Indicators() const { return indicators_.Get(); }
  const CElementHolder& TextPanel() const { return text_panel_; }

 protected:
  CLumenExpandedView() = default;
  ~CLumenExpandedView() override;

  // Makes the two page views, replacing earlier ones. E_OUTOFMEMORY.
  virtual platform::HRESULT CreatePageViews();
  // The page-tile geometry into the metrics.
  virtual platform::HRESULT LoadMetrics();

  platform::HRESULT LoadLayout(framework::CControl* parent);
  // Shows the pending page, if any.
  platform::HRESULT Refresh();
  platform::HRESULT CreateIndicators();
  // Also takes the pair away from the page views.
  void ReleaseIndicators();
  // The container's rectangle and opacity and the text panel's image.
  platform::HRESULT SetUpBackground();
  // Metrics and indicator pair to both page views.
  platform::HRESULT ArrangePageViews();

  void SetPageViews(platform::RefPtr<IPageView> current, platform::RefPtr<IPageView> other);
  IPageView* CurrentPageView() const { return current_.Get(); }
  IPageView* OtherPageView() const { return other_.Get(); }
  IHomeFrame* Frame() const { return frame_.Get(); }
  // For views that initialise in their own order.
  void SetFrame(IHomeFrame* frame) { frame_ = platform::RefPtr<IHomeFrame>(frame); }
  LumenPageMetrics& Metrics() { return metrics_; }

 private:
  platform::HRESULT Animate(ViewTransition transition);
  platform::HRESULT RebuildLayout(framework::CControl* container);

  LumenPageMetrics metrics_;
  platform::RefPtr<IPageView> current_;
  platform::RefPtr<IPageView> other_;
  platform::RefPtr<IHomeFrame> frame_;
  platform::RefPtr<IPluginModel> pending_model_;
  ViewTransition pending_transition_{};
  framework::CControl* container_parent_ = nullptr;
  platform::RefPtr<framework::CControl> content_;
  CElementHolder container_;
  CElementHolder text_panel_;
  platform::RefPtr<CPageIndicatorPair> indicators_;
};

}  // namespace home
