// The page-list operations of CNotificationModel: where a page goes, which pages go, and the counts the
// watchers and the summary read.

#include "home/plugins/notifications/entry_id_compare.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"
#include "platform/base/case_compare.h"

namespace home {
namespace {

// The model's lock for one operation; the same thread may take it again.
class ModelLock {
 public:
  explicit ModelLock(IPluginModel& model) : model_(model) { model_.Lock(); }
  ~ModelLock() { model_.Unlock(); }
  ModelLock(const ModelLock&) = delete;
  ModelLock& operator=(const ModelLock&) = delete;

 private:
  IPluginModel& model_;
};

// Groups of the grouped insert that come after the missed calls and voicemail, in item-type order.
constexpr std::uint32_t kLastGroupedType = static_cast<std::uint32_t>(NotificationItemType::ITEM_ACTIVESYNC);

std::uint32_t TypeNumber(NotificationItemType type) {
  return static_cast<std::uint32_t>(type);
}

bool IsAccountPageOfTypeBelow(CPage* page, std::uint32_t type) {
  CAccountPageData* account = page ? AsAccountPage(page) : nullptr;
  return account && TypeNumber(ItemTypeOf(*account)) < type;
}

}  // namespace

platform::RefPtr<CPage> CNotificationModel::PageAt(int index) {
  platform::RefPtr<CPage> page;
  static_cast<void>(GetPage(index, PositionMode::kAbsolute, &page));
  return page;
}

platform::HRESULT CNotificationModel::InsertPageOrdered(CPage* page, bool make_current) {
  switch (insert_algorithm_) {
    case PageInsertAlgorithm::kGrouped:
      return InsertPageGrouped(page, make_current);
    case PageInsertAlgorithm::kByKind:
      return InsertPageByKind(page, make_current);
  }
  return platform::E_FAIL;
}

int CNotificationModel::GroupedPosition(CPage& page) {
  const int count = GetCount(CountKind::kPages);
  const NotificationPageKind kind = KindOf(page);
  if (kind == NotificationPageKind::PAGE_KIND_MISSED_CALL) {
    return 0;
  }
  int i = 0;
  while (i < count && KindOf(*PageAt(i)) == NotificationPageKind::PAGE_KIND_MISSED_CALL) {
    ++i;
  }
  if (kind == NotificationPageKind::PAGE_KIND_VOICEMAIL) {
    return i;
  }
  while (i < count && KindOf(*PageAt(i)) == NotificationPageKind::PAGE_KIND_VOICEMAIL) {
    ++i;
  }
  CAccountPageData* account = AsAccountPage(&page);
  const std::uint32_t type = account ? TypeNumber(ItemTypeOf(*account)) : 0;
  for (std::uint32_t t = 0; t <= kLastGroupedType; ++t) {
    while (i < count && IsAccountPageOfTypeBelow(PageAt(i).Get(), t)) {
      ++i;
    }
    if (type <= t) {
      return i;
    }
  }
  // Mail accounts in title order.
  const std::u16string_view title = TitleOf(*account);
  while (i < count) {
    CAccountPageData* other = AsAccountPage(PageAt(i).Get());
    if (!other || platform::CompareNoCase(TitleOf(*other), title) > 0) {
      break;
    }
    ++i;
  }
  return i;
}

platform::HRESULT CNotificationModel::InsertPageGrouped(CPage* page, bool make_current) {
  if (!page) {
    return platform::E_INVALIDARG;
  }
  const int position = GroupedPosition(*page);
  RETURN_IF_FAILED(InsertPage(position, PositionMode::kAbsolute, page, MessageCountOf(*page) != 0));
  if (make_current) {
    RETURN_IF_FAILED(CPluginModel::SetCurrentPage(position, PositionMode::kAbsolute));
  }
  return PostRefreshViews(RefreshKind::kBoth);
}

platform::HRESULT CNotificationModel::InsertPageByKind(CPage* page, bool make_current) {
  if (!page) {
    return platform::E_INVALIDARG;
  }
  int position = 0;
  {
    ModelLock lock(*this);
    const NotificationPageKind kind = KindOf(*page);
    CAccountPageData* account = AsAccountPage(page);
    for (int i = GetCount(CountKind::kPages) - 1; i >= 0; --i) {
      platform::RefPtr<CPage> other = PageAt(i);
      if (ToPageKind(KindOf(*other)) > ToPageKind(kind)) {
        continue;
      }
      CAccountPageData* other_account = AsAccountPage(other.Get());
      if (!account || !other_account || ItemTypeOf(*other_account) < ItemTypeOf(*account)) {
        position = i + 1;
        break;
      }
    }
    const bool changed = kind == NotificationPageKind::PAGE_KIND_NONE || MessageCountOf(*page) != 0;
    RETURN_IF_FAILED(InsertPage(position, PositionMode::kAbsolute, page, changed));
    inserted_ = true;
    if (make_current) {
      RETURN_IF_FAILED(CPluginModel::SetCurrentPage(position, PositionMode::kAbsolute));
    }
  }
  return PostPageListChanged();
}

platform::HRESULT CNotificationModel::RemovePages(NotificationPageKind kind, std::span<const platform::BYTE> store_id,
                                                  NotificationItemType type) {
  {
    ModelLock lock(*this);
    for (int i = GetCount(CountKind::kPages) - 1; i >= 0; --i) {
      platform::RefPtr<CPage> page = PageAt(i);
      if (!page || KindOf(*page) != kind) {
        continue;
      }
      if (kind == NotificationPageKind::PAGE_KIND_ACCOUNT) {
        CAccountPageData* account = AsAccountPage(page.Get());
        if (!account) {
          continue;
        }
        const NotificationItemType page_type = ItemTypeOf(*account);
        const bool messenger =
            type == NotificationItemType::ITEM_MESSENGER && page_type == NotificationItemType::ITEM_MESSENGER;
        const bool of_store =
            (type == NotificationItemType::ITEM_ANY || type == page_type) && SameEntryId(StoreIdOf(*account), store_id);
        if (!messenger && !of_store) {
          continue;
        }
      }
      RETURN_IF_FAILED(RemovePage(i, PositionMode::kAbsolute));
    }
  }
  return PostPageListChanged();
}

platform::HRESULT CNotificationModel::RemovePageOf(CPage* page) {
  {
    ModelLock lock(*this);
    int index = 0;
    RETURN_IF_FAILED(FindPage(static_cast<const CPage*>(page), &index));
    RETURN_IF_FAILED(RemovePage(index, PositionMode::kAbsolute));
  }
  return PostRefreshViews(RefreshKind::kBoth);
}

platform::HRESULT CNotificationModel::ReplacePageOf(CPage* old_page, CPage* new_page) {
  {
    ModelLock lock(*this);
    int index = 0;
    RETURN_IF_FAILED(FindPage(static_cast<const CPage*>(old_page), &index));
    RETURN_IF_FAILED(ReplacePage(index, PositionMode::kAbsolute, new_page));
  }
  return PostRefreshViews(RefreshKind::kBoth);
}

std::uint32_t CNotificationModel::CountPagesOfKind(NotificationPageKind kind, std::span<const platform::BYTE> entry_id,
                                                   NotificationItemType type) {
  ModelLock lock(*this);
  std::uint32_t count = 0;
  for (int i = 0; i < GetCount(CountKind::kPages); ++i) {
    platform::RefPtr<CPage> page = PageAt(i);
    if (!page || KindOf(*page) != kind) {
      continue;
    }
    CAccountPageData* account = AsAccountPage(page.Get());
    if (kind != NotificationPageKind::PAGE_KIND_ACCOUNT) {
      ++count;
    } else if (!account) {
      continue;
    } else if (type == NotificationItemType::ITEM_MESSENGER) {
      count += ItemTypeOf(*account) == NotificationItemType::ITEM_MESSENGER ? 1U : 0U;
    } else if (SameEntryId(StoreIdOf(*account), entry_id) || HoldsMessageId(*account, entry_id)) {
      count += MessageCountOf(*page);
    }
  }
  return count;
}

std::uint32_t CNotificationModel::CountMessagePages(NotificationItemType type) {
  ModelLock lock(*this);
  std::uint32_t count = 0;
  for (int i = 0; i < GetCount(CountKind::kPages); ++i) {
    CAccountPageData* account = AsAccountPage(PageAt(i).Get());
    count += account && ItemTypeOf(*account) == type ? 1U : 0U;
  }
  return count;
}

bool CNotificationModel::HasMessagePage(NotificationItemType type, bool only_with_messages) {
  ModelLock lock(*this);
  for (int i = 0; i < GetCount(CountKind::kPages); ++i) {
    platform::RefPtr<CPage> page = PageAt(i);
    CAccountPageData* account = AsAccountPage(page.Get());
    if (account && ItemTypeOf(*account) == type && (!only_with_messages || MessageCountOf(*page) != 0)) {
      return true;
    }
  }
  return false;
}

bool CNotificationModel::HoldsMessage(std::span<const platform::BYTE> message_id) {
  ModelLock lock(*this);
  for (int i = 0; i < GetCount(CountKind::kPages); ++i) {
    CAccountPageData* account = AsAccountPage(PageAt(i).Get());
    if (account && HoldsMessageId(*account, message_id)) {
      return true;
    }
  }
  return false;
}

void CNotificationModel::MarkCurrentPageSeen() {
  platform::RefPtr<CPage> page;
  if (platform::Succeeded(GetPage(GetCurrentIndex(), PositionMode::kAbsolute, &page))) {
    ClearUnseen(*page);
  }
}

int CNotificationModel::GetCount(CountKind kind) {
  if (kind != CountKind::kUnseenBeforeCurrent && kind != CountKind::kUnseenAfterCurrent) {
    return CPluginModel::GetCount(kind);
  }
  ModelLock lock(*this);
  const int current = GetCurrentIndex();
  const int count = CPluginModel::GetCount(CountKind::kPages);
  const int first = kind == CountKind::kUnseenBeforeCurrent ? 0 : current + 1;
  const int end = kind == CountKind::kUnseenBeforeCurrent ? current : count;
  int unseen = 0;
  for (int i = first; i < end; ++i) {
    platform::RefPtr<CPage> page = PageAt(i);
    unseen += page && IsUnseen(*page) ? 1 : 0;
  }
  return unseen;
}

platform::HRESULT CNotificationModel::SetCurrentPage(int position, PositionMode mode) {
  if (mode != PositionMode::kFirstNew) {
    return CPluginModel::SetCurrentPage(position, mode);
  }
  ModelLock lock(*this);
  int index = 0;
  for (int i = 0; i < GetCount(CountKind::kPages); ++i) {
    platform::RefPtr<CPage> page = PageAt(i);
    if (page && KindOf(*page) != NotificationPageKind::PAGE_KIND_NONE && MessageCountOf(*page) != 0) {
      index = i;
      break;
    }
  }
  if (GetCount(CountKind::kPages) == 0) {
    return platform::S_OK;
  }
  return CPluginModel::SetCurrentPage(index, PositionMode::kAbsolute);
}

}  // namespace home
