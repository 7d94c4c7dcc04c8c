#include "home/plugins/plugin_model.h"

#include "framework/core/element/registry_utilities.h"
#include "home/plugins/default_condensed_page.h"
#include "include/home/errors.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// The pages grow one slot at a time.
constexpr int kPageListGrowStep = 1;
constexpr char16_t kPageCountValue[] = u"PageCount";
constexpr char16_t kPageCurrentValue[] = u"PageCurrent";
constexpr char16_t kCondensedSubKey[] = u"Condensed";

}  // namespace

CPluginModel::CPluginModel(const char16_t* name) : name_(name) {}

CPluginModel::~CPluginModel() = default;

platform::HRESULT CPluginModel::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  if (iid != IPluginModel::kIid) {
    return platform::E_NOINTERFACE;
  }
  *object = static_cast<IPluginModel*>(this);
  AddRef();
  return platform::S_OK;
}

std::uint32_t CPluginModel::AddRef() {
  return count_.Increment();
}

std::uint32_t CPluginModel::Release() {
  const std::uint32_t remaining = count_.Decrement();
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

int CPluginModel::PageCount() const {
  return pages_ ? pages_->Items().Count() : 0;
}

int CPluginModel::GetCurrentIndex() {
  platform::CriticalSectionLock lock(lock_);
  return current_index_;
}

int CPluginModel::GetCount(CountKind kind) {
  platform::CriticalSectionLock lock(lock_);
  switch (kind) {
    case CountKind::kPages:
      return PageCount();
    case CountKind::kCurrentIndex:
      return GetCurrentIndex();
    case CountKind::kPagesAfterCurrent:
      return PageCount() - current_index_ - 1;
    case CountKind::kUnseenBeforeCurrent:
    case CountKind::kUnseenAfterCurrent:
      break;
  }
  return 0;
}

platform::HRESULT CPluginModel::GetPage(int position, PositionMode mode, platform::RefPtr<CPage>* page) {
  platform::CriticalSectionLock lock(lock_);
  if (PageCount() == 0 && mode == PositionMode::kRelative) {
    return GetDefaultPage(page);
  }
  const int index = ResolvePosition(position, mode);
  if (index < 0 || index >= PageCount()) {
    return E_PAGE_INDEX_OUT_OF_RANGE;
  }
  return platform::Failed(pages_->Items().GetAt(index, page)) ? E_PAGE_FETCH_FAILED : platform::S_OK;
}

void CPluginModel::Lock() {
  lock_.Enter();
}

void CPluginModel::Unlock() {
  lock_.Leave();
}

platform::HRESULT CPluginModel::Initialize(ITimerService* host, ITimerSink* owner) {
  host_ = platform::RefPtr<ITimerService>(host);
  owner_ = platform::RefPtr<ITimerSink>(owner);
  platform::RefPtr<PageList> pages = platform::MakeRef<PageList>();
  RETURN_IF_FAILED(pages->Items().Create(kPageListGrowStep));
  {
    platform::CriticalSectionLock lock(lock_);
    pages_ = std::move(pages);
  }
  platform::HRESULT hr = CreateCondensedPage();
  if (hr == platform::E_NOTIMPL) {
    hr = platform::S_OK;
  }
  RETURN_IF_FAILED(hr);
  ResetChangedFirst();
  ResetChangedLast();
  return hr;
}

platform::HRESULT CPluginModel::GetDefaultPage(platform::RefPtr<CPage>* page) {
  if (!page) {
    return platform::E_POINTER;
  }
  if (!default_page_) {
    return E_NO_PAGES;
  }
  *page = default_page_;
  return platform::S_OK;
}

platform::HRESULT CPluginModel::GetItem(ViewKind kind, int position, PositionMode mode, platform::RefPtr<CPage>* page) {
  platform::CriticalSectionLock lock(lock_);
  if (kind != ViewKind::kCondensed) {
    return GetPage(position, mode, page);
  }
  if (!condensed_page_) {
    return platform::E_INVALIDARG;
  }
  *page = condensed_page_;
  return platform::S_OK;
}

platform::HRESULT CPluginModel::SetCurrentPage(int position, PositionMode mode) {
  platform::CriticalSectionLock lock(lock_);
  const int index = ResolvePosition(position, mode);
  if (index < 0 || index >= PageCount()) {
    return E_PAGE_INDEX_OUT_OF_RANGE;
  }
  current_index_ = index;
  return platform::S_OK;
}

TimerId CPluginModel::GetAuxTimerId() {
  return aux_timer_id_;
}

void CPluginModel::ClearAuxTimerId() {
  aux_timer_id_ = 0;
}

platform::HRESULT CPluginModel::Uninitialize() {
  // A pending frame update stays: it then finds no owner and does nothing.
  const TimerId refresh = refresh_timer_.exchange(0);
  if (host_ && refresh != 0) {
    static_cast<void>(host_->KillTimer(refresh));
  }
  host_.Reset();
  owner_.Reset();
  default_page_.Reset();
  return platform::S_OK;
}

platform::HRESULT CPluginModel::SaveState(platform::HKEY key) {
  platform::RefPtr<CPage> page;
  platform::HRESULT hr = platform::S_OK;
  {
    platform::CriticalSectionLock lock(lock_);
    const bool has_pages = PageCount() > 0;
    const int count = has_pages ? PageCount() : 1;
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", kPageCountValue, static_cast<platform::DWORD>(count)));
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", kPageCurrentValue,
                                                has_pages ? static_cast<platform::DWORD>(current_index_) : 0));
    if (has_pages) {
      static_cast<void>(GetPage(0, PositionMode::kRelative, &page));
    } else {
      page = default_page_;
    }
  }
  if (page) {
    hr = page->SaveToRegistry(key);
  }
  if (condensed_page_) {
    framework::ScopedRegistryKey condensed;
    if (platform::RegCreateKeyEx(key, kCondensedSubKey, platform::REG_OPTION_NON_VOLATILE, platform::KEY_ALL_ACCESS,
                                 condensed.Put(), nullptr) == platform::ERROR_SUCCESS) {
      static_cast<void>(condensed_page_->SaveToRegistry(condensed.Get()));
    }
  }
  return hr;
}

int CPluginModel::GetChangedFirst() {
  platform::CriticalSectionLock lock(lock_);
  return changed_first_;
}

int CPluginModel::GetChangedLast() {
  platform::CriticalSectionLock lock(lock_);
  return changed_last_;
}

void CPluginModel::ResetChangedFirst() {
  platform::CriticalSectionLock lock(lock_);
  changed_first_ = kChangedFirstEmpty;
}

void CPluginModel::ResetChangedLast() {
  platform::CriticalSectionLock lock(lock_);
  changed_last_ = kChangedLastEmpty;
}

std::uint32_t CPluginModel::GetFlags() {
  return 0;
}

platform::HRESULT CPluginModel::CreateCondensedPage() {
  platform::RefPtr<CPage> page = platform::MakeRef<CDefaultCondensedPage>(name_);
  RETURN_IF_FAILED(page->Initialize());
  condensed_page_ = std::move(page);
  return platform::S_OK;
}

}  // namespace home
