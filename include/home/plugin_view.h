#pragma once

// IPluginView: one of a plug-in's two views, made by the view factory for the display style. It shows
// the model's pages through one or two page views. UI thread only.

#include <cstdint>
#include <string_view>

#include "include/home/event_services.h"
#include "include/home/plugin_codes.h"
#include "include/home/view_settings.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/unknown.h"
#include "platform/registry/registry.h"

namespace framework {
class CControl;
}  // namespace framework

namespace home {

class IHomeFrame;
class IPluginModel;

// Whichever neighbour a page drag has reached.
enum class ScrollDirection : int {
  kPrevious = -1,
  kNone = 0,
  kNext = 1,
};

class IPluginView : public platform::IUnknown {
 public:
  // Keeps what it needs (`settings` is borrowed for the view's life), creates its page views and loads
  // its layout: `layout_name` ("<Name>Expanded" or "<Name>Condensed") in the styles whose views find
  // their subtree in the frame's form; the pictorial style's views attach to `container` instead.
  virtual platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                                       framework::CControl* container, const PluginViewSettings* settings,
                                       std::u16string_view layout_name) = 0;
  // Fetches the page of `kind` from the model, hands it with the current index and page count to the
  // page views and runs the transition; the condensed view ignores the transition.
  virtual platform::HRESULT ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) = 0;
  // Host events that the plug-in passes on; other codes S_OK.
  virtual platform::HRESULT OnPluginEvent(HostEvent event, HostEventArg argument) = 0;
  // A timer of the plug-in's sink that the plug-in did not set itself.
  virtual void OnTimer(TimerId id, TimerArgument argument) { static_cast<void>(id), static_cast<void>(argument); }
  // The drag operations; views that cannot be dragged answer E_NOTIMPL, which callers tolerate.
  virtual platform::HRESULT ResetScroll() { return platform::E_NOTIMPL; }
  virtual platform::HRESULT Scroll(int offset) {
    static_cast<void>(offset);
    return platform::E_NOTIMPL;
  }
  virtual platform::HRESULT EndScroll() { return platform::E_NOTIMPL; }
  virtual platform::HRESULT GetScrollDirection(ScrollDirection* direction) {
    static_cast<void>(direction);
    return platform::E_NOTIMPL;
  }
  virtual platform::HRESULT GetScrollOffset(int* offset) {
    static_cast<void>(offset);
    return platform::E_NOTIMPL;
  }
  // Forgets the page bound by the last ShowPage, so that the next one binds again.
  virtual void ReleaseCurrentPage() {}
  // What the pictorial frame attaches; S_OK and nothing for the others.
  virtual platform::HRESULT GetContent(platform::RefPtr<framework::CControl>* content) {
    static_cast<void>(content);
    return platform::S_OK;
  }
  virtual bool IsAnimating() const { return false; }
  // The visible page view's state, for test tools.
  virtual platform::HRESULT SaveToRegistry(platform::HKEY key) = 0;
  virtual platform::HRESULT GetRootElement(platform::RefPtr<framework::CControl>* root) = 0;
  // S_FALSE: no preference. A view that prefers its own transitions fills them and answers S_OK.
  virtual platform::HRESULT GetTransitionSettings(PluginViewSettings* settings) {
    static_cast<void>(settings);
    return platform::S_FALSE;
  }
  // Loads or attaches the layout and hands its roots to the page views; the reverse.
  virtual platform::HRESULT LoadLayout() = 0;
  virtual platform::HRESULT UnloadLayout() = 0;

 protected:
  ~IPluginView() = default;
};

}  // namespace home
