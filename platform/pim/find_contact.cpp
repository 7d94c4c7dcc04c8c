/*
 * Looks a contact up by display name or telephone number in the database now in use.
 * FindMatchingContact checks its arguments, reads the whole contact list and tries each record
 * with Matches, stopping at the first hit. The hit goes back as an item built from that record.
 */
#include <algorithm>

#include "platform/base/case_compare.h"
#include "platform/pim/pim.h"
#include "platform/pim/pim_database.h"
#include "platform/pim/pim_items.h"

namespace platform {
namespace {

constexpr DWORD kFindKinds = kFindContactByNumber | kFindContactByEmail | kFindContactByName;

// The digits of a telephone number: blanks, dashes, brackets and a leading plus are formatting.
std::u16string DigitsOf(std::u16string_view number) {
  std::u16string digits;
  std::copy_if(number.begin(), number.end(), std::back_inserter(digits),
               [](char16_t character) { return character >= u'0' && character <= u'9'; });
  return digits;
}

bool Matches(const pim::ContactRecord& contact, std::u16string_view text, DWORD flags) {
  if ((flags & kFindContactByName) != 0 && CompareNoCase(contact.name, text) == 0) {
    return true;
  }
  // The store keeps one telephone number a contact and no e-mail address: an address never matches.
  if ((flags & kFindContactByNumber) != 0) {
    const std::u16string digits = DigitsOf(text);
    // Text without digits, such as "home", must not match: its empty digit string would equal that
    // of a contact with no number. The comparison is whole, so "+1 555-0100" becomes 15550100 and
    // does not match a stored 555-0100.
    return !digits.empty() && DigitsOf(contact.number) == digits;
  }
  return false;
}

}  // namespace

HRESULT FindMatchingContact(IPOutlookApp* app, std::u16string_view text, DWORD flags, IItem** contact) {
  // Cleared before the checks, so that failures and S_FALSE leave null.
  if (contact) {
    *contact = nullptr;
  }
  if (!app || !contact || text.empty() || (flags & kFindKinds) == 0) {
    return E_INVALIDARG;
  }
  const auto database = pim::PimDatabase::Current();
  if (!database) {
    return E_OUTOFMEMORY;
  }
  std::vector<pim::ContactRecord> contacts;
  RETURN_IF_FAILED(database->ListContacts(&contacts));
  const auto found = std::find_if(contacts.begin(), contacts.end(),
                                  [&](const pim::ContactRecord& candidate) { return Matches(candidate, text, flags); });
  if (found == contacts.end()) {
    return S_FALSE;
  }
  *contact = pim::MakeContactItem(std::move(*found)).Detach();
  return S_OK;
}

}  // namespace platform
