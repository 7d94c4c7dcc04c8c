#include "home/plugins/notifications/account_page_data.h"

#include <algorithm>
#include <cstring>

#include "home/plugins/notifications/entry_id_compare.h"

namespace home {

CAccountPageData::CAccountPageData(CNotificationModel* model, CMessageStoreWatcher* watcher,
                                   const char16_t* icon_source)
    : CNotificationPageData(model, icon_source), watcher_(watcher) {
  SetKind(NotificationPageKind::PAGE_KIND_ACCOUNT);
}

CAccountPageData::~CAccountPageData() = default;

void CAccountPageData::AddMessageId(std::span<const platform::BYTE> message_id) {
  message_ids_.emplace_back(message_id.begin(), message_id.end());
}

bool CAccountPageData::RemoveMessageId(std::span<const platform::BYTE> message_id) {
  const auto found = std::ranges::find_if(
      message_ids_, [message_id](const platform::EntryId& held) { return SameEntryId(held, message_id); });
  if (found == message_ids_.end()) {
    return false;
  }
  message_ids_.erase(found);
  return true;
}

bool CAccountPageData::HoldsMessage(std::span<const platform::BYTE> message_id) const {
  return std::ranges::any_of(message_ids_,
                             [message_id](const platform::EntryId& held) { return SameEntryId(held, message_id); });
}

platform::HRESULT CAccountPageData::GetFirstIdSize(std::uint32_t* size) const {
  if (!size) {
    return platform::E_INVALIDARG;
  }
  if (message_ids_.empty()) {
    return platform::E_FAIL;
  }
  *size = static_cast<std::uint32_t>(message_ids_.front().size());
  return platform::S_OK;
}

platform::HRESULT CAccountPageData::CopyIds(std::uint32_t capacity, std::uint32_t id_size, platform::BYTE* buffer,
                                            std::uint32_t* bytes) const {
  if (!buffer || !bytes) {
    return platform::E_INVALIDARG;
  }
  std::uint32_t written = 0;
  for (const platform::EntryId& id : message_ids_) {
    if (id.size() != id_size) {
      continue;
    }
    if (written + id_size > capacity) {
      break;
    }
    std::memcpy(buffer + written, id.data(), id_size);
    written += id_size;
  }
  *bytes = written;
  return platform::S_OK;
}

}  // namespace home
