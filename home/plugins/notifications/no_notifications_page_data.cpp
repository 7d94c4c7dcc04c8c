#include "home/plugins/notifications/no_notifications_page_data.h"

#include <string>

#include "home/host/util/image_references.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/notifications/page_launch.h"
#include "platform/modules/resource.h"
#include "platform/phone/phone_calls.h"

namespace home {
namespace {

constexpr char16_t kIconKey[] = u"pzNotifications_nonotifications";

enum class NoNotificationsString : platform::UINT {
  kTitle = 1009,
  kLine = 1010,
  kSoftKey = 1011,
};

platform::HRESULT SetString(CPage& page, PropertyId id, NoNotificationsString string) {
  const std::u16string text = platform::GetModuleString(GetResourceModule(), static_cast<platform::UINT>(string));
  return SetPageProperty(&page, id, text.c_str());
}

}  // namespace

CNoNotificationsPageData::CNoNotificationsPageData(CNotificationModel* model, const char16_t* icon_source)
    : CNotificationPageData(model, icon_source) {
  SetKind(NotificationPageKind::PAGE_KIND_NO_NOTIFICATIONS);
}

platform::HRESULT CNoNotificationsPageData::LoadDefaultIcon() {
  RETURN_IF_FAILED(CNotificationPageData::LoadDefaultIcon());
  return GetClassImageName(IconSource(), kIconKey, icon_);
}

platform::HRESULT CNoNotificationsPageData::Initialize(std::uint32_t /*reserved*/) {
  RETURN_IF_FAILED(CPage::Initialize());
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, icon_.data()));
  RETURN_IF_FAILED(SetString(*this, PropertyId::kTitle, NoNotificationsString::kTitle));
  RETURN_IF_FAILED(SetString(*this, PropertyId::kText1, NoNotificationsString::kLine));
  return SetString(*this, PropertyId::kSoftKey2Text, NoNotificationsString::kSoftKey);
}

platform::HRESULT CNoNotificationsPageData::DoAction(PageAction action) {
  if (action == PageAction::kSelect) {
    return ExecuteShellFile(kInboxTarget);
  }
  if (action != PageAction::kSoftKey2) {
    return platform::E_NOTIMPL;
  }
  return WithLaunchFeedback(kCallProgressTarget,
                            [] { return platform::PhoneShowApplication(platform::kPhoneViewDialer); });
}

}  // namespace home
