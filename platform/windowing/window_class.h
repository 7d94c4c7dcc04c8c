#pragma once

// Window classes: a name, a window procedure and a style that windows are created from. Class names are
// matched without regard to case. Any thread.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/windowing/window_types.h"

namespace platform {

constexpr std::size_t kMaxClassNameLength = 256;

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  HINSTANCE hInstance;
  std::u16string_view lpszClassName;
};

// Registers the class and returns a non-zero atom. Fails (0) with ERROR_CLASS_ALREADY_EXISTS for a name
// that is registered, ERROR_INVALID_PARAMETER for an empty or overlong name or no procedure.
ATOM RegisterClass(const WNDCLASS& window_class);

// Fails (false, ERROR_CLASS_DOES_NOT_EXIST) for a name that is not registered with that instance. Windows
// of the class live on unchanged.
bool UnregisterClass(std::u16string_view class_name, HINSTANCE instance);

// What a registered class holds; windows keep it.
struct WindowClass {
  std::u16string name;
  UINT style = 0;
  WNDPROC procedure = nullptr;
  HINSTANCE instance;
  ATOM atom = 0;
};

// Under the scheduler's lock: the registered class of that name, or null.
std::shared_ptr<const WindowClass> FindWindowClass(std::u16string_view class_name);

}  // namespace platform
