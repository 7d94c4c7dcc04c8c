#include "framework/core/element/gesture_context.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "framework/core/host/callback_messages.h"
#include "framework/core/host/canvas.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/resources/special_image_name.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_data.h"

namespace framework {
namespace {

// WM_SETTINGCHANGE's wParam when the wallpaper or the theme changed.
constexpr platform::WPARAM kSettingWallpaper = 0x3002;
constexpr platform::WPARAM kSettingTheme = 0xF2;
// The exit code of the message loop that a quit-on-destroy canvas ends.
constexpr int kQuitOnDestroyExitCode = 1;

// Gestures that the canvas counts as handled whatever the hook says: all but begin, end and unknown
// ids, whose records the default handling closes.
bool IsConsumedGesture(platform::WPARAM id) {
  return id > platform::GID_END && id <= platform::GID_DOUBLESELECT;
}

CCanvas* CanvasOf(platform::HWND window) {
  return reinterpret_cast<CCanvas*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
}

}  // namespace

platform::LRESULT CCanvas::CanvasWindowProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                            platform::LPARAM lparam) {
  CCanvas* canvas = CanvasOf(window);
  if (!canvas) {
    if (message == platform::WM_CREATE) {
      const auto* create = reinterpret_cast<const platform::CREATESTRUCT*>(lparam);
      canvas = static_cast<CCanvas*>(create->lpCreateParams);
      platform::SetWindowLongPtr(window, platform::GWL_USERDATA, reinterpret_cast<platform::LONG_PTR>(canvas));
      if (canvas) {
        canvas->window_ = window;
      }
    }
    return platform::LatticeDefWindowProc(window, message, wparam, lparam);
  }
  return canvas->HandleMessage(message, wparam, lparam);
}

platform::LRESULT CCanvas::HandleMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  switch (message) {
    case platform::WM_PAINT:
      OnPaint();
      return 0;
    case platform::WM_GESTURE:
      return HandleGesture(wparam, lparam);
    case platform::WM_ACTIVATE:
      if (wparam == platform::WA_ACTIVE) {
        GetResourceManager().ReloadImagesByName(kSeeThruBitmapName);
      }
      break;
    case platform::WM_SETTINGCHANGE:
      if (wparam == kSettingWallpaper || wparam == kSettingTheme) {
        GetResourceManager().ReloadWallpaperImages();
      }
      break;
    case WM_UIAL_SNAPSHOT:
      // The form writes the new snapshot; the old one goes first, stale keys with it.
      RegDeleteTree(platform::HKEY_LOCAL_MACHINE, kUialRootKey);
      break;
    default:
      if (HandleCallbackMessage(message, wparam, lparam)) {
        return 0;
      }
      break;
  }
  bool handled = false;
  return PassOn(message, wparam, lparam, &handled);
}

bool CCanvas::HandleCallbackMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  const CallbackMessages numbers = GetCallbackMessages();
  if (message == 0) {
    return false;
  }
  auto* callback = reinterpret_cast<IPostedCallback*>(lparam);
  if (message == numbers.delayed) {
    if (callback) {
      callback->Invoke();
      if (wparam == kDeleteAfterInvoke) {
        delete callback;
      }
    }
    return true;
  }
  if (message == numbers.registry) {
    if (callback) {
      callback->Invoke();
    }
    return true;
  }
  if (message == numbers.create_image) {
    GetResourceManager().CompleteImageRequest(wparam);
    return true;
  }
  if (message == numbers.wallpaper_change) {
    GetResourceManager().ReloadWallpaperImages();
  }
  return false;
}

platform::LRESULT CCanvas::HandleGesture(platform::WPARAM wparam, platform::LPARAM lparam) {
  const platform::HGESTUREINFO handle = platform::GestureInfoHandleFrom(lparam);
  if (drop_gestures_) {
    if (wparam != platform::GID_END) {
      // A dropped gesture is still ours to close.
      platform::CloseGestureInfoHandle(handle);
      return 0;
    }
    drop_gestures_ = false;
  }
  platform::GESTUREINFO gesture;
  if (!platform::GetGestureInfo(handle, &gesture)) {
    return 0;
  }
  bool handled = false;
  platform::LRESULT result = 0;
  {
    const ScopedGesturePublication publication(&gesture);
    result = PassOn(platform::WM_GESTURE, wparam, lparam, &handled);
  }
  if (handled) {
    platform::CloseGestureInfoHandle(handle);
  }
  return result;
}

platform::LRESULT CCanvas::PassOn(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam,
                                  bool* handled) {
  platform::LRESULT result = 0;
  if (hook_) {
    result = hook_->HandleMessage(window_, message, wparam, lparam, handled);
  }
  if (message == platform::WM_GESTURE) {
    *handled = IsConsumedGesture(wparam);
  }
  if (*handled) {
    return result;
  }
  if (message == platform::WM_DESTROY && quit_on_destroy_) {
    platform::PostQuitMessage(kQuitOnDestroyExitCode);
    return result;
  }
  return platform::LatticeDefWindowProc(window_, message, wparam, lparam);
}

void CCanvas::OnPaint() {
  UpdateFrameStats();
  if (!first_paint_seen_) {
    first_paint_seen_ = true;
    on_first_paint_.Fire(this);
  }
}

}  // namespace framework
