#include "home/plugins/notifications/notification_model.h"

#include "home/host/util/image_references.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/notifications/message_store_watcher.h"
#include "home/plugins/notifications/no_notifications_page_data.h"
#include "home/plugins/notifications/notification_pages.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/notifications/notification_summary_page_data.h"
#include "home/plugins/notifications/phone_state_watcher.h"
#include "include/home/pim_source.h"
#include "platform/modules/module.h"
#include "platform/shell/shell_state.h"

namespace home {
namespace {

constexpr char16_t kTelephonyStringsName[] = u"tapres.dll";
constexpr int kPageListGrowStep = 1;

// Where each template image goes, and which type of notification needs it.
enum class TemplateImage : std::size_t { kMissedCall, kVoicemail, kText, kMultimedia, kEmail };
struct TemplateKey {
  TemplateImage slot;
  NotificationTypeMask type;
  const char16_t* key;
};
constexpr TemplateKey kTemplateKeys[] = {
    {TemplateImage::kMissedCall, NOTIFY_TYPE_MISSED_CALLS, u"pzNotifications_cv_missedcall"},
    {TemplateImage::kVoicemail, NOTIFY_TYPE_VOICEMAIL, u"pzNotifications_cv_voicemail"},
    {TemplateImage::kText, NOTIFY_TYPE_MESSAGES, u"pzNotifications_cv_textmessage"},
    {TemplateImage::kMultimedia, NOTIFY_TYPE_MESSAGES, u"pzNotifications_cv_mediamessage"},
    {TemplateImage::kEmail, NOTIFY_TYPE_EMAIL, u"pzNotifications_cv_email"},
};
// The picture of the ActiveSync summary entry: an image of the style module.
constexpr char16_t kActiveSyncTemplate[] = u"2019";

// The shell state value of the phone's lines, and its bit for a phone with two.
constexpr platform::DWORD kShellStatePhoneLines = 0xC002000C;
constexpr platform::DWORD kTwoLineFlag = 0x2;

// False when the shell keeps no such value.
bool HasTwoLines() {
  platform::DWORD lines = 0;
  return platform::Succeeded(platform::SHGetShellStateValue(kShellStatePhoneLines, &lines)) &&
         (lines & kTwoLineFlag) != 0;
}

}  // namespace

platform::RefPtr<CNotificationModel> CNotificationModel::Create(std::uint32_t merged, std::uint32_t fixed_merged,
                                                                NotificationTypeMask mask, const char16_t* name) {
  return platform::RefPtr<CNotificationModel>::Adopt(new CNotificationModel(merged, fixed_merged, mask, name));
}

CNotificationModel::CNotificationModel(std::uint32_t merged, std::uint32_t fixed_merged, NotificationTypeMask mask,
                                       const char16_t* name)
    : CPluginModel(name), fixed_merged_(fixed_merged != 0), type_mask_(mask) {
  if (fixed_merged_) {
    merged_ = merged != 0;
  }
}

CNotificationModel::~CNotificationModel() {
  // Only a model that read the shared cache may replace it: the others would wipe what it restores.
  if (cache_loaded_) {
    SaveMessageCache();
  }
  if (telephony_strings_) {
    platform::FreeLibrary(telephony_strings_);
  }
}

platform::HRESULT CNotificationModel::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  if (store_watcher_ && platform::Succeeded(store_watcher_->QueryMapiSink(iid, object))) {
    return platform::S_OK;
  }
  if (phone_watcher_ && iid == IRegistrySink::kIid) {
    *object = platform::RefPtr<IRegistrySink>(phone_watcher_).Detach();
    return platform::S_OK;
  }
  if (iid == ITimerSink::kIid) {
    *object = static_cast<ITimerSink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return CPluginModel::QueryInterface(iid, object);
}

platform::HRESULT CNotificationModel::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  resource_module_ = GetResourceModule();
  if (!resource_module_) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(ReadSettings());
  RETURN_IF_FAILED(ReadTemplateImages());
  auto default_page = platform::MakeRef<CNoNotificationsPageData>(this, Name());
  RETURN_IF_FAILED(default_page->Initialize(0));
  SetDefaultPage(default_page.Get());
  auto pages = platform::MakeRef<PageList>();
  RETURN_IF_FAILED(pages->Items().Create(kPageListGrowStep));
  ReplacePages(pages.Get());
  if (const platform::HRESULT hr = CreateWatchers(host, owner); platform::Failed(hr)) {
    ReplacePages(nullptr);
    return hr;
  }
  no_contact_picture_ =
      ReadSettingDword(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey, kDisableNonFavContactPictureValue)
          .value_or(0) != 0;
  if (HasType(type_mask_, NOTIFY_TYPE_EMAIL | NOTIFY_TYPE_MESSAGES)) {
    // The first start has no cache, and without "DoFullScanOnNewMessage" the scan refuses: neither
    // stops the model.
    static_cast<void>(LoadMessageCache());
  }
  return UpdateSummary();
}

platform::HRESULT CNotificationModel::ReadSettings() {
  const auto read = [](std::u16string_view value) {
    return ReadSettingDword(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey, value);
  };
  insert_algorithm_ = static_cast<PageInsertAlgorithm>(read(kPageInsertAlgorithmValue).value_or(0));
  if (!fixed_merged_) {
    const auto merged = read(kMergedMessageCenterValue);
    merged_ = merged ? *merged != 0 : insert_algorithm_ == PageInsertAlgorithm::kGrouped;
  }
  collapse_threshold_ = read(kPageCollapseThresholdValue).value_or(kDefaultCollapseThreshold);
  if (collapse_threshold_ > kMergedCollapseThresholdLimit) {
    merged_ = false;
  }
  return platform::S_OK;
}

platform::HRESULT CNotificationModel::ReadTemplateImages() {
  for (const TemplateKey& entry : kTemplateKeys) {
    if (HasType(type_mask_, entry.type)) {
      RETURN_IF_FAILED(GetClassImageName(kNotificationImageClass, entry.key,
                                         template_images_[static_cast<std::size_t>(entry.slot)]));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CNotificationModel::CreateWatchers(ITimerService* host, ITimerSink* owner) {
  if (HasType(type_mask_, NOTIFY_TYPE_EMAIL | NOTIFY_TYPE_MESSAGES)) {
    store_watcher_ = platform::MakeRef<CMessageStoreWatcher>(type_mask_, Name());
    RETURN_IF_FAILED(store_watcher_->Initialize(this, host, owner));
  }
  if (HasType(type_mask_, NOTIFY_TYPE_VOICEMAIL | NOTIFY_TYPE_MISSED_CALLS)) {
    const bool two_lines = HasTwoLines();
    phone_watcher_ = platform::MakeRef<CPhoneStateWatcher>(type_mask_, Name());
    RETURN_IF_FAILED(phone_watcher_->Initialize(this, host, owner, two_lines));
    if (platform::Failed(host->QueryInterface(IPimSource::kIid, reinterpret_cast<void**>(pim_source_.Put())))) {
      return platform::E_FAIL;
    }
  }
  return platform::S_OK;
}

platform::HRESULT CNotificationModel::Uninitialize() {
  if (store_watcher_) {
    store_watcher_->Uninitialize();
  }
  if (phone_watcher_) {
    phone_watcher_->UnregisterNotifications();
  }
  pim_source_.Reset();
  // A timer left pending would reach the owner or the watchers after they let go of their sources.
  KillTimers();
  return CPluginModel::Uninitialize();
}

void CNotificationModel::KillTimers() {
  ITimerService* host = Host();
  for (TimerId* timer : {&summary_timer_, &missed_call_timer_, &full_scan_timer_}) {
    if (host && *timer != 0) {
      static_cast<void>(host->KillTimer(*timer));
    }
    *timer = 0;
  }
  if (const TimerId page_list = GetAuxTimerId(); host && page_list != 0) {
    static_cast<void>(host->KillTimer(page_list));
  }
  ClearAuxTimerId();
}

platform::HRESULT CNotificationModel::CreateCondensedPage() {
  auto page = platform::MakeRef<CNotificationSummaryPageData>(kNotificationImageClass);
  RETURN_IF_FAILED(page->Initialize());
  SetCondensedPage(page.Get());
  return platform::S_OK;
}

platform::HMODULE CNotificationModel::GetTelephonyStrings() {
  if (!telephony_strings_tried_) {
    telephony_strings_tried_ = true;
    telephony_strings_ = platform::LoadLibraryEx(kTelephonyStringsName, platform::LOAD_LIBRARY_AS_DATAFILE);
  }
  return telephony_strings_;
}

const char16_t* CNotificationModel::GetTemplateImage(NotificationItemType type) const {
  const auto image = [this](TemplateImage slot) { return template_images_[static_cast<std::size_t>(slot)].data(); };
  switch (type) {
    case NotificationItemType::ITEM_SMS:
      return image(TemplateImage::kText);
    case NotificationItemType::ITEM_MMS:
    case NotificationItemType::ITEM_MMS2:
      return image(TemplateImage::kMultimedia);
    case NotificationItemType::ITEM_ACTIVESYNC:
      return kActiveSyncTemplate;
    case NotificationItemType::ITEM_EMAIL:
      return image(TemplateImage::kEmail);
    default:
      return u"";
  }
}

const char16_t* CNotificationModel::MissedCallTemplate() const {
  return template_images_[static_cast<std::size_t>(TemplateImage::kMissedCall)].data();
}

const char16_t* CNotificationModel::VoicemailTemplate() const {
  return template_images_[static_cast<std::size_t>(TemplateImage::kVoicemail)].data();
}

bool CNotificationModel::TakeInsertedFlag() {
  const bool inserted = inserted_;
  inserted_ = false;
  return inserted;
}

platform::HRESULT CNotificationModel::RefreshMissedCalls() {
  if (!phone_watcher_ || phone_watcher_->TakeSelfChange()) {
    return platform::S_OK;
  }
  return phone_watcher_->AddMissedCallsFromLog(MissedCallWalk::kNewestCallPage);
}

}  // namespace home
