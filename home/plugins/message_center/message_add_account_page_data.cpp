#include "home/plugins/message_center/message_add_account_page_data.h"

#include <optional>
#include <string>

#include "home/host/util/launch_command.h"
#include "home/plugins/message_center/message_model.h"
#include "home/plugins/notifications/add_account_page_data.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/notifications/page_launch.h"

namespace home {

platform::HRESULT CMessageAddAccountPageData::DoAction(PageAction action) {
  switch (action) {
    case PageAction::kSelect:
      return StartAccountWizard();
    case PageAction::kSoftKey2:
      return SoftKey2();
    case PageAction::kTalk:
      return platform::E_NOTIMPL;
    default:
      return platform::S_OK;
  }
}

platform::HRESULT CMessageAddAccountPageData::SoftKey2() {
  if (!owner_ || !owner_->IsAddAccountHidable()) {
    return ExecuteShellFile(kInboxTarget);
  }
  // Hiding the page releases the model's reference on it.
  const platform::RefPtr<CPage> keep(this);
  CMessage* owner = owner_;
  RETURN_IF_FAILED(owner->ClearAddNewAccount());
  RETURN_IF_FAILED(owner->EnumerateAccounts());
  const std::optional<std::u16string> command = ReadSettingString(platform::HKEY_LOCAL_MACHINE, kAddNewAccountKey,
                                                                  kNotifyLaunchCommandValue, kMessageSettingChars);
  return LaunchCommand(command ? command->c_str() : nullptr, nullptr);
}

}  // namespace home
