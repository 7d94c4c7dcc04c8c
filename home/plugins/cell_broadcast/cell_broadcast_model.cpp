#include "home/plugins/cell_broadcast/cell_broadcast_model.h"

#include <array>
#include <memory>
#include <vector>

#include "home/host/util/image_references.h"
#include "platform/registry/registry.h"
#include "platform/shell/operator_name.h"

namespace home {
namespace {

constexpr char16_t kTitleValue[] = u"TITLETEXT";
constexpr char16_t kLineValue[] = u"TEXT1";
constexpr char16_t kSoftKey2Value[] = u"SK2TEXT";
constexpr char16_t kIconListValue[] = u"ICONPATHS";
// The configured texts are read up to this many characters.
constexpr platform::DWORD kConfiguredTextChars = 80;
constexpr platform::DWORD kConfiguredIconListChars = 1040;
constexpr std::size_t kIconNameChars = 260;

}  // namespace

platform::RefPtr<CCellBroadcast> CCellBroadcast::Create() {
  return platform::RefPtr<CCellBroadcast>::Adopt(new CCellBroadcast());
}

platform::HRESULT CCellBroadcast::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return CPluginModel::QueryInterface(iid, object);
}

platform::HRESULT CCellBroadcast::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  if (!host || platform::Failed(host->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()))) {
    return platform::E_NOINTERFACE;
  }
  RETURN_IF_FAILED(
      notifier_->Register(this, platform::HKEY_LOCAL_MACHINE, platform::kPhoneStateKey, kCellBroadcastValue, &cookie_));
  page_ = platform::MakeRef<CCellBroadcastPageData>(&default_line_);
  if (!page_) {
    return platform::E_OUTOFMEMORY;
  }
  SetDefaultPage(page_.Get());
  return platform::S_OK;
}

platform::HRESULT CCellBroadcast::Uninitialize() {
  if (notifier_ && cookie_ != 0) {
    static_cast<void>(notifier_->Unregister(this, cookie_));
    cookie_ = 0;
  }
  notifier_ = nullptr;
  return CPluginModel::Uninitialize();
}

void CCellBroadcast::OnRegistryChange(WatchCookie cookie) {
  if (cookie == cookie_) {
    static_cast<void>(Update(false));
  }
}

platform::HRESULT CCellBroadcast::Configure(CRegistryKey* key) {
  if (!key || !page_) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(page_->Initialize());
  for (const char16_t* name : {kTitleValue, kLineValue, kSoftKey2Value}) {
    std::unique_ptr<char16_t[]> text;
    RETURN_IF_FAILED(key->QueryStringAlloc(name, kConfiguredTextChars, &text, nullptr));
    if (name == kLineValue) {
      default_line_ = text.get();
    } else {
      RETURN_IF_FAILED(SetPageProperty(
          page_.Get(), name == kTitleValue ? PropertyId::kTitle : PropertyId::kSoftKey2Text, text.get()));
    }
  }
  return ConfigureIcons(key);
}

platform::HRESULT CCellBroadcast::ConfigureIcons(CRegistryKey* key) {
  std::unique_ptr<char16_t[]> list;
  RETURN_IF_FAILED(key->QueryStringAlloc(kIconListValue, kConfiguredIconListChars, &list, nullptr));
  std::array<char16_t, kIconNameChars> page_icon{};
  std::array<char16_t, kIconNameChars> row_icon{};
  RETURN_IF_FAILED(PickListImage(list.get(), 0, page_icon));
  RETURN_IF_FAILED(PickListImage(list.get(), 1, row_icon));
  const PropertyRecord page_record{PropertyId::kIconName, 0, page_icon.data()};
  RETURN_IF_FAILED(page_->SetProperties({&page_record, 1}));
  const PropertyRecord row_record{PropertyId::kIconName, 0, row_icon.data()};
  return CondensedPage() ? CondensedPage()->SetProperties({&row_record, 1}) : platform::E_UNEXPECTED;
}

bool CCellBroadcast::ReadBroadcast() {
  platform::HKEY key;
  if (platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, platform::kPhoneStateKey, platform::KEY_READ, &key) !=
      platform::ERROR_SUCCESS) {
    return false;
  }
  platform::DWORD type = 0;
  platform::DWORD bytes = 0;
  bool read = platform::RegQueryValueEx(key, kCellBroadcastValue, &type, nullptr, &bytes) == platform::ERROR_SUCCESS &&
              type == platform::REG_SZ;
  std::vector<char16_t> data(bytes / sizeof(char16_t) + 1, u'\0');
  read =
      read && platform::RegQueryValueEx(key, kCellBroadcastValue, &type, reinterpret_cast<platform::BYTE*>(data.data()),
                                        &bytes) == platform::ERROR_SUCCESS;
  platform::RegCloseKey(key);
  if (!read) {
    return false;
  }
  // A broadcast longer than the buffer is shown as far as it fits.
  broadcast_.assign(data.data());
  if (broadcast_.size() >= kCellBroadcastChars) {
    broadcast_.resize(kCellBroadcastChars - 1);
  }
  return true;
}

platform::HRESULT CCellBroadcast::Update(bool dismiss) {
  if (!page_) {
    return platform::E_UNEXPECTED;
  }
  pending_ = !dismiss && ReadBroadcast();
  RETURN_IF_FAILED(page_->SetBroadcast(pending_ ? broadcast_.c_str() : nullptr));
  if (CondensedPage()) {
    const PropertyRecord title{PropertyId::kTitle, 0, pending_ ? broadcast_.c_str() : default_line_.c_str()};
    RETURN_IF_FAILED(CondensedPage()->SetProperties({&title, 1}));
  }
  return PostRefreshViews(RefreshKind::kBoth);
}

}  // namespace home
