#include "home/plugins/notifications/message_store_watcher.h"

#include "home/host/util/resource_modules.h"
#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/add_account_page_data.h"
#include "home/plugins/notifications/entry_id_compare.h"
#include "home/plugins/notifications/message_texts.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/system/messaging_routines.h"
#include "include/home/mapi_source.h"
#include "include/home/pim_source.h"
#include "platform/base/case_compare.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"

namespace home {
namespace {

constexpr char16_t kMmsStateKey[] = u"System\\State\\Messages\\MMS";
constexpr char16_t kMmsAccountNameValue[] = u"Account Name";
constexpr std::size_t kMmsAccountNameChars = 33;
constexpr char16_t kActiveSyncKey[] = u"Security\\Software\\Zerizozed\\ActiveSync";
constexpr char16_t kMultipleExchangeValue[] = u"MultipleExchange";
constexpr char16_t kTextStoreName[] = u"SMS";

// The mail resources are needed only while the stores are first read.
class ScopedDataModule {
 public:
  explicit ScopedDataModule(std::u16string_view name)
      : module_(platform::LoadLibraryEx(name, platform::LOAD_LIBRARY_AS_DATAFILE)) {}
  ~ScopedDataModule() {
    if (module_) {
      platform::FreeLibrary(module_);
    }
  }
  ScopedDataModule(const ScopedDataModule&) = delete;
  ScopedDataModule& operator=(const ScopedDataModule&) = delete;
  platform::HMODULE Get() const { return module_; }

 private:
  platform::HMODULE module_;
};

template <typename T>
const T* ValueOf(const platform::PropRow& row, platform::PropTag tag) {
  const platform::PropValue* value = platform::FindProp(row, tag);
  return value ? std::get_if<T>(&value->value) : nullptr;
}

}  // namespace

// The watcher's face to the MAPI source; it lives and counts with the watcher.
class CMessageStoreWatcher::Sink final : public IMapiSink {
 public:
  explicit Sink(CMessageStoreWatcher& watcher) : watcher_(watcher) {}

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (!object) {
      return platform::E_POINTER;
    }
    *object = nullptr;
    if (iid != IMapiSink::kIid && iid != platform::IUnknown::kIid) {
      return platform::E_NOINTERFACE;
    }
    *object = static_cast<IMapiSink*>(this);
    AddRef();
    return platform::S_OK;
  }
  std::uint32_t AddRef() override { return watcher_.AddRef(); }
  std::uint32_t Release() override { return watcher_.Release(); }
  platform::HRESULT OnMapiNotify(platform::DWORD connection, const platform::MapiNotification& notification) override {
    return watcher_.OnMapiNotify(connection, notification);
  }

 private:
  CMessageStoreWatcher& watcher_;
};

CMessageStoreWatcher::CMessageStoreWatcher(NotificationTypeMask mask, const char16_t* image_class)
    : sink_(std::make_unique<Sink>(*this)), type_mask_(mask), image_class_(image_class) {}

CMessageStoreWatcher::~CMessageStoreWatcher() = default;

platform::HRESULT CMessageStoreWatcher::QueryMapiSink(const platform::IID& iid, void** object) {
  if (iid != IMapiSink::kIid) {
    return platform::E_NOINTERFACE;
  }
  return sink_->QueryInterface(iid, object);
}

platform::HRESULT CMessageStoreWatcher::Initialize(CNotificationModel* model, ITimerService* host,
                                                   ITimerSink* /*owner*/) {
  if (!model || !host) {
    return platform::E_INVALIDARG;
  }
  const ScopedDataModule mail_resources(kMailResourcesName);
  resource_module_ = GetResourceModule();
  if (!resource_module_) {
    return platform::E_FAIL;
  }
  model_ = model;
  RETURN_IF_FAILED(host->QueryInterface(IMapiSource::kIid, reinterpret_cast<void**>(mapi_source_.Put())));
  RETURN_IF_FAILED(host->QueryInterface(IPimSource::kIid, reinterpret_cast<void**>(pim_source_.Put())));
  RETURN_IF_FAILED(mapi_source_->GetSession(session_.Put()));
  // The owner would answer the sink request with this very sink: the model forwards it here.
  RETURN_IF_FAILED(mapi_source_->Advise(sink_.get(), kWatchedMapiEvents, &connection_));
  advised_ = true;
  activesync_store_name_ = platform::GetModuleString(mail_resources.Get(), kActiveSyncStoreNameString);
  ReadMmsAccountName();
  ReadMultipleExchange();
  RETURN_IF_FAILED(EnumerateStores());
  RETURN_IF_FAILED(ReadPageStrings());
  RETURN_IF_FAILED(SyncStorePages());
  if (model_->IsMerged() && HasType(type_mask_, NOTIFY_TYPE_EMAIL) && email_account_count_ == 0) {
    RETURN_IF_FAILED(AddAccountPage());
  }
  return platform::S_OK;
}

void CMessageStoreWatcher::Uninitialize() {
  if (advised_ && mapi_source_) {
    static_cast<void>(mapi_source_->Unadvise(connection_));
  }
  advised_ = false;
  mapi_source_.Reset();
  pim_source_.Reset();
}

void CMessageStoreWatcher::ReadMmsAccountName() {
  mms_account_name_ =
      ReadSettingString(platform::HKEY_CURRENT_USER, kMmsStateKey, kMmsAccountNameValue, kMmsAccountNameChars)
          .value_or(std::u16string());
  mms_over_sms_ = platform::CompareNoCase(mms_account_name_, kTextStoreName) == 0;
}

void CMessageStoreWatcher::ReadMultipleExchange() {
  multiple_exchange_ =
      ReadSettingDword(platform::HKEY_CURRENT_USER, kActiveSyncKey, kMultipleExchangeValue).value_or(0) != 0;
}

platform::HRESULT CMessageStoreWatcher::EnumerateStores() {
  stores_.clear();
  email_account_count_ = 0;
  if (!session_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<platform::IMAPITable> table;
  RETURN_IF_FAILED(session_->GetMsgStoresTable(table.Put()));
  constexpr platform::PropTag kColumns[] = {platform::PR_ENTRYID, platform::PR_DISPLAY_NAME,
                                            platform::PR_IPM_SUBTREE_ENTRYID};
  RETURN_IF_FAILED(table->SetColumns(kColumns));
  for (;;) {
    std::vector<platform::PropRow> rows;
    if (platform::Failed(table->QueryRows(1, &rows)) || rows.empty()) {
      return platform::S_OK;
    }
    RETURN_IF_FAILED(AcceptStore(*session_, rows.front()));
  }
}

platform::HRESULT CMessageStoreWatcher::AcceptStore(platform::IMAPISession& session, const platform::PropRow& row) {
  const auto* store_id = ValueOf<platform::EntryId>(row, platform::PR_ENTRYID);
  const auto* name_value = ValueOf<std::u16string>(row, platform::PR_DISPLAY_NAME);
  const auto* subtree_id = ValueOf<platform::EntryId>(row, platform::PR_IPM_SUBTREE_ENTRYID);
  if (!store_id) {
    return platform::MAPI_E_NOT_FOUND;
  }
  platform::RefPtr<platform::IUnknown> object;
  platform::MapiObjectType type{};
  RETURN_IF_FAILED(session.OpenEntry(*store_id, &type, object.Put()));
  platform::RefPtr<platform::IMsgStore> store;
  RETURN_IF_FAILED(object->QueryInterface(platform::IMsgStore::kIid, reinterpret_cast<void**>(store.Put())));
  platform::EntryId inbox;
  RETURN_IF_FAILED(store->GetReceiveFolder(u"", &inbox));
  const std::u16string_view name = name_value ? std::u16string_view(*name_value) : std::u16string_view();
  if (name == kTextStoreName) {
    if (!IsSmsAvailable() || IsSmsMmsOverridden()) {
      return platform::S_OK;
    }
    text_inbox_ = inbox;
  } else if (!mms_account_name_.empty() && name == mms_account_name_) {
    if (IsSmsMmsOverridden()) {
      return platform::S_OK;
    }
    mms_inbox_ = inbox;
  } else if (!activesync_store_name_.empty() && name == activesync_store_name_) {
    if (IsEmailOverridden()) {
      return platform::S_OK;
    }
    if (activesync_store_.empty()) {
      activesync_store_ = *store_id;
      activesync_inbox_ = inbox;
    }
    if (!SyncMailEnabled() || multiple_exchange_) {
      return platform::S_OK;
    }
    ++email_account_count_;
  } else {
    if (IsEmailOverridden()) {
      return platform::S_OK;
    }
    ++email_account_count_;
  }
  stores_.push_back({subtree_id ? *subtree_id : platform::EntryId(), inbox, *store_id});
  return platform::S_OK;
}

const StoreRecord* CMessageStoreWatcher::FindInbox(std::span<const platform::BYTE> folder_id) const {
  for (const StoreRecord& store : stores_) {
    if (!folder_id.empty() && SameEntryId(store.inbox_id, folder_id)) {
      return &store;
    }
  }
  return nullptr;
}

const StoreRecord* CMessageStoreWatcher::FindSubtree(std::span<const platform::BYTE> folder_id) const {
  for (const StoreRecord& store : stores_) {
    if (!folder_id.empty() && SameEntryId(store.subtree_id, folder_id)) {
      return &store;
    }
  }
  return nullptr;
}

NotificationItemType CMessageStoreWatcher::StoreType(const StoreRecord& store) const {
  if (!text_inbox_.empty() && SameEntryId(store.inbox_id, text_inbox_)) {
    return NotificationItemType::ITEM_SMS;
  }
  if (!mms_inbox_.empty() && SameEntryId(store.inbox_id, mms_inbox_)) {
    return NotificationItemType::ITEM_MMS;
  }
  if (!activesync_inbox_.empty() && SameEntryId(store.inbox_id, activesync_inbox_)) {
    return NotificationItemType::ITEM_ACTIVESYNC;
  }
  return NotificationItemType::ITEM_EMAIL;
}

bool CMessageStoreWatcher::IsTypeEnabled(NotificationItemType type) const {
  if (IsTextType(type)) {
    return HasType(type_mask_, NOTIFY_TYPE_MESSAGES);
  }
  return IsMailType(type) && HasType(type_mask_, NOTIFY_TYPE_EMAIL);
}

platform::HRESULT CMessageStoreWatcher::ReadPageStrings() {
  struct TitleSetting {
    const char16_t* value;
    MessageString fallback;
    std::u16string* text;
  };
  const TitleSetting settings[] = {
      {u"SMSTitle", MessageString::kTextTitle, &text_title_},
      {u"MMSTitle", MessageString::kMmsTitle, &mms_title_},
      {u"SMSCountFormat", MessageString::kTextCountFormat, &text_count_format_},
      {u"MMSCountFormat", MessageString::kMmsCountFormat, &mms_count_format_},
  };
  for (const TitleSetting& setting : settings) {
    if (auto text = ReadSettingString(platform::HKEY_LOCAL_MACHINE, kPageTextsKey, setting.value, kPageTextChars)) {
      *setting.text = std::move(*text);
    } else {
      RETURN_IF_FAILED(LoadMessageString(resource_module_, setting.fallback, setting.text));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::RequestRefresh() {
  return model_ ? model_->ScheduleSummaryRefresh() : platform::E_UNEXPECTED;
}

platform::HRESULT CMessageStoreWatcher::RemovePage(CPage* page) {
  return model_ ? model_->RemovePageOf(page) : platform::E_UNEXPECTED;
}

}  // namespace home
