#include "home/host/shell_instance.h"

#include <array>
#include <cstdlib>
#include <new>
#include <optional>

#include "home/host/display_style_table.h"
#include "home/host/util/display_style.h"
#include "home/host/util/settings_keys.h"
#include "include/home/errors.h"
#include "platform/clock/tick_count.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

CShellInstance* running_instance = nullptr;

enum class EnabledState : platform::DWORD { kStopped = 0, kRunning = 1 };

platform::HRESULT WriteEnabled(EnabledState state) {
  return platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, kSettingsKey, kEnabledValue,
                                    static_cast<platform::DWORD>(state));
}

}  // namespace

platform::HRESULT CShellInstance::Create(platform::HWND host_window, CShellInstance** instance) {
  *instance = nullptr;
  if (running_instance) {
    return platform::E_FAIL;
  }
  auto* created = new (std::nothrow) CShellInstance();
  if (!created) {
    return platform::E_OUTOFMEMORY;
  }
  const platform::HRESULT started = created->Start(host_window);
  if (platform::Failed(started)) {
    created->Release();
    delete created;
    return started;
  }
  *instance = created;
  running_instance = created;
  const platform::HRESULT written = WriteEnabled(EnabledState::kRunning);
  if (platform::Failed(written)) {
    // Release shuts the event manager down, whose window would otherwise still name it.
    created->Release();
    delete created;
    *instance = nullptr;
    running_instance = nullptr;
  }
  return written;
}

void CShellInstance::Destroy() {
  if (running_instance) {
    running_instance->Release();
    delete running_instance;
    running_instance = nullptr;
  }
  static_cast<void>(WriteEnabled(EnabledState::kStopped));
}

CShellInstance* CShellInstance::Running() {
  return running_instance;
}

platform::HRESULT CShellInstance::Start(platform::HWND host_window) {
  std::srand(platform::GetTickCount());
  event_manager_ = CEventManager::New();
  platform::HRESULT result = event_manager_->Create(host_window, MediaPlayerUse::kWith);
  if (platform::Succeeded(result)) {
    result = SelectDisplayStyle(host_window);
  }
  if (platform::Failed(result)) {
    event_manager_->Shutdown();
    event_manager_.Reset();
  }
  return result;
}

platform::HRESULT CShellInstance::SelectDisplayStyle(platform::HWND host_window) {
  // The frame and the views must see the style chosen here, not one read at an earlier start.
  ClearDisplayStyleCache();
  std::array<char16_t, kDisplayStyleNameChars> name{};
  platform::HRESULT result = GetDisplayStyleName(name);
  std::optional<FrameFactory> factory;
  if (platform::Succeeded(result)) {
    factory = FindFrameFactory(name.data());
    result = factory ? (*factory)(host_window, event_manager_.Get(), &plugins_, &frame_) : E_NO_VIEW;
  }
  if (platform::Succeeded(result)) {
    result = BuildFrame();
  }
  if (platform::Failed(result)) {
    Stop();
    return result;
  }
  host_window_ = host_window;
  return result;
}

platform::HRESULT CShellInstance::BuildFrame() {
  framework::CControl* container = frame_->GetPluginContainer();
  RETURN_IF_FAILED(plugins_.LoadFromRegistry(frame_.Get(), event_manager_.Get(), container));
  RETURN_IF_FAILED(frame_->CreatePluginPanels());
  RETURN_IF_FAILED(frame_->ArrangeElements());
  return frame_->ShowCurrentPlugin(false);
}

void CShellInstance::Stop() {
  if (!frame_) {
    return;
  }
  static_cast<void>(frame_->Stop());
  static_cast<void>(plugins_.UnloadAll());
  static_cast<void>(frame_->Shutdown());
  frame_.Reset();
}

void CShellInstance::Release() {
  Stop();
  // Normally the host window's destruction has shut the manager down already; when it has not (a start
  // that failed after the manager was made), its window must not go on naming it.
  if (event_manager_) {
    event_manager_->Shutdown();
  }
  event_manager_.Reset();
  static_cast<void>(plugins_.Destroy());
}

platform::HRESULT CShellInstance::PublishQaState(platform::UINT /*message*/, platform::WPARAM /*wparam*/,
                                                 platform::LPARAM /*lparam*/) {
  if (!running_instance || !running_instance->frame_) {
    return platform::S_OK;
  }
  return running_instance->frame_->PublishQaState();
}

platform::HRESULT CShellInstance::OnTap(platform::WPARAM keys, int x, int y) {
  return frame_ ? frame_->OnTap(keys, x, y) : platform::S_OK;
}

platform::HRESULT CShellInstance::OnThemeChanged() {
  return frame_ ? frame_->OnThemeChanged() : platform::S_OK;
}

}  // namespace home
