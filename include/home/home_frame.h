#pragma once

// IHomeFrame: the display-style frame that lays out the home screen and hosts the plug-ins. Exactly one
// exists while the home screen runs; the shell instance holds its long-lived reference, creates it through
// the style's factory and drives its start and stop. Plug-ins, views and page views call back into it.
// Every operation runs on the UI thread, except SetPowerQueue (the frame's power thread); other threads
// reach the frame only through the messages posted to its form window.
//
// A plug-in is named by its class id, a pointer to the plug-in's own id, which lives as long as the
// plug-in. Indexes are positions in the plug-in list. An operation a frame does not provide answers
// E_NOTIMPL or nothing, and no caller treats that as fatal.

#include <cstddef>
#include <cstdint>

#include "include/home/plugin_codes.h"
#include "platform/base/guid.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/unknown.h"
#include "platform/windowing/messages.h"

namespace framework {
class CControl;
}  // namespace framework

namespace platform {
class ILatticeImageContent;
}  // namespace platform

namespace home {

class IPlugin;
class CLumenLayout;
struct ImageRef;
struct AnimationStepper;

// The messages of the frame's form window "PZSPRISM". A handled one answers 1 when the operation
// succeeded, else 0.
inline constexpr platform::UINT WM_FRAME_ACTIVATE_PLUGIN = platform::WM_USER + 1;  // wParam: class id
// wParam: class id, lParam: PluginUpdateKind.
inline constexpr platform::UINT WM_FRAME_PLUGIN_UPDATE = platform::WM_USER + 2;
inline constexpr platform::UINT WM_FRAME_LOCK_CHANGED = platform::WM_USER + 3;    // wParam: the "Lock" value
inline constexpr platform::UINT WM_FRAME_PLUGIN_REFRESH = platform::WM_USER + 4;  // wParam: class id
inline constexpr platform::UINT WM_FRAME_PENDING_REFRESH = platform::WM_USER + 5;
inline constexpr platform::UINT WM_FRAME_POWER_CHANGED = platform::WM_USER + 6;  // wParam: power-state flags

// What a plug-in reports through PostPluginUpdate.
enum class PluginUpdateKind : int {
  kStateChanged = 0,
  kIconChanged = 1,
  kRefreshRequest = 2,
};

// RequestNavigate's direction.
enum class NavigateDirection : int {
  kNext = 0,
  kPrevious = 1,
};

// OnActivate: the shell's desktop window was activated or deactivated.
enum class ActivateState : int {
  kInactive = 0,
  kActive = 1,
  kClickActive = 2,
};

// The power-manager flags the frames read.
inline constexpr std::uint32_t kPowerStateOn = 0x10000;
inline constexpr std::uint32_t kPowerStateUserIdle = 0x1000000;
inline constexpr std::uint32_t kPowerStateBacklightOn = 0x2000000;

// The fonts a frame hands out for text it does not take from a layout (GetFont).
enum class FrameFont : int {
  kTitle = 0,
  kTextLine1 = 1,
  kTextLine2 = 2,
  kSmallTextLine1 = 3,
};

// The sections of the pictorial style's skin geometry (GetLayoutSection); kScreenSize yields a pointer to
// the current screen's indicator entry instead of a record.
enum class LayoutSection : int {
  kBackground = 0,
  kSelectionPanel = 1,
  kIconTile = 2,
  kFrame = 3,
  kClock = 4,
  kPageTile = 5,
  kClockTile = 6,
  kStatusBar = 7,
  kSelectionHighlight = 8,
  kScreenSize = 9,
};

// The three images a pictorial frame lends its views (GetFrameLayer).
enum class FrameLayer : int {
  kTextPanel = 0,
  kTextPanelNoIndicators = 1,
  kTextGlow = 2,
};

class IHomeFrame : public platform::IUnknown {
 public:
  // Copies one section of the skin geometry into `buffer` (at least the section's size). Frames without
  // skin geometry answer E_NOTIMPL.
  virtual platform::HRESULT GetLayoutSection(LayoutSection section, std::size_t size, void* buffer) {
    static_cast<void>(section), static_cast<void>(size), static_cast<void>(buffer);
    return platform::E_NOTIMPL;
  }
  // One of the frame's images, reference added; E_NOTIMPL from a frame that has none.
  virtual platform::HRESULT GetFrameLayer(FrameLayer layer, platform::RefPtr<platform::ILatticeImageContent>* image) {
    static_cast<void>(layer), static_cast<void>(image);
    return platform::E_NOTIMPL;
  }
  // A new image content for `image`, reference added; null and S_OK for an ImageKind::kNone reference.
  virtual platform::HRESULT CreateCoreObject(const ImageRef* image,
                                             platform::RefPtr<platform::ILatticeImageContent>* content) {
    static_cast<void>(image), static_cast<void>(content);
    return platform::E_NOTIMPL;
  }
  // The frame's animation stepper, lent; null from a frame that has none.
  virtual AnimationStepper* GetAnimationTimer() { return nullptr; }
  // The skin geometry, lent; null from a frame that has none.
  virtual CLumenLayout* GetLayout() { return nullptr; }
  // One step to the previous or next plug-in; `continued` for a queued step.
  virtual platform::HRESULT MoveSelection(bool backward, bool continued) {
    static_cast<void>(backward), static_cast<void>(continued);
    return platform::S_OK;
  }
  // Posts WM_FRAME_PLUGIN_UPDATE; E_INVALIDARG for a null id.
  virtual platform::HRESULT PostPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) = 0;
  // Posts WM_FRAME_ACTIVATE_PLUGIN; E_INVALIDARG for a null id.
  virtual platform::HRESULT PostActivatePlugin(const platform::CLSID* class_id) = 0;
  // The label of soft key 2; E_INVALIDARG for null; S_OK and nothing while the shell is not taken over.
  virtual platform::HRESULT SetSoftKey2Text(const char16_t* text) = 0;
  // Posts WM_FRAME_PENDING_REFRESH when a refresh was marked pending, and clears the mark.
  virtual platform::HRESULT DeliverPendingRefresh() { return platform::S_OK; }
  virtual void SetRefreshPending() {}
  // The frame's own key handling.
  virtual platform::HRESULT HandleKey(platform::UINT virtual_key, bool repeat) {
    static_cast<void>(virtual_key), static_cast<void>(repeat);
    return platform::S_OK;
  }
  // The frame's font for `font`, kept by the frame; null for another value and from a frame that keeps
  // none.
  virtual platform::HFONT GetFont(FrameFont font) {
    static_cast<void>(font);
    return {};
  }
  // A tap on the host window, in client coordinates.
  virtual platform::HRESULT OnTap(platform::WPARAM key_state, int x, int y) {
    static_cast<void>(key_state), static_cast<void>(x), static_cast<void>(y);
    return platform::S_OK;
  }
  // The last key-down was an auto-repeat.
  virtual bool IsKeyRepeating() const = 0;
  // The last power flags hold both kPowerStateOn and kPowerStateBacklightOn.
  virtual bool IsDisplayOn() const = 0;
  // The plug-in wants the end key as PluginCommand::kEndKey.
  virtual platform::HRESULT RegisterPluginGuid(const platform::CLSID* class_id) {
    static_cast<void>(class_id);
    return platform::E_NOTIMPL;
  }
  // The element of the frame's form at that name or dotted path when it is of that class; borrowed.
  virtual framework::CControl* FindElement(const char16_t* name, const char16_t* class_name) {
    static_cast<void>(name), static_cast<void>(class_name);
    return nullptr;
  }
  // Null: the form itself; else its element at that name or dotted path; borrowed.
  virtual framework::CControl* GetFormElement(const char16_t* name) {
    static_cast<void>(name);
    return nullptr;
  }
  // The shell's theme or Today background changed; also called once after start-up.
  virtual platform::HRESULT OnThemeChanged() { return platform::S_OK; }
  // Where plug-in views go; handed to every plug-in and broadcast with HostEvent::kLayoutChanged.
  virtual framework::CControl* GetPluginContainer() { return nullptr; }
  // While a move runs, one further step in the same direction is queued; a change of direction empties
  // the queue.
  virtual platform::HRESULT RequestNavigate(NavigateDirection direction) = 0;
  // kPreviousPage, kNextPage, kAction, kLeftReleased or kRightReleased, to the current plug-in.
  virtual platform::HRESULT ForwardKeyToPlugin(PluginCommand command) = 0;
  // Tells the current plug-in the frame's activation state (HostEvent::kFrameActivation).
  virtual platform::HRESULT NotifyPluginActivation() = 0;
  // Builds the per-plug-in panels, once, after the plug-ins are loaded.
  virtual platform::HRESULT CreatePluginPanels() { return platform::S_OK; }
  virtual platform::HRESULT OnActivate(ActivateState state) = 0;
  // A plug-in switch animation finished.
  virtual platform::HRESULT OnPluginSwitchComplete(bool flag) = 0;
  virtual int GetCurrentPluginIndex() const { return 0; }
  virtual int GetPreviousPluginIndex() const { return 0; }
  // Rebuilds the frame for the current screen size and broadcasts HostEvent::kLayoutChanged.
  virtual platform::HRESULT ReloadLayout() = 0;
  // Places the frame's elements and the plug-ins' views.
  virtual platform::HRESULT ArrangeElements() = 0;
  // The form window "PZSPRISM".
  virtual platform::HWND GetFormWindow() const = 0;
  // The handlers of the form window's messages.
  virtual platform::HRESULT OnActivatePlugin(const platform::CLSID* class_id) {
    static_cast<void>(class_id);
    return platform::S_OK;
  }
  virtual platform::HRESULT OnPendingRefresh() { return platform::S_OK; }
  virtual platform::HRESULT OnPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) = 0;
  virtual platform::HRESULT OnLockStateChanged(std::uint32_t lock) = 0;
  virtual platform::HRESULT OnPowerStateChanged(std::uint32_t power_flags) = 0;
  virtual platform::HRESULT OnPluginRefresh(const platform::CLSID* class_id) {
    static_cast<void>(class_id);
    return platform::S_OK;
  }
  // (lock & 3) != 0.
  virtual bool IsLocked() const = 0;
  // The active flag kept by OnActivate.
  virtual bool IsActive() const = 0;
  // Called by the power thread when its queue opens and closes (null).
  virtual void SetPowerQueue(platform::HANDLE queue) = 0;
  // kSoftKey2, kTalk or kEndKey, to the current plug-in.
  virtual platform::HRESULT ForwardActionToPlugin(PluginCommand action) = 0;
  virtual platform::HRESULT GetPlugin(int index, platform::RefPtr<IPlugin>* plugin) = 0;
  virtual platform::HRESULT FindPlugin(const platform::CLSID& class_id, platform::RefPtr<IPlugin>* plugin,
                                       int* index) = 0;
  // Attaches the current plug-in's view and sends it HostEvent::kActivated.
  virtual platform::HRESULT ShowCurrentPlugin(bool flag) {
    static_cast<void>(flag);
    return platform::S_OK;
  }
  // Gives the shell back what the frame took over.
  virtual platform::HRESULT Stop() = 0;
  // Stops the power thread and the lock watch and releases the form; the frame is inert after it.
  virtual platform::HRESULT Shutdown() = 0;
  virtual int GetPluginCount() const { return 0; }
  // Rewrites the test-state snapshot.
  virtual platform::HRESULT PublishQaState() = 0;

 protected:
  ~IHomeFrame() = default;
};

}  // namespace home
