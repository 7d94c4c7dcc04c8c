// What the message centre's account page does when the user acts on it: open the account's inbox,
// write a new message, or start the program configured for a multimedia account.

#include <optional>
#include <string>

#include "home/host/util/launch_command.h"
#include "home/plugins/message_center/message_account_page_data.h"
#include "home/plugins/notifications/notification_settings.h"
#include "platform/phone/mail_application.h"

namespace home {
namespace {

constexpr char16_t kLaunchCommandValue[] = u"LaunchCommand";
constexpr char16_t kLaunchParamValue[] = u"LaunchParam";
// The compose request's flags: a new message.
constexpr platform::DWORD kComposeNewMessage = 1;

}  // namespace

platform::HRESULT CMessageAccountPageData::DoAction(PageAction action) {
  switch (action) {
    case PageAction::kSelect:
      return platform::MailSwitchToFolder(inbox_id_);
    case PageAction::kSoftKey2:
      if (type_ == MessageAccountType::ACCOUNT_MMS) {
        return LaunchConfigured(false);
      }
      if (type_ == MessageAccountType::ACCOUNT_MMS2) {
        return LaunchConfigured(true);
      }
      return Compose();
    case PageAction::kTalk:
      return platform::E_NOTIMPL;
    default:
      return platform::S_OK;
  }
}

// The multimedia pages may name a program of their own; the first page falls back to composing, the
// second has nothing else to do.
platform::HRESULT CMessageAccountPageData::LaunchConfigured(bool required) {
  const char16_t* key = AccountSettingsKey(type_);
  const std::optional<std::u16string> command =
      ReadSettingString(platform::HKEY_LOCAL_MACHINE, key, kLaunchCommandValue, kMessageSettingChars);
  if (!command) {
    return required ? platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND) : Compose();
  }
  const std::u16string parameter =
      ReadSettingString(platform::HKEY_LOCAL_MACHINE, key, kLaunchParamValue, kMessageSettingChars).value_or(u"");
  return LaunchCommand(command->c_str(), parameter.c_str());
}

platform::HRESULT CMessageAccountPageData::Compose() const {
  return platform::MailComposeMessage({kComposeNewMessage, display_name_, message_class_});
}

}  // namespace home
