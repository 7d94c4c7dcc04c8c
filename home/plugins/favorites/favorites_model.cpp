#include "home/plugins/favorites/favorites_model.h"

#include <optional>

#include "home/host/util/resource_modules.h"
#include "home/plugins/default_condensed_page.h"
#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/change_notification.h"
#include "platform/files/special_folder.h"
#include "platform/registry/key_change.h"
#include "platform/shell/shell.h"
#include "platform/threads/event.h"
#include "platform/threads/scheduler.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"

namespace home {
namespace {

// Value changes, with the records kept for reading.
constexpr platform::DWORD kKeyFilter = platform::FILE_NOTIFY_CHANGE_CEGETINFO | platform::REG_NOTIFY_CHANGE_LAST_SET;
constexpr std::size_t kTitleChars = 80;

std::u16string LoadFavoritesString(FavoritesString id) {
  return platform::SHGetResourceString(GetResourceModule(), static_cast<platform::UINT>(id));
}

}  // namespace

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
  stop_event_ = platform::CreateEvent(true, false);
  RETURN_IF_FAILED(OpenKeyWatch());
  worker_ = platform::CreateThread(&PlazaFavs::FavoritesWorker, this);
  if (!worker_) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  return platform::S_OK;
}

platform::HRESULT PlazaFavs::OpenKeyWatch() {
  platform::DWORD disposition = 0;
  if (const platform::LONG error =
          platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kFavoritesKey, platform::REG_OPTION_NON_VOLATILE,
                                   platform::KEY_READ, &watched_key_, &disposition);
      error != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
  }
  key_change_ = platform::CeFindFirstRegChange(watched_key_, false, kKeyFilter);
  if (key_change_ == platform::INVALID_HANDLE_VALUE) {
    key_change_ = platform::HANDLE();
    return platform::E_FAIL;
  }
  return platform::S_OK;
}

platform::HRESULT PlazaFavs::CreateCondensedPage() {
  if (!context_ || context_->name.empty()) {
    return platform::E_FAIL;
  }
  platform::RefPtr<CPage> page = platform::MakeRef<CDefaultCondensedPage>(kFavoritesModelName);
  if (!page) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(page->Initialize());
  RETURN_IF_FAILED(SetPageString(page.Get(), context_->name, PropertyId::kTitle, kTitleChars));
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
  if (worker_) {
    platform::SetEvent(stop_event_);
    platform::WaitForSingleObject(worker_, platform::INFINITE);
    platform::CloseHandle(worker_);
    worker_ = platform::HANDLE();
  }
  if (stop_event_) {
    platform::CloseHandle(stop_event_);
    stop_event_ = platform::HANDLE();
  }
  if (key_change_) {
    platform::CeFindCloseRegChange(key_change_);
    key_change_ = platform::HANDLE();
  }
  if (watched_key_) {
    platform::RegCloseKey(watched_key_);
    watched_key_ = platform::HKEY();
  }
}

platform::HRESULT PlazaFavs::Uninitialize() {
  // The worker inserts into the page list, so it stops before the list goes.
  StopWorker();
  ReplacePages(nullptr);
  return CPluginModel::Uninitialize();
}

}  // namespace home
