#include "home/plugins/notifications/voicemail_page_data.h"

#include "home/host/util/image_references.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/page_launch.h"
#include "home/plugins/notifications/phone_page_texts.h"
#include "platform/phone/phone_calls.h"

namespace home {
namespace {

constexpr char16_t kOneVoicemailIconKey[] = u"pzNotifications_voicemail";
constexpr char16_t kSeveralVoicemailsIconKey[] = u"pzNotifications_multi_voicemails";

}  // namespace

CVoicemailPageData::CVoicemailPageData(CNotificationModel* model, const char16_t* image_class)
    : CNotificationPageData(model, image_class) {
  SetKind(NotificationPageKind::PAGE_KIND_VOICEMAIL);
}

CVoicemailPageData::~CVoicemailPageData() = default;

platform::HRESULT CVoicemailPageData::LoadDefaultIcon() {
  RETURN_IF_FAILED(CNotificationPageData::LoadDefaultIcon());
  RETURN_IF_FAILED(GetClassImageName(IconSource(), kSeveralVoicemailsIconKey, several_icon_));
  return GetClassImageName(IconSource(), kOneVoicemailIconKey, one_icon_);
}

platform::HRESULT CVoicemailPageData::Update(std::int32_t count) {
  RETURN_IF_FAILED(CPage::Initialize());
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, count == 1 ? one_icon_.data() : several_icon_.data()));
  RETURN_IF_FAILED(SetPhonePageString(*this, PropertyId::kTitle, PhonePageString::kVoicemailTitle));
  std::u16string count_text = kCountNotToldText;
  if (count == kCountNotTold) {
    RETURN_IF_FAILED(SetPhonePageString(*this, PropertyId::kText1, PhonePageString::kVoicemailNotTold));
  } else {
    std::u16string line;
    if (count == 1) {
      line = LoadPhonePageString(PhonePageString::kVoicemailOne);
    } else if (count == 0) {
      line = LoadPhonePageString(PhonePageString::kVoicemailNone);
    } else {
      RETURN_IF_FAILED(FormatPhonePageString(PhonePageString::kVoicemailCountLine, count, &line));
    }
    RETURN_IF_FAILED(SetPageString(this, line, PropertyId::kText1, kPageIconPathChars));
    count_text = CountText(count);
  }
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kCountText, count_text.c_str()));
  RETURN_IF_FAILED(SetPhonePageString(
      *this, PropertyId::kSoftKey2Text,
      Model()->IsMerged() ? PhonePageString::kVoicemailSoftKeyMerged : PhonePageString::kSoftKeyDismiss));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kText2, u""));
  count_ = count;
  if (GetMessageCount() == 0) {
    ClearMarks();
  }
  return platform::S_OK;
}

platform::HRESULT CVoicemailPageData::CallVoicemail() {
  return WithLaunchFeedback(kCallProgressTarget, [] { return platform::PhoneCallVoicemail(); });
}

platform::HRESULT CVoicemailPageData::DoAction(PageAction action) {
  const bool merged = Model()->IsMerged();
  if (action == PageAction::kSelect || (action == PageAction::kSoftKey2 && merged)) {
    // A call that did not go out keeps the page.
    RETURN_IF_FAILED(CallVoicemail());
  } else if (action != PageAction::kSoftKey2) {
    return platform::E_NOTIMPL;
  }
  if (!merged) {
    RETURN_IF_FAILED(Model()->RemovePageOf(this));
  }
  return Model()->UpdateSummary();
}

}  // namespace home
