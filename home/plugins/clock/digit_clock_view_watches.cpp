// What the digit clock follows: its registry watches and what each change updates.

#include "framework/core/element/registry_utilities.h"
#include "home/plugins/clock/clock_page_data.h"
#include "home/plugins/clock/digit_clock_view.h"
#include "home/plugins/system/background_image.h"
#include "home/plugins/system/operator_name.h"
#include "home/plugins/system/wifi_status.h"
#include "platform/shell/operator_name.h"

namespace home {
namespace {

// Names the work a change calls for, not the value that changed, so several watches can share one
// update.
enum class DigitClockUpdate { kTime, kOperator, kZone, kAlarm, kSoftKey, kPicture };

// One registry value to follow and the update its change leads to.
struct DigitClockWatch {
  platform::HKEY root;
  const char16_t* key;
  const char16_t* value;
  DigitClockUpdate update;
};

constexpr platform::HKEY kMachine = platform::HKEY_LOCAL_MACHINE;
constexpr char16_t kDateTimeKey[] = u"System\\State\\DateTime";
// The clock application's first alarm: a byte that is not 0 while it is set.
constexpr char16_t kAlarmKey[] = u"Software\\Zerizozed\\Clock\\0";
constexpr char16_t kAlarmFlagsValue[] = u"AlarmFlags";

// A row's position matters: the cookie for row n is kept in cookies_[n], and OnRegistryChange uses
// that index to get back to the row.
constexpr DigitClockWatch kWatches[] = {
    {kMachine, kDateTimeKey, u"Time", DigitClockUpdate::kTime},
    {kMachine, kDateTimeKey, u"Timezone bias", DigitClockUpdate::kTime},
    {kMachine, platform::kPhoneStateKey, platform::kOperatorNameValue, DigitClockUpdate::kOperator},
    {kMachine, platform::kPhoneStateKey, platform::kPhoneStatusValue, DigitClockUpdate::kOperator},
    {kMachine, platform::kHardwareStateKey, platform::kWifiStateValue, DigitClockUpdate::kZone},
    {kMachine, platform::kNetworkStateKey, platform::kNetworkNamesValue, DigitClockUpdate::kZone},
    {kMachine, kCallingZoneKey, kCallingModeValue, DigitClockUpdate::kZone},
    {kMachine, kCallingZoneKey, kCallingZoneValue, DigitClockUpdate::kZone},
    {kMachine, kAlarmKey, kAlarmFlagsValue, DigitClockUpdate::kAlarm},
    {kMachine, platform::kPhoneStateKey, u"Active Call Count", DigitClockUpdate::kSoftKey},
    {platform::HKEY_CURRENT_USER, kHomeSettingsKey, kBackgroundImageValue, DigitClockUpdate::kPicture},
};
// RegisterWatches and OnRegistryChange index this table and cookies_ with the same bound. Adding a
// row without raising kDigitClockWatches stops the build here.
static_assert(std::size(kWatches) == kDigitClockWatches);

// Tells whether the first alarm is set. A key that cannot be opened counts as no alarm.
bool ReadAlarmFlags() {
  framework::ScopedRegistryKey key;
  if (platform::RegOpenKeyEx(kMachine, kAlarmKey, platform::KEY_READ, key.Put()) != platform::ERROR_SUCCESS) {
    return false;
  }
  platform::BYTE flags = 0;
  platform::DWORD bytes = sizeof(flags);
  // The result is ignored because flags starts at 0: a value that does not exist leaves it so and
  // reads as no alarm.
  static_cast<void>(platform::RegQueryValueEx(key.Get(), kAlarmFlagsValue, nullptr, &flags, &bytes));
  return flags != 0;
}

}  // namespace

// Takes the notifier from the host and reads the alarm state once, since a watch reports later
// changes only. No watch is registered here. With a null host it still succeeds, but
// RegisterWatches then answers E_NOINTERFACE.
platform::HRESULT CDigitClockView::Initialize(ITimerSink* /*sink*/, ITimerService* host, IHomeFrame* frame,
                                              const PluginViewSettings* /*settings*/) {
  if (host) {
    RETURN_IF_FAILED(host->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()));
  }
  frame_ = platform::RefPtr<IHomeFrame>(frame);
  alarm_set_ = ReadAlarmFlags();
  return platform::S_OK;
}

// Stops at the first watch that cannot be registered. The cookies gained so far stay in cookies_,
// where UnregisterWatches finds them.
platform::HRESULT CDigitClockView::RegisterWatches() {
  if (!notifier_) {
    return platform::E_NOINTERFACE;
  }
  for (std::size_t index = 0; index < kDigitClockWatches; ++index) {
    const DigitClockWatch& watch = kWatches[index];
    RETURN_IF_FAILED(notifier_->Register(this, watch.root, watch.key, watch.value, &cookies_[index]));
  }
  return platform::S_OK;
}

// Can be called repeatedly or after a partial registration: slots holding 0 are passed over, and
// each slot is set to 0 once handled.
void CDigitClockView::UnregisterWatches() {
  for (WatchCookie& cookie : cookies_) {
    if (cookie != 0 && notifier_) {
      static_cast<void>(notifier_->Unregister(this, cookie));
    }
    cookie = 0;
  }
}

platform::HRESULT CDigitClockView::Deactivate() {
  UnregisterWatches();
  return platform::S_OK;
}

// Only refills zone_text_; the text reaches the screen with the next RenderDate.
platform::HRESULT CDigitClockView::ReadZoneText() {
  return GetZoneName(zone_text_);
}

// Finds the watch behind the cookie, rereads the state it stands for and redraws a shown clock. An
// unknown cookie is ignored.
void CDigitClockView::OnRegistryChange(WatchCookie cookie) {
  const DigitClockWatch* watch = nullptr;
  for (std::size_t index = 0; index < kDigitClockWatches; ++index) {
    // 0 marks an empty slot, so it must not match; otherwise a cookie of 0 would find a watch that
    // was never registered.
    if (cookie != 0 && cookies_[index] == cookie) {
      watch = &kWatches[index];
    }
  }
  if (!watch) {
    return;
  }
  switch (watch->update) {
    // Nothing is read here because RenderNow takes the current time itself.
    case DigitClockUpdate::kTime:
      break;
    case DigitClockUpdate::kOperator:
      // When the name cannot be read, the redraw is skipped and the clock keeps what it shows.
      if (platform::Failed(GetOperatorName(operator_name_))) {
        return;
      }
      break;
    case DigitClockUpdate::kZone:
      if (platform::Failed(ReadZoneText())) {
        return;
      }
      break;
    case DigitClockUpdate::kAlarm:
      alarm_set_ = ReadAlarmFlags();
      break;
    case DigitClockUpdate::kSoftKey:
      // A call can start while another plug-in is shown, before the clock was given its page.
      if (page_ && page_->GetKind() == kClockPageKind) {
        // The cast relies on the kind check just above; a page of another kind is not a
        // CClockPageData.
        static_cast<void>(static_cast<CClockPageData*>(page_.Get())->UpdateSoftKey2Text());
        // The page's text is updated even while the clock is hidden, but it is handed on only
        // while the clock is shown.
        if (shown_) {
          static_cast<void>(HandSoftKey2Text());
        }
      }
      // The soft key is not one of the parts RenderNow draws, so no redraw follows.
      return;
    case DigitClockUpdate::kPicture:
      // The next SetData builds the new wallpaper.
      picture_.Reset();
      return;
  }
  // A hidden clock keeps the new state in its members, and a later rendering draws it.
  if (shown_) {
    static_cast<void>(RenderNow());
  }
}

}  // namespace home
