#include "home/plugins/clock/clock_model.h"

#include "home/host/util/image_references.h"
#include "home/plugins/system/wifi_status.h"
#include "include/home/home_frame.h"
#include "platform/base/last_error.h"
#include "platform/clock/wall_time.h"
#include "platform/locale/date_time_format.h"
#include "platform/power/power.h"
#include "platform/shell/operator_name.h"

namespace home {
namespace {

enum class ClockUpdate { kTime, kOperator, kWifi };

struct ClockWatch {
  const char16_t* key;
  const char16_t* value;
  ClockUpdate update;
};

constexpr char16_t kDateTimeKey[] = u"System\\State\\DateTime";

// In registration order; the Wi-Fi watch may fail on devices without the value's key.
constexpr ClockWatch kWatches[] = {
    {kDateTimeKey, u"Time", ClockUpdate::kTime},
    {kDateTimeKey, u"Timezone bias", ClockUpdate::kTime},
    {platform::kPhoneStateKey, platform::kOperatorNameValue, ClockUpdate::kOperator},
    {platform::kBrandingKey, platform::kGroupBrandingValue, ClockUpdate::kOperator},
    {platform::kBrandingKey, platform::kBrandOverrideValue, ClockUpdate::kOperator},
    {platform::kPhoneStateKey, platform::kPhoneStatusValue, ClockUpdate::kOperator},
    {platform::kHardwareStateKey, platform::kWifiStateValue, ClockUpdate::kWifi},
    {platform::kPhoneStateKey, platform::kServiceProviderValue, ClockUpdate::kOperator},
    {platform::kNetworkStateKey, platform::kNetworkNamesValue, ClockUpdate::kWifi},
};
constexpr std::size_t kWifiWatch = 6;
static_assert(std::size(kWatches) == 9);

constexpr char16_t kAlarmImageValue[] = u"pzClock_alarm1";
constexpr char16_t kWifiImageValue[] = u"pzClock_Wifi";
constexpr char16_t kBackgroundImageValue[] = u"pzClock_Background";
constexpr std::size_t kPowerStateNameChars = 260;

const char16_t* TextOrNone(const char16_t* text, bool present) {
  return present ? text : nullptr;
}

}  // namespace

platform::RefPtr<CClock> CClock::Create() {
  return platform::RefPtr<CClock>::Adopt(new CClock());
}

CClock::~CClock() {
  UnregisterNotifications();
}

platform::HRESULT CClock::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return CPluginModel::QueryInterface(iid, object);
}

platform::HRESULT CClock::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  std::array<char16_t, kPowerStateNameChars> state{};
  platform::DWORD flags = 0;
  if (!platform::GetSystemPowerState(state, &flags)) {
    flags = kAssumedPowerFlags;
  }
  OnPowerState(flags);
  RETURN_IF_FAILED(ReadImageNames());
  static_cast<void>(UpdateTime());
  static_cast<void>(UpdateOperatorName());
  static_cast<void>(UpdateWifiStatus());
  clock_page_ = platform::MakeRef<CClockPageData>();
  if (!clock_page_) {
    return platform::E_OUTOFMEMORY;
  }
  SetDefaultPage(clock_page_.Get());
  return Publish();
}

platform::HRESULT CClock::ReadImageNames() {
  RETURN_IF_FAILED(GetClassImageName(kClockName, kAlarmImageValue, alarm_image_));
  RETURN_IF_FAILED(GetClassImageName(kClockName, kWifiImageValue, wifi_image_));
  return GetClassImageName(kClockName, kBackgroundImageValue, background_image_);
}

platform::HRESULT CClock::Uninitialize() {
  UnregisterNotifications();
  clock_page_.Reset();
  return CPluginModel::Uninitialize();
}

platform::HRESULT CClock::CreateCondensedPage() {
  auto page = platform::MakeRef<CClockCondensedPageData>();
  if (!page) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(page->Initialize());
  SetCondensedPage(page.Get());
  return platform::S_OK;
}

platform::HRESULT CClock::LoadConfig(CRegistryKey* key) {
  return clock_page_ ? clock_page_->LoadConfig(key) : platform::E_UNEXPECTED;
}

void CClock::OnPowerState(std::uint32_t flags) {
  if ((flags & kPowerStateUserIdle) != 0) {
    UnregisterNotifications();
    return;
  }
  if ((flags & (kPowerStateOn | kPowerStateBacklightOn)) == 0) {
    return;
  }
  UnregisterNotifications();
  static_cast<void>(RegisterNotifications());
  static_cast<void>(UpdateTime());
  static_cast<void>(UpdateOperatorName());
  // A Wi-Fi change while idle went unwatched.
  static_cast<void>(UpdateWifiStatus());
  static_cast<void>(RefreshTime());
}

platform::HRESULT CClock::RefreshTime() {
  RETURN_IF_FAILED(UpdateTime());
  RETURN_IF_FAILED(Publish());
  return PostRefreshViews(RefreshKind::kCondensed);
}

platform::HRESULT CClock::RegisterNotifications() {
  platform::RefPtr<IRegistryNotifier> notifier;
  if (!Host() || platform::Failed(Host()->QueryInterface(IRegistryNotifier::kIid, notifier.PutVoid()))) {
    return platform::E_NOINTERFACE;
  }
  for (std::size_t index = 0; index < std::size(kWatches); ++index) {
    const ClockWatch& watch = kWatches[index];
    const platform::HRESULT result =
        notifier->Register(this, platform::HKEY_LOCAL_MACHINE, watch.key, watch.value, &cookies_[index]);
    if (platform::Failed(result) && index != kWifiWatch) {
      return result;
    }
  }
  return platform::S_OK;
}

void CClock::UnregisterNotifications() {
  platform::RefPtr<IRegistryNotifier> notifier;
  if (!Host() || platform::Failed(Host()->QueryInterface(IRegistryNotifier::kIid, notifier.PutVoid()))) {
    return;
  }
  for (WatchCookie& cookie : cookies_) {
    if (cookie != 0) {
      static_cast<void>(notifier->Unregister(this, cookie));
      cookie = 0;
    }
  }
}

void CClock::OnRegistryChange(WatchCookie cookie) {
  for (std::size_t index = 0; index < std::size(kWatches); ++index) {
    if (cookie == 0 || cookies_[index] != cookie) {
      continue;
    }
    switch (kWatches[index].update) {
      case ClockUpdate::kTime:
        static_cast<void>(UpdateTime());
        break;
      case ClockUpdate::kOperator:
        static_cast<void>(UpdateOperatorName());
        break;
      case ClockUpdate::kWifi:
        static_cast<void>(UpdateWifiStatus());
        break;
    }
  }
  if (platform::Succeeded(Publish())) {
    static_cast<void>(PostRefreshViews(RefreshKind::kCondensed));
  }
}

platform::HRESULT CClock::UpdateTime() {
  platform::SYSTEMTIME now;
  platform::GetLocalTime(&now);
  if (platform::GetTimeFormat(platform::LOCALE_SYSTEM_DEFAULT, platform::TIME_NOSECONDS, &now, u"", time_text_) == 0) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  return platform::S_OK;
}

platform::HRESULT CClock::UpdateOperatorName() {
  return ReadOperatorText(operator_text_);
}

platform::HRESULT CClock::UpdateWifiStatus() {
  return ReadWifiText(wifi_text_);
}

platform::HRESULT CClock::Publish() {
  CPage* page = CondensedPage();
  if (!page) {
    return platform::E_UNEXPECTED;
  }
  platform::SYSTEMTIME now;
  platform::GetLocalTime(&now);
  std::array<char16_t, kClockDateChars> long_date{};
  std::array<char16_t, kClockDateChars> short_date{};
  const bool long_ok =
      platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, platform::DATE_LONGDATE, &now, u"", long_date) != 0;
  const bool short_ok =
      platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, platform::DATE_SHORTDATE, &now, u"", short_date) != 0;
  const bool wifi_shown = wifi_text_[0] != 0;
  const PropertyRecord records[] = {
      {.id = PropertyId::kTitle, .text = operator_text_.data()},
      {.id = kClockTimeText, .text = time_text_.data()},
      {.id = kClockWifiText, .text = wifi_text_.data()},
      {.id = kClockWifiImage, .text = TextOrNone(wifi_image_.data(), wifi_shown)},
      {.id = kClockLongDate, .text = TextOrNone(long_date.data(), long_ok)},
      {.id = kClockShortDate, .text = TextOrNone(short_date.data(), short_ok)},
      {.id = kClockAlarmImage, .text = TextOrNone(alarm_image_.data(), IsAlarmSet())},
      {.id = kClockBackgroundImage, .text = background_image_.data()},
      {.id = kClockSpareImage, .text = nullptr},
  };
  return page->SetProperties(records);
}

}  // namespace home
