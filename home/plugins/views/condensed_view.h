#pragma once

// CCondensedView: a plug-in's row in the navigation list of the Slate and Quartz styles. One page view
// shows the model's condensed page in the subtree "<Name>Condensed" of the frame's form, which the
// navigation moves into the row (or the dock, or the operator bar).
//
// Ownership: holds its page view, the frame and its subtree. UI thread only.

#include <string>
#include <string_view>

#include "home/plugins/views/layout_root.h"
#include "include/home/page_view.h"
#include "include/home/plugin_view.h"
#include "include/home/ref_counted_object.h"

namespace home {

class CCondensedView : public RefCountedObject<IPluginView> {
 public:
  static platform::RefPtr<CCondensedView> Create();

  platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame, framework::CControl* container,
                               const PluginViewSettings* settings, std::u16string_view layout_name) override;
  platform::HRESULT ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) override;
  platform::HRESULT OnPluginEvent(HostEvent event, HostEventArg argument) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  platform::HRESULT GetRootElement(platform::RefPtr<framework::CControl>* root) override;
  platform::HRESULT LoadLayout() override;
  platform::HRESULT UnloadLayout() override;

 protected:
  CCondensedView() = default;
  ~CCondensedView() override;

  // Makes the page view, replacing an earlier one; E_OUTOFMEMORY.
  virtual platform::HRESULT CreatePageView();
  void SetPageView(platform::RefPtr<IPageView> page_view) { page_view_ = std::move(page_view); }
  IPageView* PageView() const { return page_view_.Get(); }

 private:
  platform::RefPtr<IPageView> page_view_;
  platform::RefPtr<IHomeFrame> frame_;
  platform::RefPtr<framework::CControl> root_;
  std::u16string layout_name_;
  LayoutRootFinder finder_{u"HomeNav.ListItem."};
};

}  // namespace home
