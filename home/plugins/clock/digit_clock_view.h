#pragma once

// CDigitClockView: the clock tile of the pictorial style, the first page of its clock view. It draws the
// time from digit pictures (two hour digits, a separator, two minute digits), the designator in the
// 12-hour form, an alarm picture, the short date, the day name, the operator name and the Wi-Fi or Wi-Fi
// calling zone over the wallpaper, laid out from the clock section of the style's skin geometry. Eleven
// registry watches keep it current.
//
// Its elements are built by hand under the two layers its plug-in view hands it (AttachToLayer), which
// also starts the watches; the event manager then holds the view until Deactivate ends them. UI thread
// only.

#include <array>

#include "framework/core/resources/gdi_handles.h"
#include "home/host/lumen/lumen_sections.h"
#include "home/host/navbar/element_holder.h"
#include "home/plugins/clock/clock_texts.h"
#include "home/plugins/clock/text_clock_view.h"
#include "home/plugins/page.h"
#include "include/home/event_services.h"
#include "include/home/home_frame.h"
#include "include/home/page_view.h"
#include "include/home/ref_counted_object.h"
#include "platform/base/system_time.h"

namespace home {

// The view's pictures: the ten digits, then these.
enum class DigitImage : int {
  kBlank = 10,
  kSeparator = 11,
  kAlarm = 12,
};
inline constexpr std::size_t kDigitImageCount = 13;

// The view's elements.
enum class DigitClockPart : int {
  kBackground,
  kPicture,
  kContainer,
  kHour1,
  kHour2,
  kSeparator,
  kMinute1,
  kMinute2,
  kDate,
  kDayOfWeek,
  kOperator,
  kAmPm,
  kAlarm,
  kWifi,
};
inline constexpr std::size_t kDigitClockPartCount = 14;
inline constexpr std::size_t kDigitClockWatches = 11;
// What ShownDigit answers for the blank hour digit.
inline constexpr platform::DWORD kBlankDigit = 0xFFFFFFFF;

class CDigitClockView final : public RefCountedObject<IPageView, IRegistrySink> {
 public:
  static platform::RefPtr<CDigitClockView> Create();

  // Answers IRegistrySink only.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  // Takes the registry notifier from `host` and keeps the frame.
  platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                               const PluginViewSettings* settings) override;
  // The background layer takes the wallpaper; the text layer takes the clock's elements, makes the
  // pictures, (re)starts the watches and reads operator, zone and time.
  platform::HRESULT AttachToLayer(CElementHolder* layer, PageLayer kind) override;
  // Holds `page` and shows its wallpaper; hands the frame the page's soft key 2 text.
  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;
  CPage* GetPage() const override { return page_.Get(); }
  platform::HRESULT Show(PageTransition transition) override;
  platform::HRESULT Hide() override;
  platform::HRESULT AnimateTransition(PageTransition /*transition*/) override { return platform::E_NOTIMPL; }
  bool IsAnimating() const override { return false; }
  platform::HRESULT Reset() override;
  // Ends the watches.
  platform::HRESULT Deactivate() override;
  // S_FALSE while not shown.
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  // Lets go of every element and picture.
  platform::HRESULT Detach() override;
  platform::HRESULT SetRoot(framework::CControl* /*root*/) override { return platform::E_NOTIMPL; }
  int GetPageIndex() const override { return 0; }

  void OnRegistryChange(WatchCookie cookie) override;

  using IPageView::SetMetrics;
  // Lays the elements out from `metrics` (borrowed; it must outlive the view's use of it), loads the
  // pictures and shows the present time. E_INVALIDARG for null.
  platform::HRESULT SetMetrics(const LumenClockMetrics* metrics);

  const CElementHolder& Part(DigitClockPart part) const { return parts_[static_cast<std::size_t>(part)]; }
  // The digit a digit element shows (0 to 9, kBlankDigit), or E_FAIL when it shows none of them.
  platform::HRESULT ShownDigit(DigitClockPart part, platform::DWORD* digit) const;

 protected:
  CDigitClockView() = default;
  ~CDigitClockView() override;

 private:
  CElementHolder& PartOf(DigitClockPart part) { return parts_[static_cast<std::size_t>(part)]; }
  platform::ILatticeImageContent* Image(int index) const { return images_[static_cast<std::size_t>(index)].Get(); }

  platform::HRESULT AttachBackground(CElementHolder* layer);
  platform::HRESULT AttachClock(CElementHolder* layer);
  platform::HRESULT RegisterWatches();
  void UnregisterWatches();
  platform::HRESULT ReadZoneText();
  platform::HRESULT Layout();
  platform::HRESULT LoadImages();
  platform::HRESULT Refresh(bool force);
  platform::HRESULT RenderNow();
  platform::HRESULT RenderTime();
  platform::HRESULT RenderDate();
  platform::HRESULT ShowAll();
  platform::HRESULT SetDigit(DigitClockPart part, int image);
  platform::HRESULT ShowAlarm();
  platform::HRESULT ShowAmPm(int hour);
  platform::HRESULT UpdatePicture();
  platform::HRESULT ShowPicture();
  platform::HRESULT HandSoftKey2Text();

  bool shown_ = false;
  std::array<WatchCookie, kDigitClockWatches> cookies_{};
  const LumenClockMetrics* metrics_ = nullptr;
  bool alarm_set_ = false;
  bool twelve_hour_ = false;
  std::array<char16_t, kViewOperatorTextChars> operator_name_{};
  std::array<char16_t, kWifiTextChars> zone_text_{};
  platform::SYSTEMTIME shown_time_{};
  std::array<platform::RefPtr<platform::ILatticeImageContent>, kDigitImageCount> images_;
  platform::RefPtr<platform::ILatticeImageContent> picture_;
  platform::RefPtr<IRegistryNotifier> notifier_;
  platform::RefPtr<IHomeFrame> frame_;
  platform::RefPtr<CPage> page_;
  std::array<CElementHolder, kDigitClockPartCount> parts_;
  framework::ScopedBitmap background_bitmap_;
};

}  // namespace home
