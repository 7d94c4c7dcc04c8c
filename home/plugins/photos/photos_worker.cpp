// The pictures model's worker: watch cycles over its wait sources (worker thread).

#include <array>

#include "home/plugins/photos/photos_model.h"
#include "include/home/errors.h"
#include "platform/threads/scheduler.h"
#include "platform/threads/wait.h"

namespace home {
namespace {

// The quiet period after the last change, and the pause between cycles.
constexpr platform::DWORD kQuietMs = 2000;

}  // namespace

platform::DWORD CMyPhotos::PicturesWorker(void* model) {
  static_cast<CMyPhotos*>(model)->WorkerLoop();
  return 0;
}

void CMyPhotos::WorkerLoop() {
  const platform::HANDLE stop = sources_->GetWaitSource(WaitSourceType::kStop).GetHandle();
  if (stop == platform::INVALID_HANDLE_VALUE) {
    return;
  }
  while (RunWatchCycle() != E_STOP_REQUESTED) {
    if (platform::WaitForSingleObject(stop, kQuietMs) != platform::WAIT_TIMEOUT) {
      return;
    }
  }
}

platform::HRESULT CMyPhotos::RunWatchCycle() {
  // A card put in while no cycle listened is found here.
  RETURN_IF_FAILED(RescanStorageCard(&paths_));
  for (std::size_t type = kFirstCycleSource; type < kWaitSourceCount; ++type) {
    static_cast<void>(sources_->At(type).Open());
  }
  std::array<platform::HANDLE, kWaitSourceCount> handles{};
  std::size_t count = 0;
  for (std::size_t type = 0; type < kWaitSourceCount; ++type) {
    CWaitSource& source = sources_->At(type);
    if (source.GetHandle() != platform::INVALID_HANDLE_VALUE) {
      source.SetIndex(count);
      handles[count++] = source.GetHandle();
    }
  }
  const platform::HRESULT result = WaitForChanges(std::span(handles.data(), count));
  for (std::size_t type = kFirstCycleSource; type < kWaitSourceCount; ++type) {
    sources_->At(type).Close();
  }
  return result;
}

platform::HRESULT CMyPhotos::WaitForChanges(std::span<const platform::HANDLE> handles) {
  bool changed = false;
  RETURN_IF_FAILED(ScanFolder(false, &changed));
  platform::DWORD timeout = kQuietMs;
  bool restart = false;
  while (!restart) {
    changed = false;
    const platform::DWORD signalled = platform::WaitForMultipleObjects(handles, timeout);
    if (signalled == platform::WAIT_TIMEOUT) {
      RETURN_IF_FAILED(ScanFolder(false, &changed));
      timeout = changed ? kQuietMs : platform::INFINITE;
      continue;
    }
    if (signalled >= handles.size()) {
      return platform::E_FAIL;
    }
    for (std::size_t type = 0; type < kWaitSourceCount; ++type) {
      CWaitSource& source = sources_->At(type);
      if (source.GetIndex() == signalled) {
        RETURN_IF_FAILED(source.OnSignal(&restart));
      }
    }
    timeout = kQuietMs;
  }
  return platform::S_OK;
}

}  // namespace home
