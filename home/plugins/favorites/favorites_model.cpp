#include "home/plugins/favorites/favorites_model.h"

#include <optional>

#include "home/host/util/resource_modules.h"
#include "platform/base/last_error.h"
#include "platform/files/special_folder.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell.h"
#include "platform/threads/scheduler.h"
#include "platform/threads/thread.h"

namespace home {
namespace {

std::u16string LoadFavoritesString(FavoritesString id) {
  return platform::SHGetResourceString(GetResourceModule(), static_cast<platform::UINT>(id));
}

}  // namespace

bool ReadFavoritePosition(std::u16string_view name, platform::DWORD* position) {
  return platform::Succeeded(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kFavoritesKey, name, position));
}

platform::RefPtr<PlazaFavs> PlazaFavs::Create() {
  return platform::RefPtr<PlazaFavs>::Adopt(new PlazaFavs());
}

PlazaFavs::PlazaFavs() : CPluginModel(kFavoritesModelName) {}

PlazaFavs::~PlazaFavs() {
  StopWorker();
}

platform::HRESULT PlazaFavs::Initialize(ITimerService* host, ITimerSink* owner) {
  if (!host || !owner) {
    return platform::E_INVALIDARG;
  }
  // The texts are read here, on the UI thread: the worker's pages share them.
  auto context = std::make_shared<FavoritesContext>();
  context->name = LoadFavoritesString(FavoritesString::kName);
  context->browser_line = LoadFavoritesString(FavoritesString::kBrowserLine);
  context->edit_line = LoadFavoritesString(FavoritesString::kEditLine);
  context->soft_key_text = LoadFavoritesString(FavoritesString::kSoftKey2);
  const std::optional<std::u16string> folder = platform::SHGetSpecialFolderPath(platform::CSIDL_FAVORITES, false);
  if (!folder) {
    return platform::E_FAIL;
  }
  context->folder = *folder;
  context_ = std::move(context);
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  RETURN_IF_FAILED(AddFixedPages());
  RETURN_IF_FAILED(CreateStopEvent());
  RETURN_IF_FAILED(CreateKeyWatcher());
  worker_ = platform::CreateThread(&PlazaFavs::FavoritesWorker, this);
  if (!worker_) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  return platform::S_OK;
}

platform::HRESULT PlazaFavs::CreateStopEvent() {
  if (stop_event_) {
    return platform::S_OK;
  }
  platform::RefPtr<CFavoritesStopEvent> event = platform::MakeRef<CFavoritesStopEvent>();
  if (!event) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(event->Open(this));
  stop_event_ = std::move(event);
  return platform::S_OK;
}

platform::HRESULT PlazaFavs::CreateKeyWatcher() {
  if (key_watcher_) {
    return platform::S_OK;
  }
  platform::HKEY key;
  platform::DWORD disposition = 0;
  if (const platform::LONG error =
          platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kFavoritesKey, platform::REG_OPTION_NON_VOLATILE,
                                   platform::KEY_READ, &key, &disposition);
      error != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
  }
  platform::RegCloseKey(key);
  platform::RefPtr<CFavoritesKeyWatcher> watcher = platform::MakeRef<CFavoritesKeyWatcher>();
  if (!watcher) {
    return platform::E_OUTOFMEMORY;
  }
  watcher->SetKeyPath(kFavoritesKey);
  RETURN_IF_FAILED(watcher->Open(this));
  key_watcher_ = std::move(watcher);
  return platform::S_OK;
}

platform::HRESULT PlazaFavs::CreateCondensedPage() {
  if (!context_) {
    return platform::E_FAIL;
  }
  platform::RefPtr<CFavoritesCondensedPageData> page = platform::MakeRef<CFavoritesCondensedPageData>();
  if (!page) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(page->SetTitle(context_->name));
  SetCondensedPage(page.Get());
  return platform::S_OK;
}

platform::HRESULT PlazaFavs::AddFixedPages() {
  if (context_->name.empty()) {
    return platform::E_FAIL;
  }
  platform::RefPtr<PageList> pages = platform::MakeRef<PageList>();
  RETURN_IF_FAILED(pages->Items().Create(0));
  ReplacePages(pages.Get());
  platform::RefPtr<CFavoritePageData> browser = platform::MakeRef<CBrowserFavoritesPageData>(context_);
  platform::RefPtr<CFavoritePageData> edit = platform::MakeRef<CEditFavoritesPageData>(context_);
  RETURN_IF_FAILED(browser->SetTarget(context_->name));
  RETURN_IF_FAILED(edit->SetTarget(context_->name));
  RETURN_IF_FAILED(InsertPage(0, PositionMode::kAbsolute, browser.Get(), true));
  RETURN_IF_FAILED(InsertPage(1, PositionMode::kFromEnd, edit.Get(), true));
  return SetCurrentPage(0, PositionMode::kAbsolute);
}

void PlazaFavs::StopWorker() {
  if (stop_event_) {
    static_cast<void>(stop_event_->Close(this));
    stop_event_.Reset();
  }
  if (key_watcher_) {
    static_cast<void>(key_watcher_->Close(this));
    key_watcher_.Reset();
  }
}

platform::HRESULT PlazaFavs::Uninitialize() {
  // The worker inserts into the page list, so it stops before the list goes.
  StopWorker();
  ReplacePages(nullptr);
  return CPluginModel::Uninitialize();
}

}  // namespace home
