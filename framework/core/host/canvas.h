#pragma once

// CCanvas: the root control of a scene and the owner of its window. It creates a window of the element
// library, adopts the window's root element as its own, and answers the framework's business among the
// window's messages (first paint, frame statistics, picture reloads, decoded pictures, the UIAL snapshot
// reset, gesture records); the rest goes to the creator's message hook, then to the library's default
// handling. It also resolves the handler texts of its layouts through the providers registered with it
// and lends its element-type registry to the layout reader.
//
// Ownership: the creator holds the canvas (reference counted) and releases it; the canvas borrows the
// hook, which must outlive the window. Destroying the canvas destroys the window and empties the
// process's picture caches. UI thread only.

#include <string_view>

#include "framework/core/base/event.h"
#include "framework/core/element/control.h"
#include "framework/core/host/canvas_message_hook.h"
#include "framework/core/host/frame_statistics.h"
#include "framework/core/host/handler_provider.h"
#include "framework/core/layout/resource_type_registry.h"
#include "platform/base/ref_ptr.h"
#include "platform/lattice/lattice.h"

namespace framework {

class CText;

// The value of the framework's settings key that turns the frame-rate overlay on, read when a top-level
// canvas is created.
constexpr std::u16string_view kEnableStatsValue = u"EnableStats";

class CCanvas final : public CControl {
 public:
  static constexpr TypeId kTypeId = kCanvasTypeId;

  // Fired once, on the first WM_PAINT, with the canvas.
  using FirstPaintEvent = CEvent<CCanvas*>;

  CCanvas();

  bool IsKindOf(TypeId type) const override;
  // A canvas always takes messages: E_FAIL for a request to stop.
  platform::HRESULT SetMessageEnabled(bool enabled, bool propagate) override;
  platform::HWND GetHostedWindow() const override { return window_; }
  platform::HRESULT ResolveHandler(std::u16string_view text, platform::RefPtr<IEventHandler>* handler) override;

  // Creates the top-level window: element library initialisation, window creation, adoption of the
  // root element, callback messages, a transparent canvas, and the overlay when "EnableStats" is set.
  // The pass-through values are the element library's. A window that cannot be made answers the last
  // error as an HRESULT, E_FAIL when there is none. Nothing is undone on failure: release the canvas.
  platform::HRESULT Create(platform::HINSTANCE instance, std::u16string_view class_name, platform::DWORD pass_through_b,
                           platform::DWORD ex_style, platform::DWORD style, platform::HWND parent,
                           const platform::RECT& rect, platform::DWORD pass_through_g, ICanvasMessageHook* hook,
                           platform::DWORD pass_through_h, bool quit_on_destroy);
  // Create without pass-through B and without ending the message loop on WM_DESTROY.
  platform::HRESULT CreateWithDefaults(platform::HINSTANCE instance, std::u16string_view class_name,
                                       platform::DWORD ex_style, platform::DWORD style, platform::HWND parent,
                                       const platform::RECT& rect, platform::DWORD pass_through_g,
                                       ICanvasMessageHook* hook, platform::DWORD pass_through_h);
  // A child canvas window: as Create, without the top-level style and without statistics.
  platform::HRESULT CreateChild(platform::HINSTANCE instance, std::u16string_view class_name,
                                platform::DWORD pass_through_b, platform::DWORD ex_style, platform::DWORD style,
                                platform::HWND parent, const platform::RECT& rect, platform::DWORD pass_through_g,
                                ICanvasMessageHook* hook, platform::DWORD pass_through_h, bool quit_on_destroy);

  // Asks the window for a frame even when nothing changed.
  platform::HRESULT Invalidate();
  // The time of the frame being built; null without a window.
  const platform::LatticeFrameClock* GetFrameClock() const;
  // Surface flags for bitmaps made for this window; 0 without a window.
  platform::DWORD GetSurfaceFormat() const;

  // Drops every gesture message of the current gesture until its end arrives (closing their records):
  // for a list or grid that took the gesture over.
  void DropGesturesUntilEnd() { drop_gestures_ = true; }

  // Handler providers that this canvas's layouts resolve their handler texts with; held by reference.
  platform::HRESULT AddHandlerProvider(IHandlerProvider* provider) { return providers_.Add(provider); }
  // Lent to the layout reader; consulted before the global registry.
  CResourceTypeRegistry* GetTypeRegistry() { return &type_registry_; }

  FirstPaintEvent& OnFirstPaint() { return on_first_paint_; }

  // Advances the frame statistics and rewrites the overlay once a second; nothing while they are off.
  void UpdateFrameStats();

  // The window procedure of every canvas window.
  static platform::LRESULT CanvasWindowProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                            platform::LPARAM lparam);

 private:
  enum class WindowKind { kTopLevel, kChild };

  // Releases the window and the process-wide caches in the fixed order that the picture requests rely on.
  ~CCanvas() override;

  platform::HRESULT CreateWindowOfKind(WindowKind kind, platform::HINSTANCE instance, std::u16string_view class_name,
                                       platform::DWORD pass_through_b, platform::DWORD ex_style, platform::DWORD style,
                                       platform::HWND parent, const platform::RECT& rect,
                                       platform::DWORD pass_through_g, platform::DWORD pass_through_h);
  platform::HRESULT AdoptRootElement();
  void EnableStatisticsFromSettings();
  platform::HRESULT CreateFpsOverlay();
  platform::HRESULT WindowObject(platform::RefPtr<platform::ILatticeWindow>* object) const;

  // The steps of CanvasWindowProc.
  platform::LRESULT HandleMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam);
  platform::LRESULT HandleGesture(platform::WPARAM wparam, platform::LPARAM lparam);
  // Hook, then default handling; `handled` tells whether the hook (or the gesture rule) took it.
  platform::LRESULT PassOn(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam, bool* handled);
  // The framework's own messages that end at the canvas; false for any other message.
  bool HandleCallbackMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam);
  void OnPaint();

  FirstPaintEvent on_first_paint_;
  bool created_ = false;
  bool lattice_initialized_ = false;
  platform::HWND window_;
  ICanvasMessageHook* hook_ = nullptr;
  CHandlerProviderList providers_;
  CResourceTypeRegistry type_registry_;
  // The overlay is one of the canvas's children, which hold it.
  CText* overlay_ = nullptr;
  bool statistics_enabled_ = false;
  FrameStatistics statistics_;
  bool first_paint_seen_ = false;
  bool quit_on_destroy_ = false;
  bool drop_gestures_ = false;
};

// The control itself or its nearest ancestor that is a canvas, with a reference; null when none.
platform::RefPtr<CCanvas> FindCanvas(CControl* control);

// Makes the control's canvas draw its pending changes now (and advances its statistics); nothing when
// the control is under no canvas.
void RenderCanvasNow(CControl* control);

}  // namespace framework
