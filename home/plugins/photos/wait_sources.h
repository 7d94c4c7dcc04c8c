#pragma once

// What the pictures worker waits on: nine sources, one of each type, owned by their model. The stop and
// refresh sources are events that the UI thread sets; the folder sources are change notifications on the
// picture folders; the root sources tell when a picture folder appears or goes at the device's root or
// the card's; the storage-card source hears the card come and go.
//
// Threads: the stop and refresh sources are opened and closed on the UI thread, the others on the worker;
// OnSignal runs on the worker. The folder sources read their paths at Open.

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "home/plugins/photos/picture_paths.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/kernel_object.h"

namespace home {

enum class WaitSourceType : std::size_t {
  kStop = 0,
  kRefresh = 1,
  kMyPictures = 2,
  kFixedPictures = 3,
  kDeviceRoot = 4,
  kCardDcim = 5,
  kCardPictures = 6,
  kCardRoot = 7,
  kStorageCard = 8,
};
constexpr std::size_t kWaitSourceCount = 9;
// The sources a watch cycle opens and closes.
constexpr std::size_t kFirstCycleSource = 2;

constexpr std::size_t kNoWaitIndex = static_cast<std::size_t>(-1);

class CWaitSource {
 public:
  CWaitSource() = default;
  CWaitSource(const CWaitSource&) = delete;
  CWaitSource& operator=(const CWaitSource&) = delete;
  virtual ~CWaitSource() = default;

  // Makes the handle; a source that cannot make it stays closed without a handle. E_UNEXPECTED when open.
  virtual platform::HRESULT Open() = 0;
  // The handle was signalled: `restart` tells the worker to begin a new watch cycle.
  virtual platform::HRESULT OnSignal(bool* restart);
  // Nothing on a closed source; afterwards no handle and no index.
  void Close();

  platform::HANDLE GetHandle() const { return handle_; }
  void SetIndex(std::size_t index) { index_ = index; }
  std::size_t GetIndex() const { return index_; }

 protected:
  virtual void CloseHandles() = 0;
  bool IsOpen() const { return open_; }
  void SetOpened(platform::HANDLE handle);

 private:
  bool open_ = false;
  platform::HANDLE handle_ = platform::INVALID_HANDLE_VALUE;
  std::size_t index_ = kNoWaitIndex;
};

// The model's nine sources, made together; the stop source waits for `*worker` (the model's thread
// handle slot, which it closes and clears) when it is closed.
class WaitSourceSet {
 public:
  WaitSourceSet(PicturePaths& paths, platform::HANDLE* worker);

  CWaitSource& GetWaitSource(WaitSourceType type) { return *sources_[static_cast<std::size_t>(type)]; }
  CWaitSource& At(std::size_t index) { return *sources_[index]; }

 private:
  std::array<std::unique_ptr<CWaitSource>, kWaitSourceCount> sources_;
};

}  // namespace home
