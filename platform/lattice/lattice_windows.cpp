#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/lattice/lattice.h"
#include "platform/lattice/window_object.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"
#include "platform/windowing/window_position.h"

namespace platform {
namespace {

using lattice::Window;

// What the library keeps across windows: the initialisation count, the classes it registered and the
// live windows. Windows belong to the threads that pump them, so the table takes a lock.
struct LibraryState {
  std::mutex mutex;
  int initialized = 0;
  HINSTANCE instance;
  std::vector<std::u16string> classes;
  std::unordered_map<HWND, RefPtr<Window>> windows;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

RefPtr<Window> FindWindowObject(HWND window) {
  LibraryState& state = State();
  std::lock_guard lock(state.mutex);
  const auto found = state.windows.find(window);
  return found == state.windows.end() ? RefPtr<Window>() : found->second;
}

LRESULT LatticeWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

bool EnsureClass(std::u16string_view class_name) {
  if (const auto existing = FindWindowClass(class_name)) {
    if (existing->procedure == LatticeWindowProc) {
      return true;
    }
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return false;
  }
  LibraryState& state = State();
  WNDCLASS window_class;
  window_class.lpfnWndProc = LatticeWindowProc;
  window_class.lpszClassName = class_name;
  {
    std::lock_guard lock(state.mutex);
    window_class.hInstance = state.instance;
  }
  if (RegisterClass(window_class) == 0) {
    return false;
  }
  std::lock_guard lock(state.mutex);
  state.classes.emplace_back(class_name);
  return true;
}

HWND CreateLatticeWindow(std::u16string_view class_name, DWORD ex_style, DWORD style, HWND parent, const RECT& rect,
                         WNDPROC procedure, void* parameter) {
  if (!procedure) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HWND();
  }
  if (!EnsureClass(class_name)) {
    return HWND();
  }
  const RefPtr<Window> object = MakeRef<Window>(procedure, parameter);
  HINSTANCE instance;
  {
    std::lock_guard lock(State().mutex);
    instance = State().instance;
  }
  return CreateWindowEx(ex_style, class_name, u"", style, rect.left, rect.top, RectWidth(rect), RectHeight(rect),
                        parent, instance, object.Get());
}

LRESULT OnCreate(HWND window, LPARAM lparam) {
  const auto* create = reinterpret_cast<const CREATESTRUCT*>(lparam);
  auto* object = static_cast<Window*>(create->lpCreateParams);
  {
    std::lock_guard lock(State().mutex);
    State().windows[window] = RefPtr<Window>(object);
  }
  object->Attach(window, create->cx, create->cy);
  CREATESTRUCT forwarded = *create;
  forwarded.lpCreateParams = object->Parameter();
  return CallWindowProc(object->Procedure(), window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&forwarded));
}

LRESULT OnDestroy(const RefPtr<Window>& object, HWND window, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = CallWindowProc(object->Procedure(), window, WM_DESTROY, wparam, lparam);
  object->Detach();
  std::lock_guard lock(State().mutex);
  State().windows.erase(window);
  return result;
}

void FollowClientArea(Window& object, HWND window) {
  RECT client;
  if (GetClientRect(window, &client)) {
    object.Resize(RectWidth(client), RectHeight(client));
  }
}

LRESULT LatticeWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CREATE) {
    return OnCreate(window, lparam);
  }
  const RefPtr<Window> object = FindWindowObject(window);
  if (!object) {
    return DefWindowProc(window, message, wparam, lparam);
  }
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      object->AddDamage(paint.rcPaint);
      object->RunFrame();
      return 0;
    }
    case WM_TIMER:
      if (wparam == lattice::kFrameTimerId) {
        object->RunFrame();
        return 0;
      }
      break;
    case WM_DESTROY:
      return OnDestroy(object, window, wparam, lparam);
    case WM_SIZE: {
      const LRESULT result = CallWindowProc(object->Procedure(), window, message, wparam, lparam);
      FollowClientArea(*object, window);
      return result;
    }
    case WM_WINDOWPOSCHANGED: {
      const LRESULT result = CallWindowProc(object->Procedure(), window, message, wparam, lparam);
      FollowClientArea(*object, window);
      object->RefreshScreenContext();
      object->ScheduleFrame();
      return result;
    }
    default:
      break;
  }
  return CallWindowProc(object->Procedure(), window, message, wparam, lparam);
}

}  // namespace

HRESULT LatticeInitialize(HINSTANCE instance) {
  LibraryState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.initialized++ == 0) {
    state.instance = instance;
  }
  return S_OK;
}

HRESULT LatticeUninitialize() {
  LibraryState& state = State();
  std::vector<std::u16string> classes;
  HINSTANCE instance;
  {
    std::lock_guard lock(state.mutex);
    if (state.initialized == 0) {
      return S_FALSE;
    }
    if (--state.initialized > 0) {
      return S_OK;
    }
    classes.swap(state.classes);
    instance = state.instance;
  }
  for (const std::u16string& name : classes) {
    UnregisterClass(name, instance);  // windows still open keep their class
  }
  return S_OK;
}

HWND LatticeCreateWindow(std::u16string_view class_name, DWORD /*reserved*/, DWORD style, HWND parent, const RECT& rect,
                         DWORD /*reserved_too*/, WNDPROC procedure, void* parameter, DWORD /*pass_through*/) {
  return CreateLatticeWindow(class_name, 0, style, parent, rect, procedure, parameter);
}

HWND LatticeCreateCanvasWindow(std::u16string_view class_name, DWORD /*pass_through_b*/, DWORD ex_style, DWORD style,
                               HWND parent, const RECT& rect, DWORD /*pass_through_g*/, WNDPROC procedure,
                               void* parameter, DWORD /*pass_through_h*/) {
  return CreateLatticeWindow(class_name, ex_style, style, parent, rect, procedure, parameter);
}

HWND LatticeCreateChildCanvasWindow(std::u16string_view class_name, DWORD /*pass_through_b*/, DWORD ex_style,
                                    DWORD style, HWND parent, const RECT& rect, WNDPROC procedure, void* parameter,
                                    DWORD /*pass_through_h*/, DWORD /*pass_through_g*/) {
  return CreateLatticeWindow(class_name, ex_style, style, parent, rect, procedure, parameter);
}

HRESULT LatticeGetWindowObject(HWND window, ILatticeWindow** object) {
  if (!object) {
    return E_POINTER;
  }
  *object = nullptr;
  const RefPtr<Window> found = FindWindowObject(window);
  if (!found) {
    return E_HANDLE;
  }
  *object = RefPtr<ILatticeWindow>(found).Detach();
  return S_OK;
}

LRESULT LatticeDefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The platform's default closes an unhandled gesture's record and hands nothing to the parent.
  return DefWindowProc(window, message, wparam, lparam);
}

HRESULT LatticeUpdateWindow(HWND window) {
  const RefPtr<Window> found = FindWindowObject(window);
  if (!found) {
    return E_HANDLE;
  }
  found->DrawNow();
  return S_OK;
}

}  // namespace platform
