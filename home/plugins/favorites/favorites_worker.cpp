// The favourites model's worker: the first reading of the key, then its changes (worker thread).

#include <array>

#include "home/plugins/favorites/favorites_model.h"
#include "include/home/errors.h"
#include "platform/base/case_compare.h"
#include "platform/threads/scheduler.h"
#include "platform/threads/wait.h"

namespace home {

platform::DWORD PlazaFavs::FavoritesWorker(void* model) {
  static_cast<PlazaFavs*>(model)->WorkerLoop();
  return 0;
}

void PlazaFavs::WorkerLoop() {
  LoadFavorites();
  if (platform::Failed(SetCurrentPage(0, PositionMode::kAbsolute))) {
    return;
  }
  // The views show the first page, not the last one added.
  static_cast<void>(PostRefreshViews(RefreshKind::kExpanded));
  const std::array<platform::HANDLE, 2> handles{stop_event_->Handle(), key_watcher_->Handle()};
  while (true) {
    const platform::DWORD signalled = platform::WaitForMultipleObjects(handles, platform::INFINITE);
    if (signalled != platform::WAIT_OBJECT_0 + 1) {
      return;
    }
    static_cast<void>(key_watcher_->OnSignal(this));
  }
}

void PlazaFavs::LoadFavorites() {
  platform::HKEY key;
  if (platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kFavoritesKey, platform::KEY_READ, &key) !=
      platform::ERROR_SUCCESS) {
    return;
  }
  for (platform::DWORD index = 0;; ++index) {
    std::array<char16_t, kFavoriteNameChars> name{};
    platform::DWORD name_chars = static_cast<platform::DWORD>(name.size());
    platform::DWORD type = 0;
    platform::DWORD position = 0;
    platform::DWORD bytes = sizeof(position);
    const platform::LONG error = platform::RegEnumValue(key, index, name.data(), &name_chars, &type,
                                                        reinterpret_cast<platform::BYTE*>(&position), &bytes);
    if (error == platform::ERROR_NO_MORE_ITEMS) {
      break;
    }
    if (error == platform::ERROR_SUCCESS && type == platform::REG_DWORD && name_chars < kFavoriteNameChars) {
      static_cast<void>(AddFavorite(name.data(), position));
    }
  }
  platform::RegCloseKey(key);
}

bool PlazaFavs::FindFavorite(std::u16string_view name, int* index) {
  Lock();
  const int count = GetCount(CountKind::kPages);
  bool found = false;
  // The fixed pages at both ends carry the plug-in's name, never a favourite's.
  for (int i = 1; !found && i < count - 1; ++i) {
    platform::RefPtr<CPage> page;
    if (platform::Succeeded(GetPage(i, PositionMode::kAbsolute, &page)) &&
        platform::CompareNoCase(static_cast<CFavoritePageData*>(page.Get())->Target(), name) == 0) {
      *index = i;
      found = true;
    }
  }
  Unlock();
  return found;
}

std::uint32_t PlazaFavs::GetPosition(int index) {
  platform::RefPtr<CPage> page;
  if (platform::Failed(GetPage(index, PositionMode::kAbsolute, &page))) {
    return 0;
  }
  auto* favorite = static_cast<CFavoritePageData*>(page.Get());
  platform::DWORD position = 0;
  if (ReadFavoritePosition(favorite->Target(), &position)) {
    favorite->SetPosition(position);
  }
  return favorite->Position();
}

int PlazaFavs::FindInsertIndex(std::uint32_t position) {
  const int count = GetCount(CountKind::kPages);
  int index = 1;
  while (index < count - 1 && GetPosition(index) < position) {
    ++index;
  }
  return index;
}

platform::HRESULT PlazaFavs::AddFavorite(std::u16string_view name, std::uint32_t position) {
  int existing = 0;
  if (name.empty()) {
    return platform::E_INVALIDARG;
  }
  if (FindFavorite(name, &existing)) {
    return platform::E_FAIL;
  }
  platform::RefPtr<CFavoriteLinkPageData> page = platform::MakeRef<CFavoriteLinkPageData>(context_);
  if (!page) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(page->SetTarget(name));
  page->SetPosition(position);
  Lock();
  platform::HRESULT result = GetCount(CountKind::kPages) < 2 ? platform::E_FAIL : platform::S_OK;
  if (platform::Succeeded(result)) {
    const int index = FindInsertIndex(position);
    result = InsertPage(index, PositionMode::kAbsolute, page.Get(), true);
    if (platform::Succeeded(result)) {
      result = SetCurrentPage(index, PositionMode::kAbsolute);
    }
  }
  Unlock();
  RETURN_IF_FAILED(result);
  return PostRefreshViews(RefreshKind::kExpanded);
}

platform::HRESULT PlazaFavs::RemoveFavorite(std::u16string_view name) {
  int index = 0;
  if (name.empty()) {
    return platform::E_INVALIDARG;
  }
  Lock();
  platform::HRESULT result = FindFavorite(name, &index) ? RemovePage(index, PositionMode::kAbsolute) : platform::E_FAIL;
  if (platform::Succeeded(result)) {
    result = SetCurrentPage(GetCount(CountKind::kPages) - 1, PositionMode::kAbsolute);
  }
  Unlock();
  RETURN_IF_FAILED(result);
  return PostRefreshViews(RefreshKind::kExpanded);
}

}  // namespace home
