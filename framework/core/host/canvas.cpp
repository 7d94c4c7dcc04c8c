/*
 * Owns a canvas window and connects it to the element library, the control tree and the
 * framework's process-wide services. Create and CreateChild store the hook and the quit flag, then
 * share CreateWindowOfKind, which starts the library, makes the window and attaches its root
 * element to this control. The destructor takes all of this down in a fixed order. Redraw, frame
 * clock and surface format requests fetch the window object anew each time through WindowObject,
 * so they also work, with a failure, null or 0, when there is no window.
 */
#include "framework/core/host/canvas.h"

#include "framework/core/element/resource_paths.h"
#include "framework/core/host/callback_messages.h"
#include "framework/core/host/imaging_factory.h"
#include "framework/core/host/perf_sessions.h"
#include "framework/core/resources/last_error_result.h"
#include "framework/core/resources/resource_manager.h"
#include "platform/base/last_error.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/window.h"

namespace framework {
namespace {

// The extended style by which the element library knows a top-level canvas window.
constexpr platform::DWORD kTopLevelCanvasExStyle = 0x800000;

}  // namespace

CCanvas::CCanvas() {
  // Paired with CloseFrameworkPerfSession in the destructor.
  OpenFrameworkPerfSession(nullptr);
}

CCanvas::~CCanvas() {
  ReleaseImagingFactory();
  if (window_) {
    // DestroyWindow sends its messages before it returns, so CanvasWindowProc can still be called
    // for this object here; window_ is cleared only afterwards.
    platform::DestroyWindow(window_);
  }
  window_ = platform::HWND();
  created_ = false;
  // Pending picture requests name this window; they go before the window's user is gone.
  GetResourceManager().ClearCaches();
  CloseFrameworkPerfSession();
  // Uninitialises only what this canvas initialised, and only after the window and the cached
  // resources are gone.
  if (lattice_initialized_) {
    platform::LatticeUninitialize();
  }
  ReleaseResourceTypeRegistry();
}

bool CCanvas::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

// A canvas keeps its messages enabled whatever is asked. A request to disable them changes nothing
// and is answered with E_FAIL, and `propagate` has no effect.
platform::HRESULT CCanvas::SetMessageEnabled(bool enabled, bool propagate) {
  CControl::SetMessageEnabled(true, false);
  static_cast<void>(propagate);
  return enabled ? platform::S_OK : platform::E_FAIL;
}

platform::HRESULT CCanvas::ResolveHandler(std::u16string_view text, platform::RefPtr<IEventHandler>* handler) {
  return ResolveEventHandler(providers_, text, handler);
}

platform::HRESULT CCanvas::Create(platform::HINSTANCE instance, std::u16string_view class_name,
                                  platform::DWORD pass_through_b, platform::DWORD ex_style, platform::DWORD style,
                                  platform::HWND parent, const platform::RECT& rect, platform::DWORD pass_through_g,
                                  ICanvasMessageHook* hook, platform::DWORD pass_through_h, bool quit_on_destroy) {
  // Both members are stored before the window exists, because CanvasWindowProc may be called while
  // the window is still being created.
  quit_on_destroy_ = quit_on_destroy;
  hook_ = hook;
  RETURN_IF_FAILED(CreateWindowOfKind(WindowKind::kTopLevel, instance, class_name, pass_through_b, ex_style, style,
                                      parent, rect, pass_through_g, pass_through_h));
  EnableStatisticsFromSettings();
  // Set last, so a failed creation does not mark the canvas as created.
  created_ = true;
  return platform::S_OK;
}

platform::HRESULT CCanvas::CreateWithDefaults(platform::HINSTANCE instance, std::u16string_view class_name,
                                              platform::DWORD ex_style, platform::DWORD style, platform::HWND parent,
                                              const platform::RECT& rect, platform::DWORD pass_through_g,
                                              ICanvasMessageHook* hook, platform::DWORD pass_through_h) {
  return Create(instance, class_name, 0, ex_style, style, parent, rect, pass_through_g, hook, pass_through_h, false);
}

// Differs from Create in two ways: the window is made as a child, without the top-level extended
// style, and the statistics setting is not read, so no overlay is made.
platform::HRESULT CCanvas::CreateChild(platform::HINSTANCE instance, std::u16string_view class_name,
                                       platform::DWORD pass_through_b, platform::DWORD ex_style, platform::DWORD style,
                                       platform::HWND parent, const platform::RECT& rect,
                                       platform::DWORD pass_through_g, ICanvasMessageHook* hook,
                                       platform::DWORD pass_through_h, bool quit_on_destroy) {
  quit_on_destroy_ = quit_on_destroy;
  hook_ = hook;
  RETURN_IF_FAILED(CreateWindowOfKind(WindowKind::kChild, instance, class_name, pass_through_b, ex_style, style, parent,
                                      rect, pass_through_g, pass_through_h));
  created_ = true;
  return platform::S_OK;
}

platform::HRESULT CCanvas::CreateWindowOfKind(WindowKind kind, platform::HINSTANCE instance,
                                              std::u16string_view class_name, platform::DWORD pass_through_b,
                                              platform::DWORD ex_style, platform::DWORD style, platform::HWND parent,
                                              const platform::RECT& rect, platform::DWORD pass_through_g,
                                              platform::DWORD pass_through_h) {
  // The flag is set only after success, so another attempt on the same canvas does not initialise
  // the library twice, and the destructor's single uninitialise stays balanced.
  if (!lattice_initialized_) {
    RETURN_IF_FAILED(platform::LatticeInitialize(instance));
    lattice_initialized_ = true;
  }
  // Clears what an earlier call may have left behind, so that LastErrorResult reports this
  // creation's error and not an old one.
  platform::SetLastError(platform::ERROR_SUCCESS);
  window_ =
      kind == WindowKind::kTopLevel
          ? platform::LatticeCreateCanvasWindow(class_name, pass_through_b, ex_style | kTopLevelCanvasExStyle, style,
                                                parent, rect, pass_through_g, &CanvasWindowProc, this, pass_through_h)
          : platform::LatticeCreateChildCanvasWindow(class_name, pass_through_b, ex_style, style, parent, rect,
                                                     &CanvasWindowProc, this, pass_through_h, pass_through_g);
  if (!window_) {
    return LastErrorResult();
  }
  // When this fails, window_ stays set and the destructor destroys the window.
  RETURN_IF_FAILED(AdoptRootElement());
  CControl::SetMessageEnabled(true, false);
  RegisterCallbackMessages();
  // With opacity 0 the canvas draws nothing of its own; its children still show, because opacity
  // is not inherited.
  SetOpacity(0.0F);
  return platform::S_OK;
}

platform::HRESULT CCanvas::AdoptRootElement() {
  platform::RefPtr<platform::ILatticeWindow> object;
  RETURN_IF_FAILED(WindowObject(&object));
  platform::RefPtr<platform::ILatticeElement> root;
  // The root element is the window object itself, asked for its element interface. Attaching it
  // lets the canvas be used like any other control.
  RETURN_IF_FAILED(object.As(&root));
  return AttachElement(root.Get());
}

void CCanvas::EnableStatisticsFromSettings() {
  platform::DWORD enable = 0;
  if (platform::Failed(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kFrameworkSettingsKey,
                                                  kEnableStatsValue, &enable))) {
    // A missing or unreadable setting counts as off.
    enable = 0;
  }
  statistics_enabled_ = enable != 0;
  if (statistics_enabled_) {
    // Without the overlay the statistics are still kept; nothing is shown.
    CreateFpsOverlay();
  }
}

platform::HRESULT CCanvas::WindowObject(platform::RefPtr<platform::ILatticeWindow>* object) const {
  // Checked here so that callers get E_HANDLE before or after the window's life, without a call
  // into the library.
  if (!window_) {
    return platform::E_HANDLE;
  }
  return platform::LatticeGetWindowObject(window_, object->Put());
}

platform::HRESULT CCanvas::Invalidate() {
  platform::RefPtr<platform::ILatticeWindow> object;
  RETURN_IF_FAILED(WindowObject(&object));
  // Only schedules the redraw; S_OK does not mean that anything has been drawn yet.
  object->ScheduleRedraw();
  return platform::S_OK;
}

const platform::LatticeFrameClock* CCanvas::GetFrameClock() const {
  platform::RefPtr<platform::ILatticeWindow> object;
  // The reference to the window object ends on return, and the returned pointer does not keep that
  // object alive.
  return platform::Succeeded(WindowObject(&object)) ? object->GetFrameClock() : nullptr;
}

platform::DWORD CCanvas::GetSurfaceFormat() const {
  platform::RefPtr<platform::ILatticeWindow> object;
  // 0 stands for no window object, so callers must not take it for a format.
  return platform::Succeeded(WindowObject(&object)) ? object->GetSurfaceFormat() : 0;
}

platform::RefPtr<CCanvas> FindCanvas(CControl* control) {
  CControl* found = FindCanvasControl(control);
  // The cast is not checked at run time: it relies on FindCanvasControl giving either a CCanvas or
  // null. Null becomes an empty reference, which callers must test.
  return platform::RefPtr<CCanvas>(found ? static_cast<CCanvas*>(found) : nullptr);
}

}  // namespace framework
