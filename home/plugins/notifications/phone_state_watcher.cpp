#include "home/plugins/notifications/phone_state_watcher.h"

#include "home/plugins/notifications/instant_message_page_data.h"
#include "home/plugins/notifications/missed_call_page_data.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/notifications/phone_page_texts.h"
#include "home/plugins/notifications/voicemail_page_data.h"
#include "platform/phone/phone_calls.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// A state value read as a signed count: the voicemail counts use -1 for "some".
std::int32_t ReadCount(platform::HKEY root, std::u16string_view key, std::u16string_view value) {
  platform::DWORD count = 0;
  if (platform::Failed(platform::RegistryGetDWORD(root, key, value, &count))) {
    return 0;
  }
  return static_cast<std::int32_t>(count);
}

}  // namespace

CPhoneStateWatcher::CPhoneStateWatcher(NotificationTypeMask mask, const char16_t* image_class)
    : image_class_(image_class), type_mask_(mask) {}

CPhoneStateWatcher::~CPhoneStateWatcher() = default;

platform::HRESULT CPhoneStateWatcher::QueryInterface(const platform::IID& iid, void** object) {
  if (!model_) {
    return RefCountedObject::QueryInterface(iid, object);
  }
  return model_->QueryInterface(iid, object);
}

platform::HRESULT CPhoneStateWatcher::Initialize(CNotificationModel* model, platform::IUnknown* host,
                                                 platform::IUnknown* owner, bool two_lines) {
  two_lines_ = two_lines;
  model_ = model;
  if (!host || !owner) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(host->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()));
  RETURN_IF_FAILED(owner->QueryInterface(IRegistrySink::kIid, own_sink_.PutVoid()));
  RETURN_IF_FAILED(RegisterNotifications());
  const bool grouped =
      ReadSettingDword(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey, kPageInsertAlgorithmValue).value_or(0) ==
      static_cast<platform::DWORD>(PageInsertAlgorithm::kGrouped);
  if (!model_->IsMerged() && !grouped) {
    return platform::S_OK;
  }
  // The first pages show what was already there; a page that cannot be made now comes with the next change.
  if (HasType(type_mask_, NOTIFY_TYPE_MISSED_CALLS)) {
    static_cast<void>(UpdateMissedCalls());
  }
  if (HasType(type_mask_, NOTIFY_TYPE_VOICEMAIL)) {
    static_cast<void>(UpdateVoicemail());
  }
  if (type_mask_ == NOTIFY_TYPE_ALL) {
    static_cast<void>(UpdateMessenger());
    static_cast<void>(UpdateInstantMessage());
  }
  return platform::S_OK;
}

platform::HRESULT CPhoneStateWatcher::RegisterNotifications() {
  const auto watch = [this](platform::HKEY root, std::u16string_view key, std::u16string_view value,
                            WatchCookie* cookie) {
    return notifier_->Register(own_sink_.Get(), root, key, value, cookie);
  };
  if (HasType(type_mask_, NOTIFY_TYPE_VOICEMAIL)) {
    if (two_lines_) {
      RETURN_IF_FAILED(
          watch(platform::HKEY_CURRENT_USER, kVoicemailLine1Key, kVoicemailCountValue, &voicemail_cookie_));
      RETURN_IF_FAILED(
          watch(platform::HKEY_CURRENT_USER, kVoicemailLine2Key, kVoicemailCountValue, &voicemail_line2_cookie_));
    } else {
      RETURN_IF_FAILED(
          watch(platform::HKEY_CURRENT_USER, kVoicemailTotalKey, kVoicemailCountValue, &voicemail_cookie_));
    }
  }
  if (HasType(type_mask_, NOTIFY_TYPE_MISSED_CALLS)) {
    RETURN_IF_FAILED(watch(platform::HKEY_CURRENT_USER, platform::kPhoneStateKey, platform::kMissedCallCountValue,
                           &missed_call_cookie_));
  }
  RETURN_IF_FAILED(watch(platform::HKEY_LOCAL_MACHINE, kShellNotifyKey, kShellNotifyValue, &shell_notify_cookie_));
  return watch(platform::HKEY_LOCAL_MACHINE, kInstantMessageKey, kInstantMessageNotifyValue, &instant_message_cookie_);
}

void CPhoneStateWatcher::UnregisterNotifications() {
  for (WatchCookie* cookie : {&voicemail_cookie_, &voicemail_line2_cookie_, &missed_call_cookie_, &shell_notify_cookie_,
                              &instant_message_cookie_}) {
    if (notifier_ && *cookie != 0) {
      static_cast<void>(notifier_->Unregister(own_sink_.Get(), *cookie));
    }
    *cookie = 0;
  }
  notifier_.Reset();
  own_sink_.Reset();
}

void CPhoneStateWatcher::OnRegistryChange(WatchCookie cookie) {
  if (!model_ || cookie == 0) {
    return;
  }
  if (cookie == voicemail_cookie_ || cookie == voicemail_line2_cookie_) {
    if (HasType(type_mask_, NOTIFY_TYPE_VOICEMAIL)) {
      static_cast<void>(UpdateVoicemail());
    }
  } else if (cookie == missed_call_cookie_) {
    if (HasType(type_mask_, NOTIFY_TYPE_MISSED_CALLS)) {
      static_cast<void>(UpdateMissedCalls());
    }
  } else if (cookie == shell_notify_cookie_) {
    static_cast<void>(UpdateMessenger());
  } else if (cookie == instant_message_cookie_) {
    static_cast<void>(UpdateInstantMessage());
  }
}

std::uint32_t CPhoneStateWatcher::ReadMissedCallCount() const {
  return static_cast<std::uint32_t>(
      ReadCount(platform::HKEY_CURRENT_USER, platform::kPhoneStateKey, platform::kMissedCallCountValue));
}

std::int32_t CPhoneStateWatcher::ReadVoicemailState() const {
  if (!two_lines_) {
    return ReadCount(platform::HKEY_CURRENT_USER, kVoicemailTotalKey, kVoicemailCountValue);
  }
  const std::int32_t line1 = ReadCount(platform::HKEY_CURRENT_USER, kVoicemailLine1Key, kVoicemailCountValue);
  const std::int32_t line2 = ReadCount(platform::HKEY_CURRENT_USER, kVoicemailLine2Key, kVoicemailCountValue);
  if (line1 == kCountNotTold || line2 == kCountNotTold) {
    return kCountNotTold;
  }
  return line1 + line2;
}

platform::HRESULT CPhoneStateWatcher::ReadVoicemailCount(std::uint32_t* count) const {
  const std::int32_t state = ReadVoicemailState();
  if (state == kCountNotTold) {
    return platform::E_FAIL;
  }
  *count = static_cast<std::uint32_t>(state);
  return platform::S_OK;
}

void CPhoneStateWatcher::DecrementMissedCallCount() {
  std::uint32_t count = ReadMissedCallCount();
  if (count != 0) {
    --count;
  }
  // Marked before the write: the notifier may call back on the write itself.
  self_change_ = true;
  if (platform::Failed(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, platform::kPhoneStateKey,
                                                  platform::kMissedCallCountValue, count))) {
    self_change_ = false;
  }
}

bool CPhoneStateWatcher::TakeSelfChange() {
  const bool own = self_change_;
  self_change_ = false;
  return own;
}

bool CPhoneStateWatcher::CurrentPageIs(NotificationPageKind kind) {
  platform::RefPtr<CPage> current;
  if (model_->GetCount(CountKind::kPages) == 0 ||
      platform::Failed(model_->GetPage(0, PositionMode::kRelative, &current)) || !current) {
    return false;
  }
  return KindOf(*current) == kind;
}

}  // namespace home
