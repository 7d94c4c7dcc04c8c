#pragma once

// IPageView: shows one page of a plug-in inside its view. Driven by its plug-in view on the UI thread:
// Initialize, SetRoot when the layout is loaded, SetData and Show or AnimateTransition for each page,
// Detach when the layout goes, Release.

#include <cstdint>

#include "include/home/event_services.h"
#include "include/home/plugin_codes.h"
#include "include/home/view_settings.h"
#include "platform/base/hresult.h"
#include "platform/base/unknown.h"
#include "platform/registry/registry.h"

namespace framework {
class CControl;
}  // namespace framework

namespace home {

class CPage;
class CElementHolder;
class CPageIndicatorPair;
class IHomeFrame;
struct LumenPageMetrics;

// The page views' own transition codes; each page view defines what its codes look like.
enum class PageTransition : int;

// The page indicators beside a page, and what each shows.
enum class IndicatorSide : int {
  kLeft = 0,
  kRight = 1,
};

enum class IndicatorState : std::uint32_t {
  kNone = 0,
  kNextPage = 1,   // "NPI"
  kMorePages = 2,  // "MPI"
};

// The layers a pictorial page view attaches to.
enum class PageLayer : int {
  kBackground = 1,
  kText = 2,
};

class IPageView : public platform::IUnknown {
 public:
  virtual platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                                       const PluginViewSettings* settings) = 0;
  // The pictorial style's page views hang their holders on the layers of their plug-in view (borrowed for
  // as long as the layout is loaded) and report to its page indicators (borrowed until the next call).
  virtual platform::HRESULT AttachToLayer(CElementHolder* layer, PageLayer kind) {
    static_cast<void>(layer), static_cast<void>(kind);
    return platform::E_NOTIMPL;
  }
  virtual void SetListener(CPageIndicatorPair* listener) { static_cast<void>(listener); }
  // Lays the page out from the tile geometry, borrowed for the view's life; E_INVALIDARG for null.
  virtual platform::HRESULT SetMetrics(const LumenPageMetrics* metrics) {
    static_cast<void>(metrics);
    return platform::E_NOTIMPL;
  }
  // Binds the page and refreshes every bound element.
  virtual platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) = 0;
  // Finds the frame's indicator elements.
  virtual platform::HRESULT FindFrameElements() { return platform::E_NOTIMPL; }
  // The bound page, borrowed.
  virtual CPage* GetPage() const = 0;
  virtual platform::HRESULT Show(PageTransition transition) = 0;
  virtual platform::HRESULT Hide() = 0;
  // E_PAGE_BUSY while the previous transition still runs.
  virtual platform::HRESULT AnimateTransition(PageTransition transition) = 0;
  // The drag geometry, horizontal.
  virtual int GetWidth() const { return 0; }
  virtual platform::HRESULT GetOffset(int* offset) const {
    static_cast<void>(offset);
    return platform::E_NOTIMPL;
  }
  virtual platform::HRESULT SetOffset(int offset) {
    static_cast<void>(offset);
    return platform::E_NOTIMPL;
  }
  virtual platform::HRESULT MoveBy(int delta) {
    static_cast<void>(delta);
    return platform::E_NOTIMPL;
  }
  // The end of a hold timer.
  virtual void OnTimer(TimerId id) { static_cast<void>(id); }
  virtual bool IsAnimating() const = 0;
  virtual void StopAnimations() {}
  // Stops everything.
  virtual platform::HRESULT Reset() = 0;
  // Passes both words to the root element.
  virtual platform::HRESULT ForwardToRoot(std::uint32_t first, std::uint32_t second) {
    static_cast<void>(first), static_cast<void>(second);
    return platform::S_OK;
  }
  // Stops timers and pending fades.
  virtual platform::HRESULT Deactivate() = 0;
  // The visible state, for test tools.
  virtual platform::HRESULT SaveToRegistry(platform::HKEY key) = 0;
  // Releases root, elements and indicators.
  virtual platform::HRESULT Detach() = 0;
  // Holds the layout subtree, hidden until shown.
  virtual platform::HRESULT SetRoot(framework::CControl* root) {
    static_cast<void>(root);
    return platform::E_NOTIMPL;
  }
  // Answers 1 when the target is reached, else 0.
  virtual platform::HRESULT UpdateIndicator(IndicatorSide side, int target) {
    static_cast<void>(side), static_cast<void>(target);
    return platform::S_OK;
  }
  virtual platform::HRESULT PulseIndicator(int page) {
    static_cast<void>(page);
    return platform::S_OK;
  }
  virtual IndicatorState GetIndicatorState(IndicatorSide side) const {
    static_cast<void>(side);
    return IndicatorState::kNone;
  }
  // The bound page's index.
  virtual int GetPageIndex() const = 0;
  virtual platform::HRESULT ShowIndicators() { return platform::E_NOTIMPL; }

 protected:
  ~IPageView() = default;
};

}  // namespace home
