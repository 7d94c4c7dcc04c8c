// How CMessageStoreWatcher turns messages into pages: the collapse of an account's messages, the pages
// of accounts without messages, and the removal of a message that was read or went away.

#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/entry_id_compare.h"
#include "home/plugins/notifications/message_store_watcher.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"

namespace home {
namespace {

// The account pages of one store and item type, in page order.
std::vector<platform::RefPtr<CAccountPageData>> PagesOf(CNotificationModel& model,
                                                        std::span<const platform::BYTE> store_id,
                                                        NotificationItemType type) {
  std::vector<platform::RefPtr<CAccountPageData>> pages;
  for (int i = 0; i < model.GetCount(CountKind::kPages); ++i) {
    platform::RefPtr<CPage> page;
    if (platform::Failed(model.GetPage(i, PositionMode::kAbsolute, &page))) {
      continue;
    }
    CAccountPageData* account = AsAccountPage(page.Get());
    if (account && ItemTypeOf(*account) == type && SameEntryId(StoreIdOf(*account), store_id)) {
      pages.emplace_back(account);
    }
  }
  return pages;
}

}  // namespace

std::vector<platform::RefPtr<CAccountPageData>> CMessageStoreWatcher::StorePages(
    std::span<const platform::BYTE> store_id, NotificationItemType type) const {
  return PagesOf(*model_, store_id, type);
}

bool CMessageStoreWatcher::HasStorePage(std::span<const platform::BYTE> store_id) {
  for (int i = 0; i < model_->GetCount(CountKind::kPages); ++i) {
    platform::RefPtr<CPage> page;
    if (platform::Failed(model_->GetPage(i, PositionMode::kAbsolute, &page))) {
      continue;
    }
    CAccountPageData* account = AsAccountPage(page.Get());
    if (account && SameEntryId(StoreIdOf(*account), store_id)) {
      return true;
    }
  }
  return false;
}

bool CMessageStoreWatcher::CurrentPageIsOfStore(std::span<const platform::BYTE> store_id) {
  platform::RefPtr<CPage> page;
  if (model_->GetCount(CountKind::kPages) == 0 ||
      platform::Failed(model_->GetPage(model_->GetCurrentIndex(), PositionMode::kAbsolute, &page))) {
    return false;
  }
  CAccountPageData* account = AsAccountPage(page.Get());
  return account && SameEntryId(StoreIdOf(*account), store_id);
}

platform::HRESULT CMessageStoreWatcher::AddItem(std::span<const platform::BYTE> message_id,
                                                std::span<const platform::BYTE> store_id, NotificationItemType type) {
  const std::vector<platform::RefPtr<CAccountPageData>> pages = StorePages(store_id, type);
  std::uint32_t held = 0;
  bool collapsed = false;
  for (const auto& page : pages) {
    held += MessageCountOf(*page);
    collapsed = collapsed || MessageCountOf(*page) > 1;
  }
  // A threshold of 0 would fold into a collapsed page that cannot exist yet: every message collapses.
  const std::uint32_t threshold = std::max<std::uint32_t>(model_->CollapseThreshold(), 1);
  // Decided before any page goes: the user keeps looking at this account.
  const bool make_current = CurrentPageIsOfStore(store_id);
  platform::RefPtr<CAccountPageData> page;
  if (held + 1 == threshold) {
    RETURN_IF_FAILED(CreateCollapsedPage(type, message_id, store_id, &page));
    RETURN_IF_FAILED(model_->RemovePages(NotificationPageKind::PAGE_KIND_ACCOUNT, store_id, type));
  } else if (held + 1 > threshold || collapsed) {
    RETURN_IF_FAILED(AddToCollapsedPage(type, message_id, store_id, &page));
    RETURN_IF_FAILED(model_->RemovePages(NotificationPageKind::PAGE_KIND_ACCOUNT, store_id, type));
  } else {
    // Built first: a message without a sender changes nothing.
    RETURN_IF_FAILED(CreateSinglePage(type, message_id, store_id, &page));
    RETURN_IF_FAILED(RemoveEmptyPages(store_id, type));
  }
  RETURN_IF_FAILED(model_->InsertPageOrdered(page.Get(), make_current));
  RETURN_IF_FAILED(model_->PostNotifyFrame());
  return model_->UpdateSummary();
}

platform::HRESULT CMessageStoreWatcher::RemoveEmptyPages(std::span<const platform::BYTE> store_id,
                                                         NotificationItemType type) {
  for (const auto& page : StorePages(store_id, type)) {
    if (MessageCountOf(*page) == 0) {
      RETURN_IF_FAILED(model_->RemovePageOf(page.Get()));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::ClearStorePages(NotificationItemType type,
                                                        std::span<const platform::BYTE> store_id) {
  if (!model_) {
    return platform::E_UNEXPECTED;
  }
  // The id may belong to a page that goes now.
  const platform::EntryId store(store_id.begin(), store_id.end());
  if (!model_->IsMerged()) {
    RETURN_IF_FAILED(model_->RemovePages(NotificationPageKind::PAGE_KIND_ACCOUNT, store, type));
    return model_->ScheduleSummaryRefresh();
  }
  const int current = model_->GetCurrentIndex();
  RETURN_IF_FAILED(model_->RemovePages(NotificationPageKind::PAGE_KIND_ACCOUNT, store, type));
  platform::RefPtr<CAccountPageData> empty;
  RETURN_IF_FAILED(CreateCollapsedPage(type, {}, store, &empty));
  RETURN_IF_FAILED(model_->InsertPageOrdered(empty.Get(), false));
  if (current >= 0 && current < model_->GetCount(CountKind::kPages)) {
    RETURN_IF_FAILED(model_->SetCurrentPage(current, PositionMode::kAbsolute));
  }
  return model_->ScheduleSummaryRefresh();
}

platform::HRESULT CMessageStoreWatcher::RemoveMessage(std::span<const platform::BYTE> message_id) {
  platform::RefPtr<CAccountPageData> page;
  for (int i = 0; !page && i < model_->GetCount(CountKind::kPages); ++i) {
    platform::RefPtr<CPage> candidate;
    if (platform::Succeeded(model_->GetPage(i, PositionMode::kAbsolute, &candidate))) {
      CAccountPageData* account = AsAccountPage(candidate.Get());
      if (account && HoldsMessageId(*account, message_id)) {
        page = platform::RefPtr<CAccountPageData>(account);
      }
    }
  }
  if (page) {
    RETURN_IF_FAILED(RemoveFromPage(*page, message_id));
  }
  return model_->UpdateSummary();
}

platform::HRESULT CMessageStoreWatcher::RemoveFromPage(CAccountPageData& page,
                                                       std::span<const platform::BYTE> message_id) {
  page.RemoveMessageId(message_id);
  RETURN_IF_FAILED(WriteCountLine(page));
  RETURN_IF_FAILED(model_->PostRefreshViews(RefreshKind::kBoth));
  const NotificationItemType type = ItemTypeOf(page);
  const platform::EntryId store(StoreIdOf(page).begin(), StoreIdOf(page).end());
  const std::uint32_t left = MessageCountOf(page);
  if (left == 0) {
    // Other single pages of the account keep their messages.
    if (StorePages(store, type).size() > 1) {
      return model_->RemovePageOf(&page);
    }
    return ClearStorePages(type, store);
  }
  if (left != 1) {
    return platform::S_OK;
  }
  platform::RefPtr<CAccountPageData> single;
  const platform::EntryId remaining = page.FirstMessageId();
  RETURN_IF_FAILED(CreateSinglePage(type, remaining, store, &single));
  return model_->ReplacePageOf(&page, single.Get());
}

}  // namespace home
