#include "home/plugins/windows_live/windows_live_model.h"

#include "home/plugins/windows_live/live_state.h"
#include "home/plugins/windows_live/windows_live_page_data.h"
#include "include/home/errors.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

struct LiveValue {
  const char16_t* key;
  const char16_t* value;
};

// In the order of the model's cookies.
constexpr LiveValue kWatchedValues[] = {
    {kLiveServiceKey, u"FirstUse"},
    {kLiveProfileKey, u"PassportName"},
    {kLiveProfileKey, u"StatusMessage"},
    {kLiveProfileKey, u"DisplayName"},
    {kLiveProfileKey, u"UserTile"},
    {kLiveProfileKey, u"Presence"},
    {kLiveServiceKey, u"ConnectionStatus"},
    {kLiveServiceKey, u"SyncStatus"},
    {kLiveServiceKey, u"SyncProgress"},
    {kLiveCallsKey, u"CallCount"},
    {kLiveContactsKey, u"ContactsOnlineCount"},
};

// Where the client pages lie once the user has signed in.
constexpr int kMessengerPage = 0;
constexpr int kSyncPage = 2;
constexpr int kProfilePage = 3;
constexpr platform::DWORD kFirstUse = 1;

}  // namespace

platform::RefPtr<CWindowsLive> CWindowsLive::Create() {
  return platform::RefPtr<CWindowsLive>::Adopt(new CWindowsLive());
}

CWindowsLive::~CWindowsLive() {
  static_cast<void>(Uninitialize());
}

platform::HRESULT CWindowsLive::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return CPluginModel::QueryInterface(iid, object);
}

platform::HRESULT CWindowsLive::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  resources_ = std::make_unique<CCarrierResources>();
  RETURN_IF_FAILED(resources_->Load());
  if (!host || platform::Failed(host->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()))) {
    return platform::E_NOINTERFACE;
  }
  for (std::size_t index = 0; index < cookies_.size(); ++index) {
    RETURN_IF_FAILED(notifier_->Register(this, platform::HKEY_LOCAL_MACHINE, kWatchedValues[index].key,
                                         kWatchedValues[index].value, &cookies_[index]));
  }
  RETURN_IF_FAILED(BuildPages());
  return PublishTitle();
}

platform::HRESULT CWindowsLive::Uninitialize() {
  if (notifier_) {
    for (WatchCookie& cookie : cookies_) {
      if (cookie != 0) {
        static_cast<void>(notifier_->Unregister(this, cookie));
        cookie = 0;
      }
    }
    notifier_ = nullptr;
  }
  return CPluginModel::Uninitialize();
}

platform::HRESULT CWindowsLive::BuildPages() {
  const platform::RefPtr<PageList> pages = platform::MakeRef<PageList>();
  if (!pages) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(pages->Items().Create(1));
  ReplacePages(pages.Get());
  platform::DWORD first_use = 0;
  RETURN_IF_FAILED(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kLiveServiceKey, u"FirstUse", &first_use));
  using PageMaker = platform::RefPtr<CWindowsLivePageData> (*)();
  static constexpr PageMaker kSignedIn[] = {NewMessengerPage, NewSearchPage, NewSyncPage, NewProfilePage};
  static constexpr PageMaker kBeforeSignIn[] = {NewSignInPage};
  const std::span<const PageMaker> makers =
      first_use == kFirstUse ? std::span<const PageMaker>(kBeforeSignIn) : std::span<const PageMaker>(kSignedIn);
  for (const PageMaker make : makers) {
    const platform::RefPtr<CWindowsLivePageData> page = make();
    if (!page) {
      return platform::E_OUTOFMEMORY;
    }
    page->SetResources(resources_.get());
    // A page whose texts cannot be read still shows what it has.
    static_cast<void>(page->Initialize());
    static_cast<void>(page->RefreshState());
    RETURN_IF_FAILED(InsertPage(GetCount(CountKind::kPages), PositionMode::kAbsolute, page.Get(), false));
  }
  return platform::S_OK;
}

platform::HRESULT CWindowsLive::PublishTitle() {
  if (!resources_ || !CondensedPage()) {
    return platform::E_OUTOFMEMORY;
  }
  std::u16string title;
  RETURN_IF_FAILED(resources_->LoadString(kLiveServiceTitle, &title));
  const PropertyRecord record{PropertyId::kTitle, 0, title.c_str()};
  return CondensedPage()->SetProperties({&record, 1});
}

platform::HRESULT CWindowsLive::RefreshPage(int index) {
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(GetPage(index, PositionMode::kAbsolute, &page));
  RETURN_IF_FAILED(static_cast<CWindowsLivePageData*>(page.Get())->RefreshState());
  return PostRefreshViews(RefreshKind::kBoth);
}

platform::HRESULT CWindowsLive::HandleChange(Watch watch) {
  switch (watch) {
    case Watch::kFirstUse:
      RETURN_IF_FAILED(BuildPages());
      return PostRefreshViews(RefreshKind::kBoth);
    case Watch::kPassportName:
    case Watch::kStatusMessage:
    case Watch::kDisplayName:
    case Watch::kUserTile:
      return RefreshPage(kProfilePage);
    case Watch::kPresence:
      RETURN_IF_FAILED(RefreshPage(kProfilePage));
      return RefreshPage(kMessengerPage);
    case Watch::kConnectionStatus:
    case Watch::kSyncStatus:
    case Watch::kSyncProgress:
      return RefreshPage(kSyncPage);
    case Watch::kCallCount:
    case Watch::kContactsOnlineCount:
      return RefreshPage(kMessengerPage);
    case Watch::kCount:
      break;
  }
  return platform::S_OK;
}

void CWindowsLive::OnRegistryChange(WatchCookie cookie) {
  for (std::size_t index = 0; index < cookies_.size(); ++index) {
    if (cookies_[index] != 0 && cookies_[index] == cookie) {
      static_cast<void>(HandleChange(static_cast<Watch>(index)));
      return;
    }
  }
}

}  // namespace home
