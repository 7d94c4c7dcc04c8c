/*
 * Makes the hidden event window, routes what arrives there and takes everything down again. Create
 * registers the class, makes the window with the manager as its creation parameter, then logs the
 * sources on against that window. EventManagerWndProc finds the manager through the window's user
 * data and passes messages to Dispatch, which sorts them by id to timers, watches, sources or the
 * player's records. Shutdown and WM_DESTROY meet in ShutdownFrom, where shut_down_ lets the
 * teardown run once.
 */
#include "home/host/events/event_manager.h"

#include "home/host/shell_instance.h"
#include "home/host/util/host_module.h"
#include "include/media/media_records.h"
#include "platform/base/last_error.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"

namespace home {
namespace {

// Null again once ShutdownFrom has cleared the user data. The stored pointer is not counted, so
// the window procedure takes its own reference before using it.
CEventManager* AttachedManager(platform::HWND window) {
  return reinterpret_cast<CEventManager*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
}

}  // namespace

platform::RefPtr<CEventManager> CEventManager::New() {
  return platform::RefPtr<CEventManager>::Adopt(new CEventManager());
}

CEventManager::~CEventManager() {
  ReleaseAll();
}

platform::HRESULT CEventManager::Create(platform::HWND parent, MediaPlayerUse player) {
  platform::WNDCLASS window_class;
  window_class.lpfnWndProc = &EventManagerWndProc;
  window_class.hInstance = HostModule();
  window_class.lpszClassName = kEventWindowClass;
  // A class left by an earlier start is reused.
  static_cast<void>(platform::RegisterClass(window_class));
  // `this` comes back as lpCreateParams in WM_CREATE, which runs inside this call, so the manager
  // is attached before the sources get the window.
  window_ = platform::CreateWindowEx(0, kEventWindowClass, {}, 0, 0, 0, 0, 0, parent, HostModule(), this);
  if (!window_) {
    Shutdown();
    return platform::E_FAIL;
  }
  platform::HRESULT result = LogonSources();
  if (platform::Failed(result)) {
    Shutdown();
    return result;
  }
  if (player == MediaPlayerUse::kWith) {
    result = ConnectPlayerSource();
    if (platform::Failed(result)) {
      Shutdown();
      return result;
    }
  }
  return platform::S_OK;
}

// Each source is stored before its logon, so that ShutdownFrom still reaches it after a failure.
// When the PIM logon fails, no MAPI source is made and mapi_source_ stays null.
platform::HRESULT CEventManager::LogonSources() {
  pim_source_ = CPimSource::New(static_cast<ITimerService*>(this), window_);
  RETURN_IF_FAILED(pim_source_->Logon());
  mapi_source_ = CMapiSource::New();
  return mapi_source_->Logon(static_cast<ITimerService*>(this), window_);
}

// The sources' own messages and the contacts and calendar store's item messages.
bool CEventManager::DispatchSourceMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  // These ids count as handled even when their source is null, so they never go on to
  // DefWindowProc.
  switch (message) {
    case MSG_POOM_RELEASE:
      if (pim_source_) {
        pim_source_->ReleaseQueued();
      }
      return true;
    case MSG_MAPI_RELEASE:
      if (mapi_source_) {
        mapi_source_->ReleaseQueued();
      }
      return true;
    case MSG_MAPI_NOTIFY:
      if (mapi_source_) {
        static_cast<void>(mapi_source_->Deliver(wparam));
      }
      return true;
    case platform::kPimItemCreated:
    case platform::kPimItemDeleted:
    case platform::kPimItemChanged:
    case platform::kPimItemCreatedBySync:
    case platform::kPimItemDeletedBySync:
    case platform::kPimItemChangedBySync:
      if (pim_source_) {
        static_cast<void>(pim_source_->OnPoomMessage(message, wparam, lparam));
      }
      return true;
    default:
      return false;
  }
}

platform::HRESULT CEventManager::ConnectPlayerSource() {
  player_source_ = CPlayerSource::New();
  return player_source_->Connect(static_cast<ITimerService*>(this), window_);
}

// Records of the media player's plug-in: the source checks them further.
void CEventManager::DispatchPlayerRecord(const platform::COPYDATASTRUCT* copy) {
  // The size check guarantees a whole header before the source sees the record. The data is valid
  // only while WM_COPYDATA is being handled.
  if (!player_source_ || !copy || copy->dwData != media::MEDIA_PLAYER_COPYDATA_ID || !copy->lpData ||
      copy->cbData < sizeof(media::MediaRecordHeader)) {
    return;
  }
  static_cast<void>(player_source_->OnPlayerRecord(copy->cbData, copy->lpData));
}

void CEventManager::UnregisterWindowClass() {
  static_cast<void>(platform::UnregisterClass(kEventWindowClass, HostModule()));
}

void CEventManager::Shutdown() {
  ShutdownFrom(false);
}

void CEventManager::ShutdownFrom(bool window_destroying) {
  if (shut_down_) {
    return;
  }
  // Set before any release, so that a callback calling Shutdown from within the teardown returns
  // at once.
  shut_down_ = true;
  if (window_) {
    // Detached early: the WM_DESTROY that DestroyWindow sends below then finds no manager.
    platform::SetWindowLongPtr(window_, platform::GWL_USERDATA, 0);
  }
  if (player_source_) {
    player_source_->Disconnect();
  }
  if (pim_source_) {
    pim_source_->Shutdown();
  }
  if (mapi_source_) {
    mapi_source_->Shutdown();
  }
  // Must come while window_ is still set, since ReleaseTimers kills each timer by window and id.
  ReleaseAll();
  if (window_ && !window_destroying) {
    platform::DestroyWindow(window_);
  }
  window_ = platform::HWND();
}

platform::HRESULT CEventManager::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  if (iid == platform::IidOf<ITimerService>()) {
    *object = static_cast<ITimerService*>(this);
  } else if (iid == platform::IidOf<IRegistryNotifier>()) {
    *object = static_cast<IRegistryNotifier*>(this);
  } else if (iid == platform::IidOf<IPimSource>() && pim_source_) {
    *object = platform::RefPtr<IPimSource>(pim_source_).Detach();
    return platform::S_OK;
  } else if (iid == platform::IidOf<IMapiSource>() && mapi_source_) {
    *object = platform::RefPtr<IMapiSource>(mapi_source_).Detach();
    return platform::S_OK;
  } else if (iid == platform::IidOf<IPlayerSource>() && player_source_) {
    *object = platform::RefPtr<IPlayerSource>(player_source_).Detach();
    return platform::S_OK;
  } else {
    return platform::E_NOINTERFACE;
  }
  // Only the manager's own two interfaces get here. The source branches return earlier, because
  // Detach has already handed their reference to the caller.
  AddRef();
  return platform::S_OK;
}

std::uint32_t CEventManager::AddRef() {
  return references_.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::uint32_t CEventManager::Release() {
  // Release ordering publishes this thread's writes, and acquire ordering lets the thread that
  // reaches zero see them all before it deletes.
  const std::uint32_t remaining = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

platform::LRESULT CEventManager::Dispatch(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (message == platform::WM_TIMER) {
    if (wparam >= kTimerIdStart && wparam <= kTimerIdEnd) {
      DispatchTimer(static_cast<TimerId>(wparam));
    }
    return 0;
  }
  // A watch's cookie is its message number: 2026 goes to the watch with cookie 2026, while
  // MSG_MAPI_NOTIFY, 2024, lies just below the range and goes on to the sources.
  if (message >= kCookieStart && message < kCookieEnd) {
    DispatchWatch(message);
    return 0;
  }
  if (DispatchSourceMessage(message, wparam, lparam)) {
    return 0;
  }
  if (message == platform::WM_COPYDATA) {
    DispatchPlayerRecord(reinterpret_cast<const platform::COPYDATASTRUCT*>(lparam));
    return 0;
  }
  return platform::DefWindowProc(window_, message, wparam, lparam);
}

platform::LRESULT CEventManager::EventManagerWndProc(platform::HWND window, platform::UINT message,
                                                     platform::WPARAM wparam, platform::LPARAM lparam) {
  if (message == platform::WM_CREATE) {
    const auto* create = reinterpret_cast<const platform::CREATESTRUCT*>(lparam);
    platform::SetWindowLongPtr(window, platform::GWL_USERDATA,
                               reinterpret_cast<platform::LONG_PTR>(create->lpCreateParams));
    return 0;
  }
  // Answered before the manager is looked up, so it does not depend on one being attached.
  if (message == MSG_PUBLISH_QA_STATE) {
    static_cast<void>(CShellInstance::PublishQaState(message, wparam, lparam));
    return 0;
  }
  CEventManager* manager = AttachedManager(window);
  if (!manager) {
    return 0;
  }
  if (message == platform::WM_DESTROY) {
    // Keep the manager alive through its own shutdown, whatever its callbacks release.
    const platform::RefPtr<CEventManager> hold(manager);
    manager->ShutdownFrom(true);
    return 0;
  }
  // A callback may drop the last outside reference; this one keeps the manager alive until
  // Dispatch returns.
  const platform::RefPtr<CEventManager> hold(manager);
  return manager->Dispatch(message, wparam, lparam);
}

}  // namespace home
