#pragma once

// What the message centre reads besides the message stores: the settings of its account pages, the
// switch of its add-account page, the multimedia account the phone publishes and the texts of the
// general module it shows. UI thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "home/plugins/page.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace home {

// The kind of account a message-centre page stands for.
enum class MessageAccountType : std::uint32_t {
  ACCOUNT_SMS = 0,         // the store named kTextStoreName
  ACCOUNT_MMS = 1,         // the multimedia account
  ACCOUNT_MMS2 = 2,        // a second page of the multimedia account
  ACCOUNT_ACTIVESYNC = 5,  // the store of the mail synchronised with a server
  ACCOUNT_EMAIL = 6,       // any other store
  ACCOUNT_ADD = 7,         // the page that offers to add an account
};

constexpr char16_t kMessageCenterModelName[] = u"CMessage";

// The settings key of the account types that have one (the text and the two multimedia pages): their
// line 1, soft key, count format and, for the multimedia pages, a program of their own.
constexpr char16_t kSmsSettingsKey[] = u"Software\\Zerizozed\\Plaza\\CMessage\\SMS";
constexpr char16_t kMmsSettingsKey[] = u"Software\\Zerizozed\\Plaza\\CMessage\\MMS";
constexpr char16_t kMms2SettingsKey[] = u"Software\\Zerizozed\\Plaza\\CMessage\\MMS2";
constexpr const char16_t* AccountSettingsKey(MessageAccountType type) {
  switch (type) {
    case MessageAccountType::ACCOUNT_SMS:
      return kSmsSettingsKey;
    case MessageAccountType::ACCOUNT_MMS:
      return kMmsSettingsKey;
    case MessageAccountType::ACCOUNT_MMS2:
      return kMms2SettingsKey;
    default:
      return nullptr;
  }
}
constexpr char16_t kTextStoreName[] = u"SMS";
constexpr char16_t kMultimediaMessageClass[] = u"IPM.MMS";

// The operator's settings of the add-account page, and of the account pictures and wizard.
constexpr char16_t kAddNewAccountKey[] = u"Software\\Zerizozed\\Plaza\\CMessage\\AddNewAccount";
constexpr char16_t kAddNewAccountEnabledValue[] = u"Enabled";
constexpr char16_t kAddNewAccountHidableValue[] = u"Hidable";
constexpr char16_t kNotifyLaunchCommandValue[] = u"NotifyLaunchCommand";
constexpr char16_t kMessageCenterSecurityKey[] = u"Security\\Plaza\\CMessage";

// What the phone publishes of the multimedia account: its store's name and its unread messages.
constexpr char16_t kMultimediaStateKey[] = u"System\\State\\Messages\\MMS";
constexpr char16_t kMultimediaAccountNameValue[] = u"Account Name";
constexpr std::size_t kMultimediaAccountNameChars = 33;
constexpr char16_t kMultimediaUnreadKey[] = u"System\\State\\Messages\\MMS\\Unread";
constexpr char16_t kMultimediaUnreadValue[] = u"Count";

// Whether the mail synchronised with a server is being synchronised right now.
constexpr char16_t kActiveSyncStateKey[] = u"System\\State\\ActiveSync";
constexpr char16_t kActiveSyncSynchronizingValue[] = u"Synchronizing";

// Page texts are cut to this many characters with the terminator; settings texts are read up to the
// given lengths.
constexpr std::size_t kMessagePageTextChars = 80;
constexpr std::size_t kMessageSettingChars = 260;
constexpr std::size_t kSoftKeySettingChars = 30;

// The general module's texts of the message centre.
enum class MessageCenterString : platform::UINT {
  kTitle = 1100,
  kSoftKeyCompose = 1102,
  kAddAccountLine = 1104,
  kAddAccountSoftKey = 1105,
  kUnreadCountFormat = 1106,
  kAddAccountSoftKeyHide = 1108,
};

// The string, or E_UNEXPECTED when the module does not hold it.
platform::HRESULT LoadMessageCenterString(platform::HMODULE module, MessageCenterString id, std::u16string* text);
// The string as the page's display text `property`, cut to kMessagePageTextChars.
platform::HRESULT SetMessageCenterString(CPage& page, platform::HMODULE module, PropertyId property,
                                         MessageCenterString id);

// Whether the key HKLM `key` exists.
bool MachineKeyExists(std::u16string_view key);

}  // namespace home
