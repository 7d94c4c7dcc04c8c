// How CMessage reads its accounts: one page per store of the store table, classified by its display
// name, in the order text, multimedia, second multimedia, ActiveSync, the other e-mail accounts in the
// table's order, and last the add-account page while there is room for another account.

#include <vector>

#include "home/plugins/message_center/message_model.h"
#include "home/plugins/system/messaging_routines.h"
#include "platform/phone/mail_application.h"

namespace home {
namespace {

constexpr int kAccountListGrowStep = 9;
// The add-account page is offered while fewer stores than this are counted.
constexpr int kMaxCountedStores = 8;

}  // namespace

platform::HRESULT CMessage::EnumerateAccounts() {
  Lock();
  enumerating_ = true;
  const platform::HRESULT hr = EnumerateLocked();
  enumerating_ = false;
  Unlock();
  return hr;
}

platform::HRESULT CMessage::EnumerateLocked() {
  activesync_page_.Reset();
  sms_page_.Reset();
  const auto pages = platform::MakeRef<PageList>();
  RETURN_IF_FAILED(pages->Items().Create(kAccountListGrowStep));
  ReplacePages(pages.Get());
  if (!session_) {
    return platform::E_UNEXPECTED;
  }
  AccountCandidates candidates;
  RETURN_IF_FAILED(ReadStores(&candidates));
  RETURN_IF_FAILED(PlaceCandidates(candidates));
  RETURN_IF_FAILED(PostRefreshViews(RefreshKind::kBoth));
  if (GetCount(CountKind::kPages) > 0) {
    RETURN_IF_FAILED(SetCurrentPage(0, PositionMode::kAbsolute));
  }
  return platform::S_OK;
}

// One page per store of the table; the e-mail pages go into the list at once, the others wait for
// their places at the front.
platform::HRESULT CMessage::ReadStores(AccountCandidates* candidates) {
  platform::RefPtr<platform::IMAPITable> table;
  RETURN_IF_FAILED(session_->GetMsgStoresTable(table.Put()));
  constexpr platform::PropTag kColumns[] = {platform::PR_ENTRYID, platform::PR_DISPLAY_NAME};
  RETURN_IF_FAILED(table->SetColumns(kColumns));
  const std::u16string text_service = std::u16string(platform::kMailServicesKey) + u'\\' + kTextStoreName;
  for (;;) {
    std::vector<platform::PropRow> rows;
    if (platform::Failed(table->QueryRows(1, &rows)) || rows.empty()) {
      return platform::S_OK;
    }
    const platform::PropValue* id_value = platform::FindProp(rows.front(), platform::PR_ENTRYID);
    const platform::PropValue* name_value = platform::FindProp(rows.front(), platform::PR_DISPLAY_NAME);
    const auto* store_id = id_value ? std::get_if<platform::EntryId>(&id_value->value) : nullptr;
    const auto* name = name_value ? std::get_if<std::u16string>(&name_value->value) : nullptr;
    platform::RefPtr<CMessageAccountPageData> page;
    RETURN_IF_FAILED(
        CreateAccountPage(store_id ? std::span<const platform::BYTE>(*store_id) : std::span<const platform::BYTE>(),
                          name ? std::u16string_view(*name) : std::u16string_view(), &page));
    ++candidates->counted_stores;
    switch (page->Type()) {
      case MessageAccountType::ACCOUNT_SMS:
        // Without the text transport the store is there but cannot be used.
        if (MachineKeyExists(text_service)) {
          candidates->sms = std::move(page);
        }
        break;
      case MessageAccountType::ACCOUNT_MMS:
        candidates->multimedia = std::move(page);
        break;
      case MessageAccountType::ACCOUNT_ACTIVESYNC:
        if (activesync_store_id_.empty() && store_id) {
          activesync_store_id_ = *store_id;
        }
        candidates->activesync = std::move(page);
        break;
      default:
        RETURN_IF_FAILED(InsertPage(GetCount(CountKind::kPages), PositionMode::kAbsolute, page.Get(), true));
        break;
    }
  }
}

// Each candidate goes to the front in turn, so that the text page ends up first.
platform::HRESULT CMessage::PlaceCandidates(AccountCandidates& candidates) {
  if (multimedia_over_sms_ && candidates.sms) {
    RETURN_IF_FAILED(CreateMmsPage(*candidates.sms, MessageAccountType::ACCOUNT_MMS, &candidates.multimedia));
  }
  if (candidates.activesync) {
    if (SyncMailEnabled()) {
      RETURN_IF_FAILED(InsertPage(0, PositionMode::kAbsolute, candidates.activesync.Get(), true));
      activesync_page_ = std::move(candidates.activesync);
    } else {
      --candidates.counted_stores;
    }
  }
  if (candidates.multimedia) {
    RETURN_IF_FAILED(AddSecondMmsPage(*candidates.multimedia));
    RETURN_IF_FAILED(InsertPage(0, PositionMode::kAbsolute, candidates.multimedia.Get(), true));
  }
  if (candidates.sms) {
    RETURN_IF_FAILED(InsertPage(0, PositionMode::kAbsolute, candidates.sms.Get(), true));
    sms_page_ = std::move(candidates.sms);
  }
  if (add_account_page_ && candidates.counted_stores < kMaxCountedStores) {
    return InsertPage(GetCount(CountKind::kPages), PositionMode::kAbsolute, add_account_page_.Get(), true);
  }
  return platform::S_OK;
}

MessageAccountType CMessage::ClassifyAccount(std::u16string_view display_name) const {
  if (display_name == kTextStoreName) {
    return MessageAccountType::ACCOUNT_SMS;
  }
  if (!activesync_store_name_.empty() && display_name == activesync_store_name_) {
    return MessageAccountType::ACCOUNT_ACTIVESYNC;
  }
  if (!multimedia_account_name_.empty() && display_name == multimedia_account_name_) {
    return MessageAccountType::ACCOUNT_MMS;
  }
  return MessageAccountType::ACCOUNT_EMAIL;
}

platform::HRESULT CMessage::NewAccountPage(platform::RefPtr<CMessageAccountPageData>* page) {
  auto made = platform::MakeRef<CMessageAccountPageData>(resource_module_);
  RETURN_IF_FAILED(made->Initialize());
  made->SetSession(session_.Get());
  made->SetMultimediaOverSms(multimedia_over_sms_);
  *page = std::move(made);
  return platform::S_OK;
}

platform::HRESULT CMessage::CreateAccountPage(std::span<const platform::BYTE> store_id,
                                              std::u16string_view display_name,
                                              platform::RefPtr<CMessageAccountPageData>* page) {
  platform::RefPtr<platform::IUnknown> object;
  platform::MapiObjectType object_type{};
  RETURN_IF_FAILED(session_->OpenEntry(store_id, &object_type, object.Put()));
  platform::RefPtr<platform::IMsgStore> store;
  RETURN_IF_FAILED(object.As(&store));
  platform::EntryId inbox;
  RETURN_IF_FAILED(store->GetReceiveFolder(u"", &inbox));
  platform::RefPtr<CMessageAccountPageData> made;
  RETURN_IF_FAILED(NewAccountPage(&made));
  made->SetType(ClassifyAccount(display_name));
  made->SetDisplayName(display_name);
  made->SetInboxId(std::move(inbox));
  RETURN_IF_FAILED(made->Refresh());
  *page = std::move(made);
  return platform::S_OK;
}

platform::HRESULT CMessage::CreateMmsPage(const CMessageAccountPageData& source, MessageAccountType type,
                                          platform::RefPtr<CMessageAccountPageData>* page) {
  platform::RefPtr<CMessageAccountPageData> made;
  RETURN_IF_FAILED(NewAccountPage(&made));
  made->SetDisplayName(source.DisplayName());
  made->SetInboxId(source.InboxId());
  made->SetType(type);
  made->SetMessageClass(kMultimediaMessageClass);
  RETURN_IF_FAILED(made->Refresh());
  *page = std::move(made);
  return platform::S_OK;
}

platform::HRESULT CMessage::AddSecondMmsPage(const CMessageAccountPageData& mms_page) {
  if (!MachineKeyExists(kMms2SettingsKey)) {
    return platform::S_FALSE;
  }
  platform::RefPtr<CMessageAccountPageData> second;
  RETURN_IF_FAILED(CreateMmsPage(mms_page, MessageAccountType::ACCOUNT_MMS2, &second));
  return InsertPage(0, PositionMode::kAbsolute, second.Get(), true);
}

}  // namespace home
