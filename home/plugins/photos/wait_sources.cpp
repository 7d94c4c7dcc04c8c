#include "home/plugins/photos/wait_sources.h"

#include <vector>

#include "home/plugins/system/change_record_walk.h"
#include "include/home/errors.h"
#include "platform/base/case_compare.h"
#include "platform/base/last_error.h"
#include "platform/files/change_notification.h"
#include "platform/files/device_notifications.h"
#include "platform/threads/event.h"
#include "platform/threads/message_queue.h"
#include "platform/threads/wait.h"

namespace home {
namespace {

// File names, directory names and sizes, in the folder and below it.
constexpr platform::DWORD kFolderFilter =
    platform::FILE_NOTIFY_CHANGE_FILE_NAME | platform::FILE_NOTIFY_CHANGE_DIR_NAME | platform::FILE_NOTIFY_CHANGE_SIZE;
// Directory names at the root alone, with the records kept for reading.
constexpr platform::DWORD kRootFilter = platform::FILE_NOTIFY_CHANGE_DIR_NAME | platform::FILE_NOTIFY_CHANGE_CEGETINFO;
constexpr char16_t kPicturesName[] = u"Pictures";
constexpr char16_t kDcimName[] = u"DCIM";
// The card's queue: no limit on messages, each as long as a device record may be.
constexpr platform::DWORD kCardMessageBytes = 4096;

platform::HRESULT LastErrorResult() {
  return platform::HRESULT_FROM_WIN32(platform::GetLastError());
}

// The stop and refresh events, manual-reset and not signalled.
class CEventSource : public CWaitSource {
 public:
  platform::HRESULT Open() override {
    if (IsOpen()) {
      return platform::E_UNEXPECTED;
    }
    SetOpened(platform::CreateEvent(true, false));
    return platform::S_OK;
  }

 protected:
  void CloseHandles() override { platform::CloseHandle(GetHandle()); }
};

class CStopWaitSource final : public CEventSource {
 public:
  explicit CStopWaitSource(platform::HANDLE* worker) : worker_(worker) {}

  platform::HRESULT OnSignal(bool* restart) override {
    *restart = false;
    return E_STOP_REQUESTED;
  }

 protected:
  // Stops the worker and waits for it without limit; a worker that never started is not waited for.
  void CloseHandles() override {
    platform::SetEvent(GetHandle());
    if (*worker_) {
      platform::WaitForSingleObject(*worker_, platform::INFINITE);
      platform::CloseHandle(*worker_);
      *worker_ = platform::HANDLE();
    }
    platform::ResetEvent(GetHandle());
    CEventSource::CloseHandles();
  }

 private:
  platform::HANDLE* worker_;
};

class CRefreshWaitSource final : public CEventSource {
 public:
  platform::HRESULT OnSignal(bool* restart) override {
    *restart = false;
    platform::ResetEvent(GetHandle());
    return platform::S_OK;
  }
};

class CFolderChangeSource : public CWaitSource {
 public:
  // `folder` is read at each Open; with `card_only`, nothing opens while the card is out.
  CFolderChangeSource(const std::u16string* folder, const PicturePaths& paths, bool card_only)
      : folder_(folder), paths_(paths), card_only_(card_only) {}

  platform::HRESULT Open() override {
    if (IsOpen()) {
      return platform::E_UNEXPECTED;
    }
    if (card_only_ && !paths_.card_present) {
      return platform::S_FALSE;
    }
    const platform::HANDLE handle =
        platform::FindFirstChangeNotification(*folder_, GetWatchSubtree(), GetNotifyFilter());
    if (handle == platform::INVALID_HANDLE_VALUE) {
      return LastErrorResult();
    }
    SetOpened(handle);
    return platform::S_OK;
  }

  platform::HRESULT OnSignal(bool* restart) override {
    *restart = false;
    return platform::FindNextChangeNotification(GetHandle()) ? platform::S_OK : platform::E_FAIL;
  }

 protected:
  virtual platform::DWORD GetNotifyFilter() const { return kFolderFilter; }
  virtual bool GetWatchSubtree() const { return true; }
  void CloseHandles() override { platform::FindCloseChangeNotification(GetHandle()); }

 private:
  const std::u16string* folder_;
  const PicturePaths& paths_;
  bool card_only_;
};

class CRootChangeSource final : public CFolderChangeSource {
 public:
  using CFolderChangeSource::CFolderChangeSource;

  // A picture folder made, removed or renamed at this root restarts the cycle. Reading the records
  // unsignals the handle.
  platform::HRESULT OnSignal(bool* restart) override {
    *restart = false;
    platform::DWORD available = 0;
    if (!platform::CeGetFileNotificationInfo(GetHandle(), 0, {}, nullptr, &available)) {
      return LastErrorResult();
    }
    if (available < sizeof(platform::FILE_NOTIFY_INFORMATION)) {
      return platform::S_OK;
    }
    std::vector<platform::BYTE> bytes(available);
    platform::DWORD read = 0;
    if (!platform::CeGetFileNotificationInfo(GetHandle(), 0, bytes, &read, nullptr)) {
      return LastErrorResult();
    }
    bytes.resize(read);
    WalkChangeRecords(bytes, bytes.size(), [restart](platform::DWORD, std::u16string_view name) {
      *restart = platform::CompareNoCase(name, kPicturesName) == 0 || platform::CompareNoCase(name, kDcimName) == 0;
      return !*restart;
    });
    return platform::S_OK;
  }

 protected:
  platform::DWORD GetNotifyFilter() const override { return kRootFilter; }
  bool GetWatchSubtree() const override { return false; }
};

class CStorageCardSource final : public CWaitSource {
 public:
  explicit CStorageCardSource(PicturePaths& paths) : paths_(paths) {}

  platform::HRESULT Open() override {
    if (IsOpen()) {
      return platform::E_UNEXPECTED;
    }
    platform::MSGQUEUEOPTIONS options;
    options.cbMaxMessage = kCardMessageBytes;
    options.bReadAccess = 1;
    const platform::HANDLE queue = platform::CreateMsgQueue(&options);
    if (!queue) {
      return LastErrorResult();
    }
    registration_ = platform::RequestDeviceNotifications(&platform::STORE_MOUNT_GUID, queue, false);
    if (!registration_) {
      const platform::HRESULT result = LastErrorResult();
      platform::CloseMsgQueue(queue);
      return result;
    }
    SetOpened(queue);
    return platform::S_OK;
  }

  // The card came or went: its folders are looked up again and the cycle restarts.
  platform::HRESULT OnSignal(bool* restart) override {
    RETURN_IF_FAILED(RescanStorageCard(&paths_));
    *restart = false;
    std::array<platform::BYTE, sizeof(platform::DEVDETAIL)> detail{};
    platform::DWORD read = 0;
    if (!platform::ReadMsgQueue(GetHandle(), detail, &read, 0, nullptr)) {
      return LastErrorResult();
    }
    *restart = true;
    return platform::S_OK;
  }

 protected:
  void CloseHandles() override {
    platform::StopDeviceNotifications(registration_);
    registration_ = platform::HANDLE();
    platform::CloseMsgQueue(GetHandle());
  }

 private:
  PicturePaths& paths_;
  platform::HANDLE registration_;
};

}  // namespace

platform::HRESULT CWaitSource::OnSignal(bool* restart) {
  *restart = false;
  return platform::S_OK;
}

void CWaitSource::Close() {
  if (!open_) {
    return;
  }
  CloseHandles();
  open_ = false;
  handle_ = platform::INVALID_HANDLE_VALUE;
  index_ = kNoWaitIndex;
}

void CWaitSource::SetOpened(platform::HANDLE handle) {
  if (handle && handle != platform::INVALID_HANDLE_VALUE) {
    open_ = true;
    handle_ = handle;
  }
}

WaitSourceSet::WaitSourceSet(PicturePaths& paths, platform::HANDLE* worker) {
  static const std::u16string fixed_folder = kFixedPicturesFolder;
  static const std::u16string root_folder = kDeviceRootFolder;
  sources_ = {
      std::make_unique<CStopWaitSource>(worker),
      std::make_unique<CRefreshWaitSource>(),
      std::make_unique<CFolderChangeSource>(&paths.my_pictures, paths, false),
      std::make_unique<CFolderChangeSource>(&fixed_folder, paths, false),
      std::make_unique<CRootChangeSource>(&root_folder, paths, false),
      std::make_unique<CFolderChangeSource>(&paths.card_dcim, paths, true),
      std::make_unique<CFolderChangeSource>(&paths.card_pictures, paths, true),
      std::make_unique<CRootChangeSource>(&paths.card_root, paths, true),
      std::make_unique<CStorageCardSource>(paths),
  };
}

}  // namespace home
