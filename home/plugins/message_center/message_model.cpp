#include "home/plugins/message_center/message_model.h"

#include <array>

#include "home/host/util/image_references.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/system/messaging_routines.h"
#include "platform/base/case_compare.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr char16_t kAddAccountPicture[] = u"pzMessageCenter_addnewaccount";
// Stores come and go, are renamed, and their inboxes' counts change.
constexpr platform::DWORD kAccountEvents = platform::EventMask(platform::MapiEvent::kObjectCreated) |
                                           platform::EventMask(platform::MapiEvent::kObjectDeleted) |
                                           platform::EventMask(platform::MapiEvent::kObjectModified);

}  // namespace

platform::RefPtr<CMessage> CMessage::Create() {
  return platform::RefPtr<CMessage>::Adopt(new CMessage());
}

CMessage::~CMessage() {
  if (mail_resources_) {
    platform::FreeLibrary(mail_resources_);
  }
}

platform::HRESULT CMessage::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IMapiSink::kIid) {
    *object = static_cast<IMapiSink*>(this);
    AddRef();
    return platform::S_OK;
  }
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return CPluginModel::QueryInterface(iid, object);
}

platform::HRESULT CMessage::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  if (!host) {
    return platform::E_INVALIDARG;
  }
  if (!mail_resources_) {
    mail_resources_ = platform::LoadLibraryEx(kMailResourcesName, platform::LOAD_LIBRARY_AS_DATAFILE);
  }
  if (!mail_resources_) {
    return platform::E_UNEXPECTED;
  }
  activesync_store_name_ = platform::GetModuleString(mail_resources_, kActiveSyncStoreNameString);
  resource_module_ = GetResourceModule();
  if (!resource_module_) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(Connect(*host));
  ReadMultimediaAccount();
  if (ReadSettingDword(platform::HKEY_LOCAL_MACHINE, kAddNewAccountKey, kAddNewAccountEnabledValue).value_or(0) != 0) {
    RETURN_IF_FAILED(AddAccountPage());
  }
  RETURN_IF_FAILED(EnumerateAccounts());
  return PublishTitle();
}

platform::HRESULT CMessage::Connect(ITimerService& host) {
  RETURN_IF_FAILED(host.QueryInterface(IMapiSource::kIid, mapi_source_.PutVoid()));
  RETURN_IF_FAILED(host.QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()));
  RETURN_IF_FAILED(mapi_source_->Advise(this, kAccountEvents, &connection_));
  advised_ = true;
  RETURN_IF_FAILED(notifier_->Register(this, platform::HKEY_CURRENT_USER, kMultimediaUnreadKey, kMultimediaUnreadValue,
                                       &multimedia_cookie_));
  RETURN_IF_FAILED(notifier_->Register(this, platform::HKEY_LOCAL_MACHINE, kActiveSyncStateKey,
                                       kActiveSyncSynchronizingValue, &activesync_cookie_));
  session_.Reset();
  return mapi_source_->GetSession(session_.Put());
}

platform::HRESULT CMessage::Uninitialize() {
  if (advised_ && mapi_source_) {
    static_cast<void>(mapi_source_->Unadvise(connection_));
  }
  advised_ = false;
  connection_ = 0;
  for (WatchCookie* cookie : {&multimedia_cookie_, &activesync_cookie_}) {
    if (notifier_ && *cookie != 0) {
      static_cast<void>(notifier_->Unregister(this, *cookie));
    }
    *cookie = 0;
  }
  notifier_.Reset();
  mapi_source_.Reset();
  return CPluginModel::Uninitialize();
}

void CMessage::ReadMultimediaAccount() {
  multimedia_account_name_ = ReadSettingString(platform::HKEY_CURRENT_USER, kMultimediaStateKey,
                                               kMultimediaAccountNameValue, kMultimediaAccountNameChars)
                                 .value_or(u"");
  multimedia_over_sms_ = platform::CompareNoCase(multimedia_account_name_, kTextStoreName) == 0;
}

platform::HRESULT CMessage::PublishTitle() {
  std::u16string title;
  RETURN_IF_FAILED(LoadMessageCenterString(resource_module_, MessageCenterString::kTitle, &title));
  if (!CondensedPage()) {
    return platform::E_UNEXPECTED;
  }
  const PropertyRecord record{PropertyId::kTitle, 0, title.c_str()};
  return CondensedPage()->SetProperties({&record, 1});
}

platform::HRESULT CMessage::Refresh() {
  if (enumerating_ || sms_page_ || !IsSmsAvailable()) {
    return platform::S_OK;
  }
  return EnumerateAccounts();
}

platform::HRESULT CMessage::AddAccountPage() {
  auto page = platform::MakeRef<CMessageAddAccountPageData>(this);
  RETURN_IF_FAILED(page->Initialize());
  std::array<char16_t, kMaxImageTextChars> picture{};
  RETURN_IF_FAILED(GetClassImageName(kMessageCenterModelName, kAddAccountPicture, picture));
  RETURN_IF_FAILED(SetPageProperty(page.Get(), PropertyId::kPicture, picture.data()));
  RETURN_IF_FAILED(SetMessageCenterString(*page, resource_module_, PropertyId::kTitle, MessageCenterString::kTitle));
  RETURN_IF_FAILED(
      SetMessageCenterString(*page, resource_module_, PropertyId::kText1, MessageCenterString::kAddAccountLine));
  RETURN_IF_FAILED(SetMessageCenterString(
      *page, resource_module_, PropertyId::kSoftKey2Text,
      IsAddAccountHidable() ? MessageCenterString::kAddAccountSoftKeyHide : MessageCenterString::kAddAccountSoftKey));
  add_account_page_ = std::move(page);
  return platform::S_OK;
}

platform::HRESULT CMessage::ClearAddNewAccount() {
  add_account_page_.Reset();
  return platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kAddNewAccountKey, kAddNewAccountEnabledValue, 0);
}

bool CMessage::IsAddAccountHidable() const {
  return ReadSettingDword(platform::HKEY_LOCAL_MACHINE, kAddNewAccountKey, kAddNewAccountHidableValue).value_or(0) != 0;
}

}  // namespace home
