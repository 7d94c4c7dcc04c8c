#include "home/plugins/notifications/add_account_page_data.h"

#include <optional>
#include <string>

#include "home/host/util/launch_command.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/notifications/page_launch.h"
#include "platform/phone/mail_application.h"

namespace home {
namespace {

// The operator may replace the mail application's account wizard by a command of its own.
constexpr char16_t kMessageCenterKey[] = u"Security\\Plaza\\CMessage";
constexpr char16_t kWizardCommandValue[] = u"AccountWizardCommand";
constexpr char16_t kWizardParamValue[] = u"AccountWizardParam";
constexpr std::size_t kCommandChars = 260;

std::optional<std::u16string> ReadWizardSetting(std::u16string_view value) {
  return ReadSettingString(platform::HKEY_LOCAL_MACHINE, kMessageCenterKey, value, kCommandChars);
}

}  // namespace

platform::HRESULT StartAccountWizard() {
  if (const std::optional<std::u16string> command = ReadWizardSetting(kWizardCommandValue)) {
    const std::u16string parameter = ReadWizardSetting(kWizardParamValue).value_or(std::u16string());
    return LaunchCommand(command->c_str(), parameter.c_str());
  }
  return WithLaunchFeedback(kInboxTarget, [] { return platform::MailLaunchNewAccountWizard(); });
}

platform::HRESULT CAddAccountPageData::DoAction(PageAction action) {
  switch (action) {
    case PageAction::kSelect:
      return StartAccountWizard();
    case PageAction::kSoftKey2:
      return ExecuteShellFile(kInboxTarget);
    case PageAction::kTalk:
      return platform::E_NOTIMPL;
    default:
      return platform::S_OK;
  }
}

}  // namespace home
