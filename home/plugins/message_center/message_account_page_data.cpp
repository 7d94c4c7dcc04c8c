#include "home/plugins/message_center/message_account_page_data.h"

#include <algorithm>
#include <array>
#include <optional>

#include "home/host/util/image_references.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/system/messaging_routines.h"
#include "home/plugins/windows_live/carrier_resources.h"
#include "platform/base/format.h"
#include "platform/phone/mail_application.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr char16_t kDisplayNameValue[] = u"DisplayName";
constexpr char16_t kSoftKeyTextValue[] = u"SK2Text";
constexpr char16_t kUnreadCountFormatValue[] = u"UnreadCountFormat";
constexpr char16_t kAccountImageValue[] = u"Image";
constexpr std::size_t kUnreadLineChars = 260;

std::u16string_view PictureKeyOf(MessageAccountType type) {
  switch (type) {
    case MessageAccountType::ACCOUNT_SMS:
      return u"pzMessageCenter_textmessages";
    case MessageAccountType::ACCOUNT_MMS:
      return u"pzMessageCenter_mediamessages";
    case MessageAccountType::ACCOUNT_MMS2:
      return u"pzMessageCenter_mediamessages2";
    default:
      return u"pzMessageCenter_email";
  }
}

std::optional<std::u16string> ReadTypeSetting(MessageAccountType type, std::u16string_view value, std::size_t chars) {
  const char16_t* key = AccountSettingsKey(type);
  return key ? ReadSettingString(platform::HKEY_LOCAL_MACHINE, key, value, chars) : std::nullopt;
}

}  // namespace

CMessageAccountPageData::CMessageAccountPageData(platform::HMODULE resource_module)
    : CPage(kMessageCenterModelName), resource_module_(resource_module) {}

bool CMessageAccountPageData::IsMultimedia() const {
  return type_ == MessageAccountType::ACCOUNT_MMS || type_ == MessageAccountType::ACCOUNT_MMS2;
}

platform::HRESULT CMessageAccountPageData::Refresh() {
  RETURN_IF_FAILED(SetMessageCenterString(*this, resource_module_, PropertyId::kTitle, MessageCenterString::kTitle));
  RETURN_IF_FAILED(ReadUnreadCount());
  std::u16string soft_key;
  RETURN_IF_FAILED(LoadMessageCenterString(resource_module_, MessageCenterString::kSoftKeyCompose, &soft_key));
  if (IsMultimedia()) {
    soft_key = ReadTypeSetting(type_, kSoftKeyTextValue, kSoftKeySettingChars).value_or(soft_key);
  }
  RETURN_IF_FAILED(SetText(PropertyId::kText1, AccountLine()));
  RETURN_IF_FAILED(SetText(PropertyId::kSoftKey2Text, soft_key));
  std::u16string count_line;
  if (unread_count_ != 0) {
    std::u16string format;
    RETURN_IF_FAILED(FormatUnreadCount(&format));
    std::array<char16_t, kUnreadLineChars> line{};
    const platform::HRESULT formatted = platform::StringCchPrintf(line, format, unread_count_);
    if (formatted != platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
      RETURN_IF_FAILED(formatted);
    }
    count_line = line.data();
  }
  RETURN_IF_FAILED(SetText(PropertyId::kText2, count_line));
  return LoadAccountImage();
}

platform::HRESULT CMessageAccountPageData::ReadUnreadCount() {
  if (!session_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<platform::IUnknown> object;
  platform::MapiObjectType object_type{};
  RETURN_IF_FAILED(session_->OpenEntry(inbox_id_, &object_type, object.Put()));
  platform::RefPtr<platform::IMAPIFolder> inbox;
  RETURN_IF_FAILED(object.As(&inbox));
  platform::PropValue unread;
  RETURN_IF_FAILED(platform::HrGetOneProp(inbox.Get(), platform::PR_CONTENT_UNREAD, &unread));
  const auto* folder_count = std::get_if<platform::LONG>(&unread.value);
  if (!folder_count) {
    return platform::MAPI_E_NOT_FOUND;
  }
  // The multimedia messages are counted by the phone; over SMS they sit in the text inbox too.
  platform::DWORD multimedia = 0;
  const bool has_multimedia = platform::Succeeded(platform::RegistryGetDWORD(
      platform::HKEY_CURRENT_USER, kMultimediaUnreadKey, kMultimediaUnreadValue, &multimedia));
  std::int64_t count = *folder_count;
  if (type_ == MessageAccountType::ACCOUNT_SMS && multimedia_over_sms_ && has_multimedia) {
    count -= multimedia;
  } else if (IsMultimedia()) {
    count = has_multimedia ? multimedia : 0;
  }
  unread_count_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, INT32_MAX));
  return platform::S_OK;
}

platform::HRESULT CMessageAccountPageData::FormatUnreadCount(std::u16string* format) const {
  if (std::optional<std::u16string> configured = ReadTypeSetting(type_, kUnreadCountFormatValue, kMessageSettingChars);
      configured && IsCountFormat(*configured)) {
    *format = std::move(*configured);
    return platform::S_OK;
  }
  RETURN_IF_FAILED(LoadMessageCenterString(resource_module_, MessageCenterString::kUnreadCountFormat, format));
  return IsCountFormat(*format) ? platform::S_OK : platform::E_UNEXPECTED;
}

std::u16string CMessageAccountPageData::AccountLine() const {
  if (std::optional<std::u16string> configured = ReadTypeSetting(type_, kDisplayNameValue, kMessageSettingChars)) {
    return std::move(*configured);
  }
  std::optional<std::u16string> friendly_name;
  if (platform::Succeeded(ReadRegistryStringAlloc(display_name_, platform::kFriendlyNameValue, &friendly_name)) &&
      friendly_name) {
    return std::move(*friendly_name);
  }
  return display_name_;
}

platform::HRESULT CMessageAccountPageData::LoadAccountImage() {
  // Accounts of one mail domain share a picture: the key is named by the part from the '@' on.
  const std::u16string_view name(display_name_);
  const std::size_t at = name.find(u'@');
  std::u16string key(kMessageCenterSecurityKey);
  key += u'\\';
  key += at == std::u16string_view::npos ? name : name.substr(at);
  std::u16string picture =
      ReadSettingString(platform::HKEY_LOCAL_MACHINE, key, kAccountImageValue, kMaxImageTextChars).value_or(u"");
  if (picture.empty()) {
    std::array<char16_t, kMaxImageTextChars> class_image{};
    RETURN_IF_FAILED(GetClassImageName(kMessageCenterModelName, PictureKeyOf(type_), class_image));
    picture = class_image.data();
  }
  return SetPageProperty(this, PropertyId::kPicture, picture.c_str());
}

platform::HRESULT CMessageAccountPageData::SetText(PropertyId id, std::u16string_view text) {
  return SetPageString(this, text, id, kMessagePageTextChars);
}

}  // namespace home
