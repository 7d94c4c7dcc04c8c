#pragma once

// CTextClockView: the first page view of the clock's expanded view in the Slate and Quartz styles. It fills
// the layout's "Time", "AMPM", "Date", "Day of Week", "Network Name", "WiFi", "Alarm" and "Icon" from the
// locale's formats, the operator name and the Wi-Fi status, follows eleven system values through registry
// watches, labels soft key 2 for calls, and dims time and date while the device is idle.
//
// The event manager holds the view (as its registry sink) while its watches are registered: its expanded
// view ends them (Deactivate) when it goes. UI thread only.

#include <array>

#include "home/plugins/clock/clock_texts.h"
#include "home/plugins/page.h"
#include "include/home/event_services.h"
#include "include/home/home_frame.h"
#include "include/home/page_view.h"
#include "include/home/ref_counted_object.h"

namespace framework {
class CControl;
}  // namespace framework

namespace home {

// The operator text and image name of the view, in characters with the terminator.
constexpr std::size_t kViewOperatorTextChars = 256;
constexpr std::size_t kAlarmImageNameChars = 260;
constexpr std::size_t kTextClockWatches = 11;

class CTextClockView : public RefCountedObject<IPageView, IRegistrySink> {
 public:
  static platform::RefPtr<CTextClockView> Create();

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                               const PluginViewSettings* settings) override;
  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;
  platform::HRESULT FindFrameElements() override { return platform::S_OK; }
  CPage* GetPage() const override { return page_.Get(); }
  platform::HRESULT Show(PageTransition transition) override;
  platform::HRESULT Hide() override;
  platform::HRESULT AnimateTransition(PageTransition /*transition*/) override { return platform::E_NOTIMPL; }
  bool IsAnimating() const override { return false; }
  platform::HRESULT Reset() override;
  platform::HRESULT ForwardToRoot(std::uint32_t first, std::uint32_t second) override;
  platform::HRESULT Deactivate() override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  platform::HRESULT Detach() override;
  platform::HRESULT SetRoot(framework::CControl* root) override;
  platform::HRESULT UpdateIndicator(IndicatorSide /*side*/, int /*target*/) override { return platform::S_OK; }
  platform::HRESULT PulseIndicator(int /*page*/) override { return platform::S_OK; }
  int GetPageIndex() const override { return 0; }
  platform::HRESULT ShowIndicators() override { return platform::S_OK; }

  void OnRegistryChange(WatchCookie cookie) override;
  // The power flags of the frame's power record.
  void OnPowerState(std::uint32_t flags);

 protected:
  CTextClockView() = default;
  ~CTextClockView() override;

 private:
  platform::HRESULT RegisterWatches();
  void UnregisterWatches();
  bool AllWatched() const;
  platform::HRESULT RenderTime();
  platform::HRESULT RenderDate();
  platform::HRESULT UpdateIcon(ViewKind kind);
  platform::HRESULT UpdateSoftKey();
  platform::HRESULT UpdateOperatorName();
  platform::HRESULT UpdateWifiStatus();
  platform::HRESULT Render();

  std::array<char16_t, kAlarmImageNameChars> alarm_image_{};
  bool shown_ = false;
  platform::RefPtr<framework::CControl> root_;
  std::array<WatchCookie, kTextClockWatches> cookies_{};
  bool alarm_set_ = false;
  std::array<char16_t, kViewOperatorTextChars> operator_text_{};
  std::array<char16_t, kWifiTextChars> wifi_text_{};
  platform::RefPtr<IRegistryNotifier> notifier_;
  platform::RefPtr<IHomeFrame> frame_;
  platform::RefPtr<CPage> page_;
};

}  // namespace home
