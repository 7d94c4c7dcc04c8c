#pragma once

// CNavBarFrame: the frame of the Slate and Quartz styles. It loads the layout file for the screen size
// into a form on its own form window "PZSPRISM" (one form per orientation, kept loaded), lets the
// navigation controller bind the form's "HomeNav" list to the plug-ins, takes over the shell's desktop
// window and soft-key bar (shell_takeover.h), watches the device lock and the power state, follows
// rotation, forwards activation, keys and plug-in updates, and writes the test-state snapshot.
//
// One frame exists at a time (GetNavBarFrame). The shell instance holds its reference; the timer
// service and the plug-in list are borrowed and outlive it. UI thread, except SetPowerQueue, which the
// frame's power thread calls; Shutdown waits for that thread to end before anything it uses goes.

#include <atomic>
#include <cstdint>
#include <string>

#include "framework/core/host/canvas.h"
#include "framework/core/host/canvas_message_hook.h"
#include "framework/core/host/form.h"
#include "home/host/navbar/nav_bar_holder.h"
#include "home/host/power_thread.h"
#include "home/plugins/plugin_list.h"
#include "include/home/event_services.h"
#include "include/home/home_frame.h"
#include "include/home/ref_counted_object.h"
#include "platform/base/geometry.h"
#include "platform/base/ref_ptr.h"
#include "platform/registry/registry_notify.h"
#include "platform/threads/critical_section.h"

namespace home {

constexpr char16_t kFormWindowName[] = u"PZSPRISM";

class CNavBarFrame final : public RefCountedObject<IHomeFrame, ITimerSink>, public framework::ICanvasMessageHook {
 public:
  // E_FAIL while a frame exists; out is null on failure. `timers` is the event manager's service.
  static platform::HRESULT Create(platform::HWND host_window, ITimerService* timers, CPluginList* plugins,
                                  platform::RefPtr<IHomeFrame>* frame);

  platform::HRESULT PostPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) override;
  platform::HRESULT PostActivatePlugin(const platform::CLSID* class_id) override;
  platform::HRESULT SetSoftKey2Text(const char16_t* text) override;
  platform::HRESULT OnTap(platform::WPARAM key_state, int x, int y) override;
  bool IsKeyRepeating() const override { return false; }
  bool IsDisplayOn() const override;
  framework::CControl* FindElement(const char16_t* name, const char16_t* class_name) override;
  framework::CControl* GetFormElement(const char16_t* name) override;
  platform::HRESULT OnThemeChanged() override;
  platform::HRESULT RequestNavigate(NavigateDirection direction) override;
  platform::HRESULT ForwardKeyToPlugin(PluginCommand command) override;
  platform::HRESULT NotifyPluginActivation() override;
  platform::HRESULT OnActivate(ActivateState state) override;
  platform::HRESULT OnPluginSwitchComplete(bool flag) override;
  platform::HRESULT ReloadLayout() override;
  platform::HRESULT ArrangeElements() override;
  platform::HWND GetFormWindow() const override;
  platform::HRESULT OnPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) override;
  platform::HRESULT OnLockStateChanged(std::uint32_t lock) override;
  platform::HRESULT OnPowerStateChanged(std::uint32_t power_flags) override;
  bool IsLocked() const override;
  bool IsActive() const override { return active_; }
  void SetPowerQueue(platform::HANDLE queue) override { power_thread_.SetQueue(queue); }
  platform::HRESULT ForwardActionToPlugin(PluginCommand action) override;
  platform::HRESULT GetPlugin(int index, platform::RefPtr<IPlugin>* plugin) override;
  platform::HRESULT FindPlugin(const platform::CLSID& class_id, platform::RefPtr<IPlugin>* plugin, int* index) override;
  platform::HRESULT Stop() override;
  platform::HRESULT Shutdown() override;
  int GetPluginCount() const override { return plugins_ ? plugins_->Count() : 0; }
  platform::HRESULT PublishQaState() override;

  // ITimerSink: the power change's deferred handling.
  void OnTimer(TimerId id, TimerArgument argument) override;
  // The form window's messages, after the form had its turn.
  platform::LRESULT HandleMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                  platform::LPARAM lparam, bool* handled) override;

  // {0, top bar, screen width, screen height - bottom bar}.
  platform::RECT GetWorkArea() const;
  // The size of the frame's windows, which lie at the screen's top, under the top bar, and reach down to
  // the work area's bottom, as the host window was made.
  platform::SIZE GetWindowSize() const;
  void ResizeToWorkArea();
  void OnRotate();
  CNavBar* NavBar() const { return holder_.Current(); }
  void SetEnterAnimationPending() { enter_animation_pending_ = true; }

 private:
  CNavBarFrame() = default;
  ~CNavBarFrame() override;

  platform::HRESULT Initialize(platform::HWND host_window, ITimerService* timers, CPluginList* plugins);
  platform::HRESULT CreateFormWindow(platform::HWND host_window);
  platform::HRESULT GetCprFilePath();
  platform::HRESULT ShowLayoutForm();
  platform::HRESULT OnFormFirstPaint(framework::CCanvas* canvas);
  platform::HRESULT PostFormMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) const;
  void ReleaseForm();
  void EndMove();
  platform::HRESULT ActivateAfter(ActivateState state);

  ITimerService* timers_ = nullptr;
  int screen_width_ = 0;
  int screen_height_ = 0;
  platform::HREGNOTIFY lock_watch_;
  platform::HWND host_window_;
  CPluginList* plugins_ = nullptr;
  platform::CriticalSection move_lock_;
  bool moving_ = false;
  int queued_steps_ = 0;
  NavigateDirection last_direction_ = NavigateDirection::kNext;
  std::uint32_t lock_value_ = 0;
  std::uint32_t power_flags_ = 0;
  bool active_ = true;
  // Read by the power thread.
  std::atomic<std::uint32_t> form_window_{0};
  framework::CForm* form_ = nullptr;
  platform::RefPtr<framework::CCanvas> canvas_;
  CNavBarHolder holder_;
  std::u16string layout_path_;
  TimerId power_timer_ = 0;
  bool enter_animation_pending_ = false;
  CPowerThread power_thread_;
};

// The running navigation-bar frame, or null.
CNavBarFrame* GetNavBarFrame();

// The shell instance's factory for "Slate" and "Quartz".
inline platform::HRESULT CreateNavBarFrame(platform::HWND host_window, ITimerService* timers, CPluginList* plugins,
                                           platform::RefPtr<IHomeFrame>* frame) {
  return CNavBarFrame::Create(host_window, timers, plugins, frame);
}

}  // namespace home
