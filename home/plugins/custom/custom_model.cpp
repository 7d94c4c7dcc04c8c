#include "home/plugins/custom/custom_model.h"

#include <array>

#include "home/host/util/tokenizer.h"
#include "home/plugins/custom/custom_page_data.h"
#include "include/home/errors.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr char16_t kUpdatedValue[] = u"Updated";
constexpr char16_t kPagesValue[] = u"Pages";
constexpr char16_t kDelayValue[] = u"DelayPageDataLoading";
constexpr char16_t kCondensedPageKey[] = u"CondensedPage";
constexpr std::size_t kListChars = 260;
// A page name of this many characters or more ends the list.
constexpr std::size_t kPageNameChars = 39;
constexpr int kMaximumPages = 30;

}  // namespace

platform::RefPtr<CCustomModel> CCustomModel::Create() {
  return platform::RefPtr<CCustomModel>::Adopt(new CCustomModel());
}

platform::HRESULT CCustomModel::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return CPluginModel::QueryInterface(iid, object);
}

platform::HRESULT CCustomModel::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  if (host) {
    static_cast<void>(host->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()));
  }
  return platform::S_OK;
}

platform::HRESULT CCustomModel::Uninitialize() {
  if (notifier_ && cookie_ != 0) {
    static_cast<void>(notifier_->Unregister(this, cookie_));
    cookie_ = 0;
  }
  notifier_ = nullptr;
  return CPluginModel::Uninitialize();
}

platform::HRESULT CCustomModel::SetDataSource(std::u16string_view path) {
  data_source_.assign(path);
  if (!notifier_) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(notifier_->Register(this, platform::HKEY_LOCAL_MACHINE, data_source_, kUpdatedValue, &cookie_));
  return LoadPages();
}

platform::HRESULT CCustomModel::LoadPages() {
  if (data_source_.empty()) {
    return platform::E_FAIL;
  }
  std::array<char16_t, kListChars> names{};
  RETURN_IF_FAILED(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, data_source_, kPagesValue, names));
  platform::DWORD delay = 0;
  static_cast<void>(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, data_source_, kDelayValue, &delay));
  const platform::RefPtr<PageList> pages = platform::MakeRef<PageList>();
  RETURN_IF_FAILED(pages->Items().Create(1));
  ReplacePages(pages.Get());
  Tokenizer tokens = MakeTokenizer(names.data(), kPageNameChars, u';');
  std::array<char16_t, kPageNameChars + 1> name{};
  platform::HRESULT next = NextToken(&tokens, name);
  if (platform::Failed(next)) {
    return E_NO_PAGES;
  }
  int counted = 0;
  for (; platform::Succeeded(next) && counted < kMaximumPages; next = NextToken(&tokens, name)) {
    const platform::RefPtr<CCustomPageData> page = platform::MakeRef<CCustomPageData>();
    if (!page) {
      return platform::E_OUTOFMEMORY;
    }
    const std::u16string key_path = data_source_ + u"\\" + name.data();
    if (platform::Failed(page->SetKeyPath(key_path, &expanded_paths_)) ||
        platform::Failed(InsertPage(GetCount(CountKind::kPages), PositionMode::kAbsolute, page.Get(), true))) {
      continue;
    }
    // A page whose values cannot be read stays, but does not count.
    if (delay != 0 || platform::Succeeded(page->LoadValues())) {
      ++counted;
    }
  }
  if (counted == 0) {
    return E_NO_PAGES;
  }
  return CreateCondensedPage();
}

platform::HRESULT CCustomModel::CreateCondensedPage() {
  if (data_source_.empty()) {
    return platform::S_OK;
  }
  const platform::RefPtr<CCustomPageData> page = platform::MakeRef<CCustomPageData>();
  if (!page) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(page->SetKeyPath(data_source_ + u"\\" + kCondensedPageKey, &condensed_paths_));
  SetCondensedPage(page.Get());
  return platform::S_OK;
}

platform::HRESULT CCustomModel::Reload() {
  const int index = GetCurrentIndex();
  const int count = GetCount(CountKind::kPages);
  RETURN_IF_FAILED(LoadPages());
  if (index != 0 && GetCount(CountKind::kPages) == count) {
    RETURN_IF_FAILED(SetCurrentPage(index, PositionMode::kAbsolute));
  }
  return PostRefreshViews(RefreshKind::kBoth);
}

void CCustomModel::OnRegistryChange(WatchCookie cookie) {
  if (cookie == cookie_) {
    static_cast<void>(Reload());
  }
}

}  // namespace home
