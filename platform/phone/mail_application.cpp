/*
 * Turns mail requests into a target name and an arguments string for the shell. A request that
 * names an account, folder or message is first checked against the message database: accounts are
 * resolved to a store's display name with the help of the registry, and entry ids are decoded and
 * looked up. A check that fails returns its error before ReportRequest, so the observer hears
 * nothing of that request.
 */
#include "platform/phone/mail_application.h"

#include <array>
#include <string>
#include <vector>

#include "platform/messaging/entry_id.h"
#include "platform/messaging/message_database.h"
#include "platform/phone/phone_requests.h"
#include "platform/registry/registry_helpers.h"

namespace platform {
namespace {

constexpr char16_t kSwitchToAccount[] = u"mail-switch-to-account";
constexpr char16_t kSwitchToFolder[] = u"mail-switch-to-folder";
constexpr char16_t kDisplayMessage[] = u"mail-display-message";
constexpr char16_t kCompose[] = u"mail-compose";
constexpr char16_t kNewAccountWizard[] = u"mail-new-account-wizard";
constexpr std::size_t kFriendlyNameChars = 260;
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";
constexpr int kNibbleBits = 4;
constexpr BYTE kNibbleMask = 0xF;

// A friendly name that cannot be read gives an empty string. That matches no request, because the
// callers of ResolveAccount refuse or skip an empty account first.
std::u16string FriendlyNameOf(const std::u16string& display_name) {
  std::array<WCHAR, kFriendlyNameChars> friendly{};
  const std::u16string key = std::u16string(kMailServicesKey) + u'\\' + display_name;
  if (Failed(RegistryGetString(HKEY_LOCAL_MACHINE, key, kFriendlyNameValue, friendly))) {
    return {};
  }
  return friendly.data();
}

// The display name of the store that `account` names: by friendly name first, then by display name.
HRESULT ResolveAccount(std::u16string_view account, std::u16string* display_name) {
  const auto database = messaging::MessageDatabase::Current();
  if (!database) {
    return E_OUTOFMEMORY;
  }
  std::vector<messaging::ObjectRef> stores;
  RETURN_IF_FAILED(database->ListStores(&stores));
  // The names are gathered before any is compared, so a friendly name in a later store wins over a
  // display name in an earlier one. With store "B" called "C" and store "A" called "B", asking for
  // "B" gives "A".
  std::vector<std::u16string> names;
  for (const messaging::ObjectRef store : stores) {
    const std::array tags{PR_DISPLAY_NAME};
    PropRow row;
    RETURN_IF_FAILED(database->ReadProps(store, tags, &row));
    const PropValue* name = FindProp(row, PR_DISPLAY_NAME);
    // A store with no display name, or one that is not a string, is passed over; a failed
    // ReadProps ends the whole search.
    const auto* text = name ? std::get_if<std::u16string>(&name->value) : nullptr;
    if (text) {
      names.push_back(*text);
    }
  }
  for (const std::u16string& name : names) {
    if (FriendlyNameOf(name) == account) {
      *display_name = name;
      return S_OK;
    }
  }
  for (const std::u16string& name : names) {
    if (name == account) {
      *display_name = name;
      return S_OK;
    }
  }
  return MAPI_E_NOT_FOUND;
}

HRESULT CheckEntry(std::span<const BYTE> entry_id, MapiObjectType type) {
  const std::optional<messaging::ObjectRef> object = messaging::DecodeEntryId(entry_id);
  // A well-formed id of the other kind, such as a message's id given to MailSwitchToFolder, is
  // refused here without asking the database.
  if (!object || object->type != type) {
    return MAPI_E_INVALID_ENTRYID;
  }
  const auto database = messaging::MessageDatabase::Current();
  return database ? database->Exists(*object) : E_OUTOFMEMORY;
}

std::u16string HexOf(std::span<const BYTE> bytes) {
  std::u16string text;
  for (const BYTE byte : bytes) {
    // High half first, two digits a byte and no separators: the bytes 0x0A and 0xF3 give "0AF3".
    text += kHexDigits[byte >> kNibbleBits];
    text += kHexDigits[byte & kNibbleMask];
  }
  return text;
}

}  // namespace

HRESULT MailSwitchToAccount(std::u16string_view account, DWORD /*flags*/) {
  if (account.empty()) {
    return E_INVALIDARG;
  }
  std::u16string display_name;
  RETURN_IF_FAILED(ResolveAccount(account, &display_name));
  // The store's display name is reported even when the caller gave the friendly name, so both
  // spellings produce the same request.
  phone::ReportRequest(kSwitchToAccount, display_name);
  return S_OK;
}

HRESULT MailSwitchToFolder(std::span<const BYTE> folder_id) {
  RETURN_IF_FAILED(CheckEntry(folder_id, MapiObjectType::kFolder));
  phone::ReportRequest(kSwitchToFolder, HexOf(folder_id));
  return S_OK;
}

HRESULT MailDisplayMessage(std::span<const BYTE> message_id) {
  RETURN_IF_FAILED(CheckEntry(message_id, MapiObjectType::kMessage));
  phone::ReportRequest(kDisplayMessage, HexOf(message_id));
  return S_OK;
}

HRESULT MailComposeMessage(const MailComposeInfo& info) {
  std::u16string display_name;
  if (!info.account.empty()) {
    RETURN_IF_FAILED(ResolveAccount(info.account, &display_name));
  }
  // The separator is written even when a side is empty: "Work" with "IPM.MMS" gives
  // "Work;IPM.MMS", and neither gives ";".
  phone::ReportRequest(kCompose, display_name + u';' + std::u16string(info.message_class));
  return S_OK;
}

HRESULT MailLaunchNewAccountWizard() {
  phone::ReportRequest(kNewAccountWizard, u"");
  return S_OK;
}

}  // namespace platform
