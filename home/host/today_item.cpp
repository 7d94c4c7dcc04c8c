#include "home/host/today_item.h"

#include <new>

#include "framework/core/element/registry_utilities.h"
#include "framework/core/host/canvas.h"
#include "framework/core/host/perf_sessions.h"
#include "framework/core/resources/resource_manager.h"
#include "home/host/config/config_import.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/shell_instance.h"
#include "home/host/util/host_module.h"
#include "home/host/util/resource_modules.h"
#include "home/host/util/settings_keys.h"
#include "platform/base/com.h"
#include "platform/graphics/screen.h"
#include "platform/shell/shell_metrics.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_data.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"

namespace home {
namespace {

using framework::HomeScreenMarker;

CTodayItemHost* running_host = nullptr;

enum class HomeState : platform::WPARAM { kStopped = 0, kStarted = 1 };

void PostHomeState(HomeState state) {
  platform::PostMessage(platform::GetDesktopWindow(), MSG_DESKTOP_HOME_STATE, static_cast<platform::WPARAM>(state), 0);
}

// Makes the host's windows forget it, so that whatever becomes of them never reaches it.
void DetachWindows(const CTodayItemHost& host) {
  for (const platform::HWND window : {host.item_window, host.host_window}) {
    if (platform::IsWindow(window)) {
      platform::SetWindowLongPtr(window, platform::GWL_USERDATA, 0);
    }
  }
}

// A start that cannot go on: its own windows go (detached, so that their destruction stops nothing), and
// the rest is undone as a teardown would.
void AbandonStart(CTodayItemHost* host) {
  DetachWindows(*host);
  platform::DestroyWindow(host->item_window);
  host->item_window = platform::HWND();
  TeardownTodayItem(host);
}

platform::HRESULT CreateWindows(CTodayItemHost* host, platform::HWND parent) {
  const platform::HWND desktop = platform::GetDesktopWindow();
  const int screen_width = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  const int screen_height = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  platform::DWORD bar_height = 0;
  if (!platform::SHGetShellMetric(platform::SHELL_METRIC_BOTTOM_BAR_HEIGHT, sizeof(bar_height), 0, &bar_height)) {
    return platform::E_FAIL;
  }
  host->item_window = platform::CreateWindowEx(0, kItemWindowClass, {}, 0, 0, 0, 0, 0, parent, HostModule(), host);
  platform::CreateWindowEx(platform::WS_EX_NOPARENTNOTIFY, kHostWindowClass, {},
                           platform::WS_VISIBLE | platform::WS_TABSTOP, 0, 0, screen_width,
                           screen_height - static_cast<int>(bar_height), desktop, HostModule(), host);
  // The host window's creation keeps its handle in the host.
  return host->item_window && host->host_window ? platform::S_OK : platform::E_FAIL;
}

}  // namespace

platform::HRESULT CTodayItemHost::Initialize(platform::HMODULE owner) {
  framework::ScopedRegistryKey settings;
  framework::ScopedRegistryKey defaults;
  RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(platform::HKEY_LOCAL_MACHINE, kSettingsKey, &settings));
  RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(platform::HKEY_LOCAL_MACHINE, kDefaultSettingsKey, &defaults));
  platform::HRESULT result =
      InitializeFromRegKey(settings.Get(), kExtensibilityXmlValue, defaults.Get(), settings.Get());
  if (platform::Succeeded(result)) {
    result = CShellInstance::Create(host_window, &shell_instance);
  }
  if (platform::Failed(result)) {
    RETURN_IF_FAILED(InitializeFromRegKey(defaults.Get(), kDefaultXmlValue, defaults.Get(), settings.Get()));
    RETURN_IF_FAILED(CShellInstance::Create(host_window, &shell_instance));
  }
  static_cast<void>(shell_instance->OnThemeChanged());
  module = owner;
  return platform::S_OK;
}

platform::HWND InitializeTodayCustomItem(platform::TODAYLISTITEM* item, platform::HWND parent) {
  framework::OpenHomeScreenPerfSession();
  framework::BeginHomeScreenMarker(HomeScreenMarker::kPluginInit);
  static_cast<void>(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED));
  RegisterHostWindowClasses();
  if (running_host) {
    // An earlier start that was never torn down gives way to this one.
    CTodayItemHost* earlier = running_host;
    DetachWindows(*earlier);
    platform::DestroyWindow(earlier->host_window);
    CShellInstance::Destroy();
    delete earlier;
    running_host = nullptr;
    // The earlier start's own COM initialisation.
    platform::CoUninitialize();
  }
  auto* host = new (std::nothrow) CTodayItemHost();
  platform::HRESULT result = host ? platform::S_OK : platform::E_OUTOFMEMORY;
  if (host) {
    running_host = host;
    result = CreateWindows(host, parent);
  }
  if (platform::Succeeded(result)) {
    result = host->Initialize(HostModule());
  }
  if (platform::Failed(result)) {
    if (host) {
      AbandonStart(host);
    } else {
      platform::CoUninitialize();
      framework::CloseHomeScreenPerfSession();
    }
    framework::EndHomeScreenMarker(HomeScreenMarker::kPluginInit);
    return {};
  }
  item->hwndCustom = host->item_window;
  platform::SetWindowPos(host->host_window, platform::HWND_TOP, 0, 0, 0, 0,
                         platform::SWP_NOSIZE | platform::SWP_NOMOVE);
  PostHomeState(HomeState::kStarted);
  if (CNavBarFrame* frame = GetNavBarFrame()) {
    framework::RenderCanvasNow(frame->GetFormElement(nullptr));
  }
  framework::EndHomeScreenMarker(HomeScreenMarker::kPluginInit);
  return host->item_window;
}

void TeardownTodayItem(CTodayItemHost* host) {
  if (host->host_window) {
    platform::DestroyWindow(host->host_window);
  }
  CShellInstance::Destroy();
  if (running_host == host) {
    running_host = nullptr;
  }
  delete host;
  FreeResourceModule();
  static_cast<void>(FreeStyleResourceModules());
  // The framework's cache of fonts, pictures and modules, and its decoding thread, belong to this start:
  // the Today screen may unload the library next, which would strand them, or start again, which makes a
  // new one.
  framework::DestroyResourceManager();
  PostHomeState(HomeState::kStopped);
  platform::CoUninitialize();
  framework::CloseHomeScreenPerfSession();
}

}  // namespace home
