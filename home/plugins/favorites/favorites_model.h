#pragma once

// PlazaFavs: the favourites model. Its pages are the browser page, the user's favourites in position
// order and the add/remove page; which favourites there are, and where, is the REG_DWORD values of
// HKLM kFavoritesKey (value name: the shortcut file's name in the favourites folder, data: its position).
// A worker thread of the model reads the key at start and then follows its changes.
//
// Threads: Initialize and Uninitialize run on the UI thread; the worker adds and removes pages under the
// model lock and posts the view refreshes after letting it go. Uninitialize stops the worker before the
// pages go, and is safe on a half-built model and a second time.

#include <memory>
#include <string_view>
#include <utility>

#include "home/plugins/favorites/favorite_pages.h"
#include "home/plugins/favorites/favorites_wait_objects.h"
#include "home/plugins/plugin_model.h"
#include "platform/registry/registry.h"

namespace home {

constexpr char16_t kFavoritesKey[] = u"Software\\Zerizozed\\Plaza\\Plugins\\PlazaFavs";
// Value names of this many characters or more are not favourites.
constexpr std::size_t kFavoriteNameChars = 260;

// The position a favourite's value holds; false when it cannot be read as a DWORD. Any thread.
bool ReadFavoritePosition(std::u16string_view name, platform::DWORD* position);

enum class FavoritesString : platform::UINT {
  kName = 2000,
  kBrowserLine = 2001,
  kEditLine = 2002,
  kSoftKey2 = 2003,
};

class PlazaFavs final : public CPluginModel {
 public:
  static platform::RefPtr<PlazaFavs> Create();

  // E_INVALIDARG without host or owner; the base, the fixed pages, the key and its watch, the worker.
  // The first failure is returned.
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  platform::HRESULT Uninitialize() override;
  // The row's page, titled with the plug-in's name; E_FAIL without that text.
  platform::HRESULT CreateCondensedPage() override;

 private:
  PlazaFavs();
  ~PlazaFavs() override;

  // The wait objects add and remove favourites, and the stop event ends the worker.
  friend class CFavoritesKeyWatcher;
  friend class CFavoritesStopEvent;

  static platform::DWORD FavoritesWorker(void* model);
  void WorkerLoop();
  void LoadFavorites();
  platform::HRESULT AddFixedPages();
  // Once each: the stop event, and the watch on the favourites key, which is made when missing.
  platform::HRESULT CreateStopEvent();
  platform::HRESULT CreateKeyWatcher();
  // Stops the worker and closes the wait objects; nothing for what is not there.
  void StopWorker();
  // The worker thread's handle, given up to the one that waits for it.
  platform::HANDLE TakeWorker() { return std::exchange(worker_, platform::HANDLE()); }

  // E_FAIL when a favourite of that name is shown already (its position then stays).
  platform::HRESULT AddFavorite(std::u16string_view name, std::uint32_t position);
  platform::HRESULT RemoveFavorite(std::u16string_view name);
  // Among the favourite pages only, ignoring case.
  bool FindFavorite(std::u16string_view name, int* index);
  int FindInsertIndex(std::uint32_t position);
  std::uint32_t GetPosition(int index);

  std::shared_ptr<FavoritesContext> context_;
  platform::RefPtr<CFavoritesStopEvent> stop_event_;
  platform::RefPtr<CFavoritesKeyWatcher> key_watcher_;
  platform::HANDLE worker_;
};

}  // namespace home
