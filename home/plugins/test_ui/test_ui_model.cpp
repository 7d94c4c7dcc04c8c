#include "home/plugins/test_ui/test_ui_model.h"

#include <memory>

#include "home/host/util/registry_key.h"

namespace home {
namespace {

constexpr char16_t kUpdateValue[] = u"Update";
constexpr char16_t kRowTitleValue[] = u"CVData";
constexpr char16_t kPictureValue[] = u"Image";
constexpr char16_t kTitleValue[] = u"Title";
constexpr char16_t kLineValue[] = u"Line1";
constexpr platform::DWORD kValueChars = 260;
// Title and line are shown cut to this many characters.
constexpr std::size_t kShownChars = 80;

// The tool's page: it does nothing when selected.
class CTestUIPageData final : public CPage {
 public:
  CTestUIPageData() : CPage(kTestUiModelName) {}

  platform::HRESULT DoAction(PageAction /*action*/) override { return platform::E_NOTIMPL; }

  platform::HRESULT LoadFromKey(CRegistryKey* key) {
    RETURN_IF_FAILED(Initialize());
    std::unique_ptr<char16_t[]> text;
    RETURN_IF_FAILED(key->QueryStringAlloc(kPictureValue, kValueChars, &text, nullptr));
    RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, text.get()));
    RETURN_IF_FAILED(key->QueryStringAlloc(kTitleValue, kValueChars, &text, nullptr));
    RETURN_IF_FAILED(SetPageString(this, text.get(), PropertyId::kTitle, kShownChars + 1));
    RETURN_IF_FAILED(key->QueryStringAlloc(kLineValue, kValueChars, &text, nullptr));
    return SetPageString(this, text.get(), PropertyId::kText1, kShownChars + 1);
  }

 private:
  ~CTestUIPageData() override = default;
};

}  // namespace

platform::RefPtr<CTestUIPlugin> CTestUIPlugin::Create() {
  return platform::RefPtr<CTestUIPlugin>::Adopt(new CTestUIPlugin());
}

platform::HRESULT CTestUIPlugin::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return CPluginModel::QueryInterface(iid, object);
}

platform::HRESULT CTestUIPlugin::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  if (!host || platform::Failed(host->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()))) {
    return platform::E_NOINTERFACE;
  }
  const platform::RefPtr<CTestUIPageData> page = platform::MakeRef<CTestUIPageData>();
  if (!page) {
    return platform::E_OUTOFMEMORY;
  }
  SetDefaultPage(page.Get());
  RETURN_IF_FAILED(notifier_->Register(this, platform::HKEY_LOCAL_MACHINE, kTestUiKey, kUpdateValue, &cookie_));
  return Reload();
}

platform::HRESULT CTestUIPlugin::Uninitialize() {
  if (notifier_ && cookie_ != 0) {
    static_cast<void>(notifier_->Unregister(this, cookie_));
    cookie_ = 0;
  }
  notifier_ = nullptr;
  return CPluginModel::Uninitialize();
}

void CTestUIPlugin::OnRegistryChange(WatchCookie cookie) {
  if (cookie == cookie_ && platform::Succeeded(Reload())) {
    static_cast<void>(PostRefreshViews(RefreshKind::kBoth));
  }
}

platform::HRESULT CTestUIPlugin::Reload() {
  const platform::RefPtr<CRegistryKey> key = CRegistryKey::Create();
  if (!key) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(key->Open(platform::HKEY_LOCAL_MACHINE, kTestUiKey));
  std::unique_ptr<char16_t[]> title;
  RETURN_IF_FAILED(key->QueryStringAlloc(kRowTitleValue, kValueChars, &title, nullptr));
  if (CondensedPage()) {
    const PropertyRecord record{PropertyId::kTitle, 0, title.get()};
    RETURN_IF_FAILED(CondensedPage()->SetProperties({&record, 1}));
  }
  const platform::RefPtr<CTestUIPageData> page = platform::MakeRef<CTestUIPageData>();
  if (!page) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(page->LoadFromKey(key.Get()));
  SetDefaultPage(page.Get());
  return platform::S_OK;
}

}  // namespace home
