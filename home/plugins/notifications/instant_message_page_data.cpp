#include "home/plugins/notifications/instant_message_page_data.h"

#include "home/host/util/image_references.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/notifications/page_launch.h"
#include "home/plugins/notifications/phone_page_texts.h"
#include "home/plugins/notifications/phone_state_watcher.h"
#include "platform/registry/registry_helpers.h"

namespace home {

struct InstantMessagePageTraits {
  NotificationItemType type;
  const char16_t* icon_key;
  PhonePageString title;
};

namespace {

constexpr InstantMessagePageTraits kMessengerTraits{NotificationItemType::ITEM_MESSENGER, u"pzNotifications_msim",
                                                    PhonePageString::kMessengerTitle};
constexpr InstantMessagePageTraits kClientTraits{NotificationItemType::ITEM_INSTANT_MESSAGE,
                                                 u"pzNotifications_genericim", PhonePageString::kInstantMessageTitle};
constexpr char16_t kMessengerProgram[] = u"WLMMessenger";
constexpr std::size_t kLaunchChars = 260;

}  // namespace

CInstantMessagePageBase::CInstantMessagePageBase(CNotificationModel* model, const InstantMessagePageTraits& traits)
    : CAccountPageData(model, nullptr, kNotificationImageClass), traits_(traits) {
  SetItemType(traits.type);
}

CInstantMessagePageBase::~CInstantMessagePageBase() = default;

platform::HRESULT CInstantMessagePageBase::LoadDefaultIcon() {
  RETURN_IF_FAILED(CAccountPageData::LoadDefaultIcon());
  return GetClassImageName(IconSource(), traits_.icon_key, icon_);
}

platform::HRESULT CInstantMessagePageBase::Update(std::int32_t count) {
  RETURN_IF_FAILED(CPage::Initialize());
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, icon_.data()));
  RETURN_IF_FAILED(SetPhonePageString(*this, PropertyId::kTitle, traits_.title));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kText1, u""));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kText2, u""));
  RETURN_IF_FAILED(SetPhonePageString(*this, PropertyId::kSoftKey2Text, PhonePageString::kSoftKeyDismiss));
  const std::u16string count_text = count == kCountNotTold ? std::u16string(kCountNotToldText) : CountText(count);
  return SetPageProperty(this, PropertyId::kCountText, count_text.c_str());
}

platform::HRESULT CInstantMessagePageBase::Dismiss() {
  return Model()->RemovePageOf(this);
}

CMessengerNotificationPageData::CMessengerNotificationPageData(CNotificationModel* model)
    : CInstantMessagePageBase(model, kMessengerTraits) {}

platform::HRESULT CMessengerNotificationPageData::DoAction(PageAction action) {
  if (action == PageAction::kSelect) {
    return ExecuteShellFile(kMessengerProgram);
  }
  if (action != PageAction::kSoftKey2) {
    return platform::E_NOTIMPL;
  }
  RETURN_IF_FAILED(Dismiss());
  platform::DWORD notify = 0;
  if (platform::Succeeded(
          platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kShellNotifyKey, kShellNotifyValue, &notify))) {
    return platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kShellNotifyKey, kShellNotifyValue,
                                      notify & ~kMessengerNotifyBit);
  }
  return platform::S_OK;
}

CInstantMessageNotificationPageData::CInstantMessageNotificationPageData(CNotificationModel* model)
    : CInstantMessagePageBase(model, kClientTraits) {}

platform::HRESULT CInstantMessageNotificationPageData::DoAction(PageAction action) {
  if (action == PageAction::kSelect) {
    const std::optional<std::u16string> program =
        ReadSettingString(platform::HKEY_LOCAL_MACHINE, kInstantMessageKey, kInstantMessageLaunchValue, kLaunchChars);
    if (!program) {
      return platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND);
    }
    return ExecuteShellFile(program->c_str());
  }
  if (action != PageAction::kSoftKey2) {
    return platform::E_NOTIMPL;
  }
  RETURN_IF_FAILED(Dismiss());
  return platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kInstantMessageKey, kInstantMessageNotifyValue, 0);
}

}  // namespace home
