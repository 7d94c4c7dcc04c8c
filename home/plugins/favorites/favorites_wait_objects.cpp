#include "home/plugins/favorites/favorites_wait_objects.h"

#include <vector>

#include "home/plugins/favorites/favorites_model.h"
#include "home/plugins/system/change_record_walk.h"
#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/change_notification.h"
#include "platform/registry/key_change.h"
#include "platform/registry/registry_helpers.h"
#include "platform/threads/event.h"
#include "platform/threads/wait.h"

namespace home {
namespace {

// Value changes, with the records kept for reading.
constexpr platform::DWORD kKeyFilter = platform::FILE_NOTIFY_CHANGE_CEGETINFO | platform::REG_NOTIFY_CHANGE_LAST_SET;

}  // namespace

platform::HRESULT CFavoritesWaitObject::CheckOwner(const PlazaFavs* model) const {
  if (!model) {
    return platform::E_INVALIDARG;
  }
  return open_ ? platform::S_OK : platform::E_UNEXPECTED;
}

platform::HRESULT CFavoritesWaitObject::CheckOpen(const PlazaFavs* model) const {
  if (!model) {
    return platform::E_INVALIDARG;
  }
  return open_ ? platform::E_UNEXPECTED : platform::S_OK;
}

platform::HRESULT CFavoritesStopEvent::Open(PlazaFavs* model) {
  RETURN_IF_FAILED(CheckOpen(model));
  handle_ = platform::CreateEvent(true, false);
  if (!handle_) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  open_ = true;
  return platform::S_OK;
}

platform::HRESULT CFavoritesStopEvent::Close(PlazaFavs* model) {
  RETURN_IF_FAILED(CheckClose(model));
  platform::SetEvent(handle_);
  if (const platform::HANDLE worker = model->TakeWorker()) {
    platform::WaitForSingleObject(worker, platform::INFINITE);
    platform::CloseHandle(worker);
  }
  platform::ResetEvent(handle_);
  platform::CloseHandle(handle_);
  handle_ = platform::HANDLE();
  open_ = false;
  return platform::S_OK;
}

CFavoritesKeyWatcher::~CFavoritesKeyWatcher() {
  if (handle_) {
    platform::CeFindCloseRegChange(handle_);
  }
  if (key_) {
    platform::RegCloseKey(key_);
  }
}

platform::HRESULT CFavoritesKeyWatcher::Open(PlazaFavs* model) {
  RETURN_IF_FAILED(CheckOpen(model));
  if (platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, key_path_, platform::KEY_READ, &key_) !=
      platform::ERROR_SUCCESS) {
    key_ = platform::HKEY();
    return platform::E_FAIL;
  }
  const platform::HANDLE change = platform::CeFindFirstRegChange(key_, false, kKeyFilter);
  if (change == platform::INVALID_HANDLE_VALUE) {
    platform::RegCloseKey(key_);
    key_ = platform::HKEY();
    return platform::E_FAIL;
  }
  handle_ = change;
  open_ = true;
  return platform::S_OK;
}

platform::HRESULT CFavoritesKeyWatcher::Close(PlazaFavs* model) {
  RETURN_IF_FAILED(CheckClose(model));
  platform::CeFindCloseRegChange(handle_);
  handle_ = platform::HANDLE();
  platform::RegCloseKey(key_);
  key_ = platform::HKEY();
  open_ = false;
  return platform::S_OK;
}

platform::HRESULT CFavoritesKeyWatcher::Resync(PlazaFavs* model) {
  RETURN_IF_FAILED(CheckOwner(model));
  platform::HRESULT result = platform::S_OK;
  platform::DWORD available = 0;
  if (!platform::CeGetFileNotificationInfo(handle_, 0, {}, nullptr, &available)) {
    result = platform::E_FAIL;
  }
  while (platform::Succeeded(result) && available > 0) {
    std::vector<platform::BYTE> bytes(available);
    platform::DWORD read = 0;
    if (!platform::CeGetFileNotificationInfo(handle_, 0, bytes, &read, &available)) {
      result = platform::E_FAIL;
      break;
    }
    bytes.resize(read);
    // A name too long to be a favourite is passed over; the records after it still count.
    if (!WalkChangeRecords(
            bytes, kFavoriteNameChars * sizeof(char16_t), [model](platform::DWORD action, std::u16string_view name) {
              platform::DWORD position = 0;
              if (action == platform::REG_ACTION_VALUE_REMOVED) {
                static_cast<void>(model->RemoveFavorite(name));
              } else if (action == platform::REG_ACTION_VALUE_SET && ReadFavoritePosition(name, &position)) {
                static_cast<void>(model->AddFavorite(name, position));
              }
              return true;
            })) {
      result = platform::E_FAIL;
    }
    if (!platform::CeGetFileNotificationInfo(handle_, 0, {}, nullptr, &available)) {
      result = platform::E_FAIL;
    }
  }
  platform::CeFindNextRegChange(handle_);
  return result;
}

}  // namespace home
