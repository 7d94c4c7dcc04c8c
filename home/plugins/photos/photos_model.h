#pragma once

// CMyPhotos: the pictures model. One page per picture file in the picture folders of the device and of a
// storage card, newest first; the default page while there is none. A worker thread of the model scans
// the folders, watches them and the card, and rescans once the changes have been quiet for 2000 ms,
// replacing the pages only when the new list differs. While ActiveSync synchronises the scan is put off
// until "Synchronizing" changes.
//
// Threads: Initialize, Uninitialize, OnRegistryChange and the views run on the UI thread; the worker
// replaces the pages and the condensed title under the model lock and posts the view refresh only after
// it has let the lock go. The model owns its paths, wait sources and thread; Uninitialize stops the
// thread before anything it uses goes, and is safe on a half-built model and a second time.

#include <atomic>
#include <memory>
#include <vector>

#include "home/plugins/photos/photos_strings.h"
#include "home/plugins/photos/picture_pages.h"
#include "home/plugins/photos/picture_paths.h"
#include "home/plugins/photos/wait_sources.h"
#include "home/plugins/plugin_model.h"
#include "include/home/event_services.h"
#include "platform/files/find_file.h"

namespace home {

class CMyPhotos final : public CPluginModel, public IRegistrySink {
 public:
  static platform::RefPtr<CMyPhotos> Create();

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }

  // The base, the default page, the paths and the stop and refresh sources, the worker, then the watch
  // of ActiveSync's "Synchronizing" and the condensed title. The first failure is returned (a worker
  // that cannot start: the platform's error).
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  platform::HRESULT Uninitialize() override;
  // The base's snapshot, under the model lock: the worker may change the condensed title meanwhile.
  platform::HRESULT SaveState(platform::HKEY key) override;
  // The end of a synchronisation that put a scan off wakes the worker.
  void OnRegistryChange(WatchCookie cookie) override;

  bool HasPages() { return GetCount(CountKind::kPages) > 0; }

 private:
  using PictureList = std::vector<platform::RefPtr<CPicturePageData>>;

  CMyPhotos();
  ~CMyPhotos() override;

  static platform::DWORD PicturesWorker(void* model);
  void WorkerLoop();
  platform::HRESULT RunWatchCycle();
  platform::HRESULT WaitForChanges(std::span<const platform::HANDLE> handles);
  platform::HRESULT ScanFolder(bool rescan_card, bool* changed);
  platform::HRESULT SearchFolder(const std::u16string& folder, PictureList* list);
  platform::HRESULT AddPicture(const platform::WIN32_FIND_DATA& entry, const std::u16string& folder, PictureList* list);
  bool PageListsDiffer(const PictureList& list);
  platform::HRESULT PublishTitle();
  bool StopRequested();
  void StopWorker();

  PhotosStrings strings_;
  PicturePaths paths_;
  platform::HANDLE worker_;
  std::unique_ptr<WaitSourceSet> sources_;
  // Set by a scan that met a synchronisation; taken by the UI thread when "Synchronizing" changes.
  std::atomic<bool> deferred_scan_{false};
  WatchCookie sync_cookie_ = 0;
  bool sync_registered_ = false;
};

}  // namespace home
