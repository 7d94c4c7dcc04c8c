// What the text clock view follows: its registry watches and the device's power state.

#include <array>

#include "framework/core/host/text.h"
#include "home/plugins/clock/text_clock_view.h"
#include "home/plugins/system/wifi_status.h"
#include "home/plugins/views/visibility.h"
#include "platform/shell/operator_name.h"

namespace home {
namespace {

enum class ClockViewUpdate { kTime, kOperator, kWifi, kAlarm, kSoftKey };

struct ClockViewWatch {
  platform::HKEY root;
  const char16_t* key;
  const char16_t* value;
  ClockViewUpdate update;
  // Power-on registers the watches again unless all of these are registered.
  bool needed_awake;
};

constexpr char16_t kDateTimeKey[] = u"System\\State\\DateTime";
constexpr char16_t kActiveCallsValue[] = u"Active Call Count";
constexpr platform::HKEY kMachine = platform::HKEY_LOCAL_MACHINE;

constexpr ClockViewWatch kWatches[] = {
    {kMachine, kDateTimeKey, u"Time", ClockViewUpdate::kTime, true},
    {kMachine, kDateTimeKey, u"Timezone bias", ClockViewUpdate::kTime, true},
    {kMachine, platform::kPhoneStateKey, platform::kOperatorNameValue, ClockViewUpdate::kOperator, true},
    {kMachine, platform::kBrandingKey, platform::kGroupBrandingValue, ClockViewUpdate::kOperator, false},
    {kMachine, platform::kBrandingKey, platform::kBrandOverrideValue, ClockViewUpdate::kOperator, false},
    {kMachine, platform::kPhoneStateKey, platform::kPhoneStatusValue, ClockViewUpdate::kOperator, true},
    {kMachine, platform::kHardwareStateKey, platform::kWifiStateValue, ClockViewUpdate::kWifi, true},
    {kMachine, platform::kNetworkStateKey, platform::kNetworkNamesValue, ClockViewUpdate::kWifi, true},
    {platform::HKEY_CURRENT_USER, kAlarmsKey, kNextAlarmValue, ClockViewUpdate::kAlarm, true},
    {kMachine, platform::kPhoneStateKey, kActiveCallsValue, ClockViewUpdate::kSoftKey, false},
    {kMachine, platform::kPhoneStateKey, platform::kServiceProviderValue, ClockViewUpdate::kOperator, false},
};
static_assert(std::size(kWatches) == kTextClockWatches);

constexpr float kWakeFadeDuration = 0.5F;
constexpr char16_t kTimeName[] = u"Time";
constexpr char16_t kDateName[] = u"Date";

}  // namespace

platform::HRESULT CTextClockView::RegisterWatches() {
  if (!notifier_) {
    return platform::E_NOINTERFACE;
  }
  for (std::size_t index = 0; index < kTextClockWatches; ++index) {
    const ClockViewWatch& watch = kWatches[index];
    if (cookies_[index] == 0) {
      RETURN_IF_FAILED(notifier_->Register(this, watch.root, watch.key, watch.value, &cookies_[index]));
    }
  }
  return platform::S_OK;
}

void CTextClockView::UnregisterWatches() {
  for (WatchCookie& cookie : cookies_) {
    if (cookie != 0 && notifier_) {
      static_cast<void>(notifier_->Unregister(this, cookie));
    }
    cookie = 0;
  }
}

bool CTextClockView::AllWatched() const {
  for (std::size_t index = 0; index < kTextClockWatches; ++index) {
    if (kWatches[index].needed_awake && cookies_[index] == 0) {
      return false;
    }
  }
  return true;
}

void CTextClockView::OnRegistryChange(WatchCookie cookie) {
  for (std::size_t index = 0; index < kTextClockWatches; ++index) {
    if (cookie == 0 || cookies_[index] != cookie) {
      continue;
    }
    switch (kWatches[index].update) {
      case ClockViewUpdate::kTime:
        break;
      case ClockViewUpdate::kOperator:
        if (platform::Failed(UpdateOperatorName())) {
          return;
        }
        break;
      case ClockViewUpdate::kWifi:
        static_cast<void>(UpdateWifiStatus());
        break;
      case ClockViewUpdate::kAlarm:
        alarm_set_ = IsAlarmSet();
        break;
      case ClockViewUpdate::kSoftKey:
        static_cast<void>(UpdateSoftKey());
        return;
    }
  }
  if (shown_) {
    static_cast<void>(Render());
  }
}

void CTextClockView::OnPowerState(std::uint32_t flags) {
  framework::CControl* time = root_ ? root_->FindDescendant(kTimeName) : nullptr;
  framework::CControl* date = root_ ? root_->FindDescendant(kDateName) : nullptr;
  if ((flags & kPowerStateUserIdle) != 0) {
    UnregisterWatches();
    for (framework::CControl* element : {time, date}) {
      if (element) {
        static_cast<void>(element->SetOpacity(kHidden));
      }
    }
    return;
  }
  if ((flags & (kPowerStateOn | kPowerStateBacklightOn)) == 0 || AllWatched()) {
    return;
  }
  static_cast<void>(RegisterWatches());
  alarm_set_ = IsAlarmSet();
  static_cast<void>(UpdateOperatorName());
  static_cast<void>(UpdateWifiStatus());
  for (framework::CControl* element : {time, date}) {
    if (element) {
      static_cast<void>(
          element->AnimateOpacityTo(kShown, kWakeFadeDuration, 0, framework::AnimationCurve::kSharpOut, nullptr));
    }
  }
  if (shown_) {
    static_cast<void>(Render());
  }
}

}  // namespace home
