#pragma once

// CLumenFrame: the frame of the pictorial style. It loads no layout file: it makes its own form window
// "PZSPRISM" through the element library and builds a small tree by hand (the skin background, the stage
// under which the current plug-in's content hangs, and the hidden plug-in container), and puts three
// companions on it: the skin geometry (CLumenLayout), the column of plug-in icons (CSelectionPanel) and
// the status bar (COperatorBar). One plug-in shows at a time; a switch detaches the old content, lets
// the icon column animate and hangs the new content when the column reports back. It takes over the
// shell's desktop window and soft-key bar (lumen_takeover.h) for the keys, watches the device lock and
// the power state, loads the four fonts of the page views and writes the test-state snapshot.
//
// One frame exists at a time (GetLumenFrame). The shell instance holds its reference; the event manager
// and the plug-in list are borrowed and outlive it. UI thread, except SetPowerQueue and GetFormWindow,
// which the frame's power thread calls; Shutdown waits for that thread before anything it uses goes.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/element/control.h"
#include "framework/core/resources/gdi_handles.h"
#include "home/host/lumen/animation_stepper.h"
#include "home/host/lumen/lumen_layout.h"
#include "home/host/lumen/operator_bar.h"
#include "home/host/lumen/selection_panel.h"
#include "home/host/navbar/element_holder.h"
#include "home/host/power_thread.h"
#include "home/plugins/plugin_list.h"
#include "include/home/event_services.h"
#include "include/home/home_frame.h"
#include "include/home/ref_counted_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/graphics/font.h"
#include "platform/lattice/lattice.h"
#include "platform/registry/registry_notify.h"
#include "platform/threads/critical_section.h"

namespace home {

inline constexpr int kLumenFontCount = 4;
inline constexpr int kLumenFrameLayerCount = 3;
// The shell state value that must be non-zero for the pictorial frame to start.
inline constexpr platform::DWORD kLumenStartupStateId = 0xC0030001;
// The longest face name of a font value, without the terminator.
inline constexpr std::size_t kLumenFaceChars = platform::LF_FACESIZE;

// A font value of HKLM "Software\Zerizozed\Plaza\Fonts": "face,points,weight". The height is the
// points at `pixels_per_inch`, rounded. E_INVALIDARG without both commas; STRSAFE_E_INSUFFICIENT_BUFFER
// for a face that does not fit the font record.
platform::HRESULT ParseLumenFont(std::u16string_view value, int pixels_per_inch, platform::LOGFONT* font);

inline bool FreeFont(platform::HFONT font) {
  return platform::DeleteObject(font);
}
using ScopedFont = framework::UniqueHandle<platform::HFONT, &FreeFont>;

class CLumenFrame final : public RefCountedObject<IHomeFrame> {
 public:
  // E_FAIL while a pictorial frame exists; out is null on failure. `event_manager` is the event manager's
  // timer service, through which the status bar finds the registry notifier.
  static platform::HRESULT Create(platform::HWND host_window, ITimerService* event_manager, CPluginList* plugins,
                                  platform::RefPtr<IHomeFrame>* frame);

  // S_OK when the shell's kLumenStartupStateId reads non-zero, else E_FAIL.
  static platform::HRESULT CheckStartupState();

  platform::HRESULT GetLayoutSection(LayoutSection section, std::size_t size, void* buffer) override;
  platform::HRESULT GetFrameLayer(FrameLayer layer, platform::RefPtr<platform::ILatticeImageContent>* image) override;
  platform::HRESULT CreateCoreObject(const ImageRef* image,
                                     platform::RefPtr<platform::ILatticeImageContent>* content) override;
  AnimationStepper* GetAnimationTimer() override { return stepper_.get(); }
  CLumenLayout* GetLayout() override { return layout_.get(); }
  platform::HRESULT MoveSelection(bool backward, bool continued) override;
  platform::HRESULT PostPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) override;
  platform::HRESULT PostActivatePlugin(const platform::CLSID* class_id) override;
  platform::HRESULT SetSoftKey2Text(const char16_t* text) override;
  platform::HRESULT DeliverPendingRefresh() override;
  void SetRefreshPending() override { refresh_pending_ = true; }
  platform::HRESULT HandleKey(platform::UINT virtual_key, bool repeat) override;
  platform::HFONT GetFont(FrameFont font) override;
  bool IsKeyRepeating() const override { return key_repeating_; }
  bool IsDisplayOn() const override;
  platform::HRESULT RegisterPluginGuid(const platform::CLSID* class_id) override;
  framework::CControl* GetPluginContainer() override { return container_control_.Get(); }
  platform::HRESULT RequestNavigate(NavigateDirection direction) override;
  platform::HRESULT ForwardKeyToPlugin(PluginCommand command) override;
  platform::HRESULT NotifyPluginActivation() override;
  platform::HRESULT CreatePluginPanels() override;
  platform::HRESULT OnActivate(ActivateState state) override;
  platform::HRESULT OnPluginSwitchComplete(bool continued) override;
  int GetCurrentPluginIndex() const override { return current_; }
  int GetPreviousPluginIndex() const override { return previous_; }
  platform::HRESULT ReloadLayout() override;
  platform::HRESULT ArrangeElements() override;
  platform::HWND GetFormWindow() const override { return platform::HWND(form_window_.load()); }
  platform::HRESULT OnActivatePlugin(const platform::CLSID* class_id) override;
  platform::HRESULT OnPendingRefresh() override;
  platform::HRESULT OnPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) override;
  platform::HRESULT OnLockStateChanged(std::uint32_t lock) override;
  platform::HRESULT OnPowerStateChanged(std::uint32_t power_flags) override;
  platform::HRESULT OnPluginRefresh(const platform::CLSID* class_id) override;
  bool IsLocked() const override;
  bool IsActive() const override { return active_; }
  void SetPowerQueue(platform::HANDLE queue) override { power_thread_.SetQueue(queue); }
  platform::HRESULT ForwardActionToPlugin(PluginCommand action) override;
  platform::HRESULT GetPlugin(int index, platform::RefPtr<IPlugin>* plugin) override;
  platform::HRESULT FindPlugin(const platform::CLSID& class_id, platform::RefPtr<IPlugin>* plugin, int* index) override;
  platform::HRESULT ShowCurrentPlugin(bool keep_page) override;
  platform::HRESULT Stop() override;
  platform::HRESULT Shutdown() override;
  platform::HRESULT PublishQaState() override;

  // From the shell's windows (lumen_takeover.cpp).
  // A key-down at the desktop: keeps whether it repeats and, for Up and Down, whether the keypad lies
  // sideways, then handles the key.
  platform::HRESULT OnDesktopKeyDown(platform::UINT virtual_key, platform::LPARAM lparam);
  platform::HRESULT OnDesktopKeyUp(platform::UINT virtual_key);
  // The home key (VK_LWIN) or the end key (VK_F4): plug-in 0 to the front, now or after the switch.
  platform::HRESULT OnHomeOrEndKey(platform::UINT virtual_key);
  // True when the screen size differs from the one kept; it is then kept.
  bool TakeScreenSize();

  // A switch runs (or waits for its queued step).
  bool IsMoving() const { return moving_; }

 private:
  CLumenFrame() = default;
  ~CLumenFrame() override;

  platform::HRESULT Initialize(platform::HWND host_window, ITimerService* event_manager, CPluginList* plugins);
  platform::HRESULT LoadLumenFonts();
  platform::HRESULT CreateLumenForm(platform::HWND host_window);
  platform::HRESULT CreateFormWindow(platform::HWND host_window);
  platform::HRESULT BuildTree();
  platform::HRESULT CreateStatusBar();
  void ReleaseForm();
  void ReleaseAll();
  platform::HRESULT PostFormMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) const;

  platform::HRESULT CurrentContent(platform::RefPtr<IPlugin>* plugin, platform::RefPtr<framework::CControl>* content);
  platform::HRESULT DetachCurrentContent();
  platform::HRESULT StartSwitch(int target, bool continued);
  platform::HRESULT FinishMove();
  // The panel and the status bar in front of the stage, and the current icon in front of the others.
  platform::HRESULT BringChromeToFront(bool with_current_icon);
  platform::HRESULT HandleHomeOrEndKey(platform::UINT virtual_key);
  platform::HRESULT UpdatePluginBadge(IPlugin* plugin, int index);
  platform::HRESULT DeliverQueuedRefreshes();

  static platform::LRESULT LumenFormWndProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                            platform::LPARAM lparam);
  platform::LRESULT HandleFormMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                      platform::LPARAM lparam);

  ITimerService* event_manager_ = nullptr;
  CElementHolder background_;
  CElementHolder stage_;
  CElementHolder container_;
  platform::RefPtr<framework::CControl> container_control_;
  std::array<platform::RefPtr<platform::ILatticeImageContent>, kLumenFrameLayerCount> frame_images_;
  platform::RefPtr<platform::ILatticeClock> root_clock_;
  bool lattice_initialized_ = false;
  int screen_width_ = 0;
  int screen_height_ = 0;
  platform::HREGNOTIFY lock_watch_;
  // Read by the power thread.
  std::atomic<std::uint32_t> form_window_{0};
  platform::HWND host_window_;
  std::unique_ptr<CLumenLayout> layout_;
  CPluginList* plugins_ = nullptr;
  std::unique_ptr<CSelectionPanel> panel_;
  platform::RefPtr<COperatorBar> status_bar_;
  std::array<ScopedFont, kLumenFontCount> fonts_;
  std::unique_ptr<AnimationStepper> stepper_;
  // Re-entered on the UI thread: a finished move may start the queued one.
  platform::CriticalSection move_lock_;
  platform::CriticalSection refresh_lock_;
  bool moving_ = false;
  bool key_pending_ = false;
  int queued_steps_ = 0;
  NavigateDirection queued_direction_ = NavigateDirection::kNext;
  int current_ = 0;
  int previous_ = -1;
  int plugin_count_ = 0;
  bool sideways_keys_ = false;
  bool key_repeating_ = false;
  platform::UINT pending_key_ = 0;
  // The current plug-in was sent HostEvent::kActivated and not yet kDeactivated.
  bool current_shown_ = false;
  // The plug-ins due a refresh once the screen is unlocked, lit and active.
  std::vector<platform::CLSID> refresh_queue_;
  std::vector<platform::CLSID> end_key_plugins_;
  std::uint32_t lock_value_ = 0;
  std::uint32_t power_flags_ = 0;
  bool active_ = true;
  bool refresh_pending_ = false;
  CPowerThread power_thread_;
};

// The running pictorial frame, or null.
CLumenFrame* GetLumenFrame();

// The shell instance's factory for "Lumen".
inline platform::HRESULT CreateLumenFrame(platform::HWND host_window, ITimerService* event_manager,
                                          CPluginList* plugins, platform::RefPtr<IHomeFrame>* frame) {
  return CLumenFrame::Create(host_window, event_manager, plugins, frame);
}

}  // namespace home
