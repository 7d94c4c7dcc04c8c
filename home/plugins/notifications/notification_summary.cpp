// CNotificationModel::UpdateSummary: the condensed page's icon-and-count entries, one per kind of
// notification that has something to show (or, merged, that the model shows at all).

#include <array>
#include <string>
#include <vector>

#include "home/host/util/settings_keys.h"
#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/notifications/phone_state_watcher.h"
#include "platform/base/format.h"
#include "platform/base/message_format.h"
#include "platform/modules/resource.h"

namespace home {
namespace {

enum class SummaryString : platform::UINT {
  kNothingToShow = 1010,
  kCountFormat = 1012,
  kVoicemailUnknown = 1016,
};

// The condensed page's entry count: a number, stored as its decimal text.
constexpr auto kSummaryEntryCount = static_cast<PropertyId>(0x10940013);
constexpr std::size_t kCountChars = 32;

// The message counts of the account pages, by item type, walked one page at a time.
struct MessageTotals {
  std::array<std::uint32_t, static_cast<std::size_t>(NotificationItemType::ITEM_EMAIL) + 1> counts{};
  std::array<bool, static_cast<std::size_t>(NotificationItemType::ITEM_EMAIL) + 1> present{};

  std::uint32_t Count(NotificationItemType type) const { return counts[static_cast<std::size_t>(type)]; }
  bool Has(NotificationItemType type) const { return present[static_cast<std::size_t>(type)]; }
};

}  // namespace

std::u16string CNotificationModel::FormatSummaryCount(std::uint32_t count) const {
  const std::u16string format =
      platform::GetModuleString(resource_module_, static_cast<platform::UINT>(SummaryString::kCountFormat));
  std::array<char16_t, kCountChars> buffer{};
  std::size_t length = 0;
  if (platform::Failed(platform::FormatMessageInserts(buffer, format, &length, count))) {
    return {};
  }
  return {buffer.data(), length};
}

platform::HRESULT CNotificationModel::UpdateSummary() {
  CPage* summary = CondensedPage();
  if (!summary) {
    return platform::S_OK;
  }
  MessageTotals totals;
  for (int i = 0; i < GetCount(CountKind::kPages); ++i) {
    platform::RefPtr<CPage> page = PageAt(i);
    CAccountPageData* account = AsAccountPage(page.Get());
    if (!account || ItemTypeOf(*account) > NotificationItemType::ITEM_EMAIL) {
      continue;
    }
    const auto type = static_cast<std::size_t>(ItemTypeOf(*account));
    totals.present[type] = true;
    totals.counts[type] += MessageCountOf(*page);
  }
  std::vector<SummaryEntry> entries;
  AddCallEntries(&entries);
  using enum NotificationItemType;
  if (HasType(type_mask_, NOTIFY_TYPE_MESSAGES) && (totals.Has(ITEM_SMS) || totals.Has(ITEM_MMS))) {
    entries.push_back(
        {GetTemplateImage(ITEM_SMS), FormatSummaryCount(totals.Count(ITEM_SMS) + totals.Count(ITEM_MMS))});
  }
  bool mail_entry = false;
  if (HasType(type_mask_, NOTIFY_TYPE_EMAIL) && (totals.Has(ITEM_ACTIVESYNC) || totals.Has(ITEM_EMAIL))) {
    const bool activesync_image =
        (totals.Count(ITEM_ACTIVESYNC) != 0 && totals.Count(ITEM_EMAIL) == 0) || !totals.Has(ITEM_EMAIL);
    entries.push_back({GetTemplateImage(activesync_image ? ITEM_ACTIVESYNC : ITEM_EMAIL),
                       FormatSummaryCount(totals.Count(ITEM_ACTIVESYNC) + totals.Count(ITEM_EMAIL))});
    mail_entry = true;
  }
  const bool email_override =
      ReadSettingDword(platform::HKEY_LOCAL_MACHINE, kSettingsKey, kEmailOverrideValue).value_or(0) != 0;
  if (!mail_entry && HasType(type_mask_, NOTIFY_TYPE_EMAIL) && merged_ && !email_override) {
    entries.push_back({GetTemplateImage(ITEM_EMAIL), FormatSummaryCount(0)});
  }
  if (entries.size() > kSummaryEntries) {
    entries.resize(kSummaryEntries);
  }
  return WriteSummary(*summary, entries);
}

void CNotificationModel::AddCallEntries(std::vector<SummaryEntry>* entries) {
  if (!phone_watcher_) {
    return;
  }
  if (HasType(type_mask_, NOTIFY_TYPE_MISSED_CALLS)) {
    const std::uint32_t missed = phone_watcher_->ReadMissedCallCount();
    if (merged_ || missed != 0) {
      entries->push_back({MissedCallTemplate(), FormatSummaryCount(missed)});
    }
  }
  if (!HasType(type_mask_, NOTIFY_TYPE_VOICEMAIL)) {
    return;
  }
  const bool has_page =
      CountPagesOfKind(NotificationPageKind::PAGE_KIND_VOICEMAIL, {}, NotificationItemType::ITEM_ANY) != 0;
  std::uint32_t voicemail = 0;
  const bool known = !has_page || platform::Succeeded(phone_watcher_->ReadVoicemailCount(&voicemail));
  const bool shown = merged_ || (has_page && (voicemail != 0 || !known));
  if (!shown) {
    return;
  }
  entries->push_back({VoicemailTemplate(),
                      known ? FormatSummaryCount(voicemail)
                            : platform::GetModuleString(
                                  resource_module_, static_cast<platform::UINT>(SummaryString::kVoicemailUnknown))});
}

platform::HRESULT CNotificationModel::WriteSummary(CPage& summary, std::span<const SummaryEntry> entries) {
  const std::u16string title =
      entries.empty()
          ? platform::GetModuleString(resource_module_, static_cast<platform::UINT>(SummaryString::kNothingToShow))
          : std::u16string();
  std::array<char16_t, kCountChars> entry_count{};
  static_cast<void>(platform::StringCchPrintf(entry_count, u"%u", static_cast<std::uint32_t>(entries.size())));
  std::vector<PropertyRecord> records;
  records.push_back({PropertyId::kTitle, 0, title.c_str()});
  for (std::size_t k = 0; k < kSummaryEntries; ++k) {
    const bool filled = k < entries.size();
    records.push_back({NumberedIcon(static_cast<int>(k)), 0, filled ? entries[k].image.c_str() : nullptr});
    records.push_back({NumberedText(static_cast<int>(k)), 0, filled ? entries[k].count.c_str() : nullptr});
  }
  records.push_back({kSummaryEntryCount, 0, entry_count.data()});
  summary_entry_count_ = static_cast<std::uint32_t>(entries.size());
  return summary.SetProperties(records);
}

}  // namespace home
