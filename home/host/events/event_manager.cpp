#include "home/host/events/event_manager.h"

#include "home/host/shell_instance.h"
#include "home/host/util/host_module.h"
#include "platform/base/last_error.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"

namespace home {
namespace {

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

platform::HRESULT CEventManager::Create(platform::HWND parent) {
  platform::WNDCLASS window_class;
  window_class.lpfnWndProc = &EventManagerWndProc;
  window_class.hInstance = HostModule();
  window_class.lpszClassName = kEventWindowClass;
  // A class left by an earlier start is reused.
  static_cast<void>(platform::RegisterClass(window_class));
  window_ = platform::CreateWindowEx(0, kEventWindowClass, {}, 0, 0, 0, 0, 0, parent, HostModule(), this);
  if (!window_) {
    Shutdown();
    return platform::E_FAIL;
  }
  return platform::S_OK;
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
  shut_down_ = true;
  if (window_) {
    platform::SetWindowLongPtr(window_, platform::GWL_USERDATA, 0);
  }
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
  } else {
    return platform::E_NOINTERFACE;
  }
  AddRef();
  return platform::S_OK;
}

std::uint32_t CEventManager::AddRef() {
  return references_.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::uint32_t CEventManager::Release() {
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
  if (message >= kCookieStart && message < kCookieEnd) {
    DispatchWatch(message);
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
  const platform::RefPtr<CEventManager> hold(manager);
  return manager->Dispatch(message, wparam, lparam);
}

}  // namespace home
