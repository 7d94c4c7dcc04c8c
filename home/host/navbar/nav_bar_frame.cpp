#include "home/host/navbar/nav_bar_frame.h"

#include "home/host/navbar/shell_takeover.h"
#include "home/host/util/device_lock.h"
#include "include/home/errors.h"
#include "platform/base/last_error.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/messages.h"

namespace home {
namespace {

CNavBarFrame* running_frame = nullptr;

}  // namespace

CNavBarFrame* GetNavBarFrame() {
  return running_frame;
}

platform::HRESULT CNavBarFrame::Create(platform::HWND host_window, ITimerService* timers, CPluginList* plugins,
                                       platform::RefPtr<IHomeFrame>* frame) {
  if (!frame) {
    return platform::E_INVALIDARG;
  }
  frame->Reset();
  if (running_frame) {
    return platform::E_FAIL;
  }
  platform::RefPtr<CNavBarFrame> created = platform::RefPtr<CNavBarFrame>::Adopt(new CNavBarFrame());
  RETURN_IF_FAILED(created->Initialize(host_window, timers, plugins));
  running_frame = created.Get();
  *frame = std::move(created);
  return platform::S_OK;
}

CNavBarFrame::~CNavBarFrame() {
  // Nothing the power thread uses goes before it has ended, even without a Shutdown.
  power_thread_.Stop();
}

platform::HRESULT CNavBarFrame::Initialize(platform::HWND host_window, ITimerService* timers, CPluginList* plugins) {
  active_ = false;
  timers_ = timers;
  plugins_ = plugins;
  platform::HRESULT result = GetCprFilePath();
  if (platform::Succeeded(result)) {
    result = SubclassShellWindows();
  }
  if (platform::Succeeded(result)) {
    result = CreateFormWindow(host_window);
  }
  if (platform::Succeeded(result)) {
    result = ShowLayoutForm();
  }
  if (platform::Succeeded(result)) {
    result = holder_.Create(this, form_);
  }
  if (platform::Succeeded(result)) {
    platform::DWORD lock = 0;
    // A phone that never wrote the value is unlocked.
    if (platform::Succeeded(
            platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kDeviceLockKey, kDeviceLockValue, &lock))) {
      lock_value_ = lock;
    }
    result = power_thread_.Start(this);
  }
  if (platform::Failed(result)) {
    Stop();
    Shutdown();
  }
  return result;
}

platform::HRESULT CNavBarFrame::Shutdown() {
  if (lock_watch_) {
    platform::RegistryCloseNotification(lock_watch_);
    lock_watch_ = platform::HREGNOTIFY();
  }
  power_thread_.Stop();
  // The forms' animations may owe completions bound to the navigation bars, one for each orientation's
  // form: they run now, while the bars are there, and the forms' teardown then finds none to run.
  if (canvas_) {
    static_cast<void>(canvas_->StopAllAnimations(framework::StopMode::kFreeze, true));
  }
  holder_.Reset();
  ReleaseForm();
  if (running_frame == this) {
    running_frame = nullptr;
  }
  return platform::S_OK;
}

void CNavBarFrame::ReleaseForm() {
  if (lock_watch_) {
    platform::RegistryCloseNotification(lock_watch_);
    lock_watch_ = platform::HREGNOTIFY();
  }
  if (canvas_) {
    canvas_->OnFirstPaint().Remove(framework::MakeDelegate(this, &CNavBarFrame::OnFormFirstPaint));
  }
  form_ = nullptr;
  form_window_.store(0);
  canvas_.Reset();
}

platform::HRESULT CNavBarFrame::PostFormMessage(platform::UINT message, platform::WPARAM wparam,
                                                platform::LPARAM lparam) const {
  if (!platform::PostMessage(GetFormWindow(), message, wparam, lparam)) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  return platform::S_OK;
}

platform::HRESULT CNavBarFrame::PostPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) {
  if (!class_id) {
    return platform::E_INVALIDARG;
  }
  return PostFormMessage(WM_FRAME_PLUGIN_UPDATE, reinterpret_cast<platform::WPARAM>(class_id),
                         static_cast<platform::LPARAM>(kind));
}

platform::HRESULT CNavBarFrame::PostActivatePlugin(const platform::CLSID* class_id) {
  if (!class_id) {
    return platform::E_INVALIDARG;
  }
  return PostFormMessage(WM_FRAME_ACTIVATE_PLUGIN, reinterpret_cast<platform::WPARAM>(class_id), 0);
}

bool CNavBarFrame::IsDisplayOn() const {
  return IsDisplayLit(power_flags_);
}

bool CNavBarFrame::IsLocked() const {
  return IsDeviceLocked(lock_value_);
}

framework::CControl* CNavBarFrame::FindElement(const char16_t* name, const char16_t* class_name) {
  if (!form_ || !name || !class_name) {
    return nullptr;
  }
  return form_->FindChild(name, class_name);
}

framework::CControl* CNavBarFrame::GetFormElement(const char16_t* name) {
  if (!form_ || !name) {
    return form_;
  }
  return form_->FindDescendant(name);
}

platform::HWND CNavBarFrame::GetFormWindow() const {
  return platform::HWND(form_window_.load());
}

platform::HRESULT CNavBarFrame::RequestNavigate(NavigateDirection direction) {
  const platform::CriticalSectionLock lock(move_lock_);
  if (direction != last_direction_) {
    queued_steps_ = 0;
  }
  if (!moving_) {
    moving_ = true;
    return platform::S_OK;
  }
  last_direction_ = direction;
  if (queued_steps_ < 1) {
    ++queued_steps_;
  }
  return platform::S_OK;
}

void CNavBarFrame::EndMove() {
  const platform::CriticalSectionLock lock(move_lock_);
  if (queued_steps_ > 0) {
    --queued_steps_;
    return;
  }
  moving_ = false;
  queued_steps_ = 0;
}

platform::HRESULT CNavBarFrame::OnPluginSwitchComplete(bool flag) {
  bool queued = false;
  {
    const platform::CriticalSectionLock lock(move_lock_);
    queued = queued_steps_ > 0;
  }
  if (!flag || !queued) {
    platform::RefPtr<IPlugin> plugin;
    if (NavBar() && platform::Succeeded(NavBar()->GetCurrentPlugin(&plugin))) {
      plugin->OnHostEvent(HostEvent::kActivated, 0);
    }
  }
  EndMove();
  return platform::S_OK;
}

platform::HRESULT CNavBarFrame::ForwardKeyToPlugin(PluginCommand command) {
  if (!NavBar()) {
    return platform::E_UNEXPECTED;
  }
  return NavBar()->ForwardToCurrentPlugin(FrameActivationRecord{static_cast<std::uint32_t>(command), {}});
}

platform::HRESULT CNavBarFrame::NotifyPluginActivation() {
  if (!NavBar()) {
    return platform::E_UNEXPECTED;
  }
  return NavBar()->ForwardToCurrentPlugin(FrameActivationRecord{active_ ? 1U : 0U, {}});
}

platform::HRESULT CNavBarFrame::ForwardActionToPlugin(PluginCommand action) {
  return NavBar() ? NavBar()->ForwardCommand(action) : platform::E_UNEXPECTED;
}

platform::HRESULT CNavBarFrame::GetPlugin(int index, platform::RefPtr<IPlugin>* plugin) {
  return plugins_ ? plugins_->GetPlugin(index, plugin) : E_PLUGIN_NOT_FOUND;
}

platform::HRESULT CNavBarFrame::FindPlugin(const platform::CLSID& class_id, platform::RefPtr<IPlugin>* plugin,
                                           int* index) {
  return plugins_ ? plugins_->FindByClassId(class_id, plugin, index) : E_PLUGIN_NOT_FOUND;
}

platform::HRESULT CNavBarFrame::ArrangeElements() {
  if (!NavBar()) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(NavBar()->Populate());
  return NavBar()->BindPageIndicators();
}

}  // namespace home
