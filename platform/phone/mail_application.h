#pragma once

// What the home screen asks of the mail application: show an account, a folder or a message, compose a
// message, start the new-account wizard. This platform shows nothing: each request is told to the shell
// (the simulator prints it as it prints launches). Any thread.

#include <span>
#include <string_view>

#include "platform/base/hresult.h"

namespace platform {

// Where the mail application keeps each account's settings: HKLM kMailServicesKey\<store display name>,
// among them the string kFriendlyNameValue, the name the user gave the account.
constexpr char16_t kMailServicesKey[] = u"Software\\Zerizozed\\Inbox\\Svc";
constexpr char16_t kFriendlyNameValue[] = u"FriendlyName";

// Shows the account named `account`: a store's friendly name, or else its display name.
// MAPI_E_NOT_FOUND when no store has that name, E_INVALIDARG for an empty name.
HRESULT MailSwitchToAccount(std::u16string_view account, DWORD flags);

// Shows the folder, or the message, with that entry id. MAPI_E_INVALID_ENTRYID for an id of the wrong
// form, MAPI_E_NOT_FOUND for a folder or message that is gone.
HRESULT MailSwitchToFolder(std::span<const BYTE> folder_id);
HRESULT MailDisplayMessage(std::span<const BYTE> message_id);

struct MailComposeInfo {
  DWORD flags = 0;
  // As for MailSwitchToAccount; empty for the account the application chooses.
  std::u16string_view account;
  // "IPM.MMS" for a multimedia message; empty for the account's own kind.
  std::u16string_view message_class;
};
HRESULT MailComposeMessage(const MailComposeInfo& info);

HRESULT MailLaunchNewAccountWizard();

}  // namespace platform
