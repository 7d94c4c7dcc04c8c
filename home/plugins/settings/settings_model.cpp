/*
 * Keeps the settings row and its pages in step with the phone's state by watching registry values.
 * Initialize registers one watch per table row and stores its cookie under the same index;
 * OnRegistryChange looks the cookie up to find the row, and the row's page kind decides which
 * views to refresh. The changed value itself is not passed along: the title is formatted afresh
 * and the pages compute their text when read. UnregisterWatches undoes the registrations, whether
 * all or only some of them were made.
 */
#include "home/plugins/settings/settings_model.h"

#include "home/host/util/resource_modules.h"
#include "home/host/util/system_state.h"
#include "home/plugins/settings/settings_pages.h"
#include "home/plugins/system/background_image.h"
#include "platform/base/message_format.h"
#include "platform/modules/resource.h"
#include "platform/shell/sounds.h"
#include "platform/shell/wifi_status.h"

namespace home {
namespace {

struct SettingsWatch {
  platform::HKEY root;
  const char16_t* key;
  const char16_t* value;
  PageKind kind;  // of the page whose view a change redraws
};

constexpr platform::HKEY kMachine = platform::HKEY_LOCAL_MACHINE;
constexpr platform::HKEY kUser = platform::HKEY_CURRENT_USER;
constexpr char16_t kAlarmKey[] = u"Software\\Zerizozed\\Clock\\0";

// In registration order.
constexpr SettingsWatch kWatches[] = {
    {kMachine, platform::kHardwareStateKey, platform::kWifiStateValue, kWirelessPageKind},
    {kMachine, platform::kNetworkStateKey, platform::kNetworkNamesValue, kWirelessPageKind},
    {kUser, u"System\\State", u"Profile", kProfilePageKind},
    {kUser, kHomeSettingsKey, kBackgroundImageValue, kBackgroundPageKind},
    {kUser, platform::kRingToneLine1Key, platform::kSoundValue, kRingtonePageKind},
    {kMachine, kAlarmKey, u"AlarmDays", kAlarmPageKind},
    {kMachine, kAlarmKey, u"AlarmTime", kAlarmPageKind},
};
// cookies_[i] belongs to kWatches[i], so table and array must have the same length. kProfileWatch
// is a row number as well and must follow its row when the order changes.
static_assert(std::size(kWatches) == kSettingsWatches);
// The profile's watch also changes the row's title.
constexpr std::size_t kProfileWatch = 2;

// Capacities in characters with the terminator.
constexpr std::size_t kProfileNameChars = 260;
constexpr std::size_t kTitleChars = 260;

}  // namespace

platform::RefPtr<CSettingsModel> CSettingsModel::Create() {
  return platform::RefPtr<CSettingsModel>::Adopt(new CSettingsModel());
}

// After Uninitialize this does nothing, as the cookies are zero and the notifier is gone.
CSettingsModel::~CSettingsModel() {
  UnregisterWatches();
}

platform::HRESULT CSettingsModel::QueryInterface(const platform::IID& iid, void** object) {
  // The class has two bases, so the cast is needed to hand out the address of the IRegistrySink
  // part. A null `object` is left to the base to answer.
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return CPagesModel::QueryInterface(iid, object);
}

platform::HRESULT CSettingsModel::Initialize(ITimerService* host, ITimerSink* owner) {
  // Tested before the base runs, because the base's Initialize calls PublishTitle, which takes its
  // strings from this module.
  if (!GetResourceModule()) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(CPagesModel::Initialize(host, owner));
  if (!host) {
    return platform::E_NOINTERFACE;
  }
  RETURN_IF_FAILED(host->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()));
  for (std::size_t index = 0; index < kSettingsWatches; ++index) {
    const SettingsWatch& watch = kWatches[index];
    // A failure leaves the earlier cookies in place: if row 3 fails, rows 0 to 2 stay registered
    // until UnregisterWatches ends them.
    RETURN_IF_FAILED(notifier_->Register(this, watch.root, watch.key, watch.value, &cookies_[index]));
  }
  return platform::S_OK;
}

// Zero marks a slot without a watch, so a second call finds nothing to end. The notifier is
// released last because each Unregister goes through it.
void CSettingsModel::UnregisterWatches() {
  for (WatchCookie& cookie : cookies_) {
    if (cookie != 0 && notifier_) {
      static_cast<void>(notifier_->Unregister(this, cookie));
    }
    cookie = 0;
  }
  notifier_.Reset();
}

platform::HRESULT CSettingsModel::Uninitialize() {
  UnregisterWatches();
  return CPagesModel::Uninitialize();
}

platform::HRESULT CSettingsModel::PublishTitle() {
  CPage* page = CondensedPage();
  if (!page) {
    return platform::E_UNEXPECTED;
  }
  const platform::HMODULE resources = GetResourceModule();
  std::array<char16_t, kProfileNameChars> profile{};
  if (platform::Failed(GetProfileName(profile)) &&
      platform::LoadString(resources, kUnknownProfileString, profile) == 0) {
    profile[0] = 0;
  }
  std::array<char16_t, kTitleChars> title{};
  const std::u16string format = platform::GetModuleString(resources, kSettingsTitleString);
  // On failure the page keeps the title it had.
  RETURN_IF_FAILED(platform::FormatMessageInserts(title, format, nullptr, profile.data()));
  return SetPageString(page, title.data(), PropertyId::kTitle, kTitleChars);
}

void CSettingsModel::OnRegistryChange(WatchCookie cookie) {
  platform::RefPtr<CPage> page;
  // Cookie 0 is turned away because it would match an unused slot. Position 0, relative, asks for
  // the current page, the one whose kind is compared below.
  if (cookie == 0 || platform::Failed(GetPage(0, PositionMode::kRelative, &page))) {
    return;
  }
  for (std::size_t index = 0; index < kSettingsWatches; ++index) {
    if (cookies_[index] != cookie) {
      continue;
    }
    const bool shown = kWatches[index].kind == page->GetKind();
    // The row names the profile whichever page is current, so this watch always concerns the
    // condensed view; the expanded one joins in only when the profile page is current. If the
    // title cannot be published, no refresh is posted.
    if (index == kProfileWatch) {
      if (platform::Succeeded(PublishTitle())) {
        static_cast<void>(PostRefreshViews(shown ? RefreshKind::kBoth : RefreshKind::kCondensed));
      }
      return;
    }
    // A ring tone change, for example, refreshes the expanded views only while the ring tone page
    // is current. Otherwise nothing is lost, since that page computes its line when it is next
    // read.
    if (shown) {
      static_cast<void>(PostRefreshViews(RefreshKind::kExpanded));
    }
    return;
  }
}

}  // namespace home
