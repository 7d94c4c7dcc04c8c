#include "home/plugins/notifications/missed_call_page_data.h"

#include "home/host/util/display_style.h"
#include "home/host/util/image_references.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/phone_page_texts.h"
#include "home/plugins/system/zone_pictures.h"
#include "include/home/pim_source.h"
#include "platform/base/format.h"
#include "platform/locale/date_time_format.h"

namespace home {
namespace {

constexpr char16_t kSingleCallIconKey[] = u"pzNotifications_missedcall";
constexpr char16_t kSummaryIconKey[] = u"pzNotifications_multi_missedcalls";
// The count of a one-call page, in the first numbered text.
constexpr PropertyId kSingleCallCountText = NumberedText(0);
constexpr char16_t kOneCall[] = u"1";
constexpr std::size_t kDateChars = 80;
// The time line: prefix, date, a blank and the time of day, cut to the line's length.
constexpr char16_t kCallTimeFormat[] = u"%s%s %s";
constexpr std::size_t kCallTimeChars = 260;

}  // namespace

CMissedCallPageData::CMissedCallPageData(CNotificationModel* model, const char16_t* image_class)
    : CNotificationPageData(model, image_class) {
  SetKind(NotificationPageKind::PAGE_KIND_MISSED_CALL);
}

CMissedCallPageData::~CMissedCallPageData() = default;

platform::HRESULT CMissedCallPageData::LoadDefaultIcon() {
  RETURN_IF_FAILED(CNotificationPageData::LoadDefaultIcon());
  RETURN_IF_FAILED(GetClassImageName(IconSource(), kSingleCallIconKey, single_icon_));
  return GetClassImageName(IconSource(), kSummaryIconKey, summary_icon_);
}

platform::HRESULT CMissedCallPageData::WriteSoftKey2Text() {
  return SetPhonePageString(
      *this, PropertyId::kSoftKey2Text,
      Model()->IsMerged() ? PhonePageString::kMissedCallSoftKeyMerged : PhonePageString::kSoftKeyDismiss);
}

platform::HRESULT CMissedCallPageData::Update(std::uint32_t count,
                                              const std::optional<platform::FILETIME>& newest_end) {
  RETURN_IF_FAILED(CPage::Initialize());
  summary_ = true;
  count_ = count;
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, summary_icon_.data()));
  RETURN_IF_FAILED(SetPhonePageString(*this, PropertyId::kTitle, PhonePageString::kMissedCallsTitle));
  std::u16string line = LoadPhonePageString(PhonePageString::kNoMissedCalls);
  if (count != 0) {
    RETURN_IF_FAILED(FormatPhonePageString(PhonePageString::kMissedCallsLine, static_cast<std::int32_t>(count), &line));
  }
  if (count == 0 && GetDisplayStyle() == DisplayStyle::kQuartz) {
    RETURN_IF_FAILED(SetPageString(this, line, PropertyId::kText3, kPageIconPathChars));
    RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kText2, u""));
  } else {
    RETURN_IF_FAILED(SetPageString(this, line, PropertyId::kText1, kPageIconPathChars));
    if (count != 0 && newest_end) {
      RETURN_IF_FAILED(FormatCallTime(LoadPhonePageString(PhonePageString::kMissedCallsTimePrefix), *newest_end));
    } else {
      RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kText2, u""));
    }
  }
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kCountText, CountText(static_cast<std::int32_t>(count)).c_str()));
  RETURN_IF_FAILED(WriteSoftKey2Text());
  if (count == 0) {
    ClearMarks();
  }
  return platform::S_OK;
}

platform::HRESULT CMissedCallPageData::UpdateFromCallLog(const MissedCallRecord& record) {
  RETURN_IF_FAILED(CPage::Initialize());
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, single_icon_.data()));
  RETURN_IF_FAILED(SetPhonePageString(*this, PropertyId::kTitle, PhonePageString::kMissedCallTitle));
  if (!record.number.empty()) {
    caller_number_ = record.number.substr(0, kCallerNumberChars - 1);
    has_number_ = true;
  }
  if (!record.name.empty() || !record.number.empty()) {
    RETURN_IF_FAILED(FindCaller(record));
  } else {
    RETURN_IF_FAILED(SetPhonePageString(*this, PropertyId::kText1, PhonePageString::kUnknownCaller));
  }
  if (!record.name.empty() && !record.number.empty() && !record.name_type.empty()) {
    const platform::HMODULE telephony_strings = Model()->GetTelephonyStrings();
    if (!telephony_strings) {
      return platform::E_FAIL;
    }
    std::array<char16_t, kPageIconPathChars> zone_picture{};
    if (platform::Succeeded(GetZonePicturePath(record.name_type, zone_picture, telephony_strings))) {
      RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kSmallIcon, zone_picture.data()));
    }
  }
  RETURN_IF_FAILED(FormatCallTime(u"", record.end));
  RETURN_IF_FAILED(WriteSoftKey2Text());
  return SetPageProperty(this, kSingleCallCountText, kOneCall);
}

platform::HRESULT CMissedCallPageData::FindCaller(const MissedCallRecord& record) {
  const bool by_name = !record.name.empty();
  const std::u16string& text = by_name ? record.name : record.number;
  const platform::DWORD kind =
      platform::kFindContactWhole | (by_name ? platform::kFindContactByName : platform::kFindContactByNumber);
  RETURN_IF_FAILED(SetPageString(this, text, PropertyId::kText1, kPageIconPathChars));
  // A caller the contacts do not know only goes without a picture.
  platform::RefPtr<platform::IPOutlookApp2> app;
  IPimSource* pim = Model()->PimSource();
  if (!pim || platform::Failed(pim->GetApplication(app.Put()))) {
    return platform::S_OK;
  }
  platform::RefPtr<platform::IItem> item;
  platform::RefPtr<platform::IContact> contact;
  if (platform::FindMatchingContact(app.Get(), text, kind, item.Put()) == platform::S_OK &&
      platform::Succeeded(item.As(&contact))) {
    SetContact(contact.Get());
  }
  return platform::S_OK;
}

platform::HRESULT CMissedCallPageData::FormatCallTime(std::u16string_view prefix, const platform::FILETIME& time) {
  platform::FILETIME local{};
  platform::SYSTEMTIME system{};
  if (!platform::FileTimeToLocalFileTime(&time, &local) || !platform::FileTimeToSystemTime(&local, &system)) {
    return platform::E_FAIL;
  }
  std::array<char16_t, kDateChars> date{};
  std::array<char16_t, kDateChars> clock{};
  if (platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, platform::DATE_SHORTDATE, &system, u"", date) == 0 ||
      platform::GetTimeFormat(platform::LOCALE_USER_DEFAULT, platform::TIME_NOSECONDS, &system, u"", clock) == 0) {
    return platform::E_FAIL;
  }
  const std::u16string prefix_text(prefix);
  std::array<char16_t, kCallTimeChars> line{};
  const platform::HRESULT formatted =
      platform::StringCchPrintf(line, kCallTimeFormat, prefix_text.c_str(), date.data(), clock.data());
  if (formatted != platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
    RETURN_IF_FAILED(formatted);
  }
  return SetPageString(this, line.data(), PropertyId::kText2, kCallTimeChars);
}

}  // namespace home
