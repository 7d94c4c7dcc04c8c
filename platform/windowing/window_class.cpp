#include "platform/windowing/window_class.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/case_compare.h"
#include "platform/base/last_error.h"
#include "platform/threads/scheduler.h"

namespace platform {
namespace {

// Atoms of classes count up from here, as the platform's string atoms do.
constexpr ATOM kFirstClassAtom = 0xC000;

struct ClassRegistry {
  std::vector<std::shared_ptr<const WindowClass>> classes;
  ATOM next_atom = kFirstClassAtom;
};

ClassRegistry& TheClasses() {
  static ClassRegistry& registry = *new ClassRegistry;
  return registry;
}

}  // namespace

std::shared_ptr<const WindowClass> FindWindowClass(std::u16string_view class_name) {
  for (const auto& window_class : TheClasses().classes) {
    if (CompareNoCase(window_class->name, class_name) == 0) {
      return window_class;
    }
  }
  return nullptr;
}

ATOM RegisterClass(const WNDCLASS& window_class) {
  if (window_class.lpszClassName.empty() || window_class.lpszClassName.size() > kMaxClassNameLength ||
      !window_class.lpfnWndProc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  SchedulerLock lock = Scheduler::Instance().Lock();
  if (FindWindowClass(window_class.lpszClassName)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  ClassRegistry& registry = TheClasses();
  auto added = std::make_shared<WindowClass>();
  added->name = window_class.lpszClassName;
  added->style = window_class.style;
  added->procedure = window_class.lpfnWndProc;
  added->instance = window_class.hInstance;
  added->atom = registry.next_atom++;
  registry.classes.push_back(added);
  return added->atom;
}

bool UnregisterClass(std::u16string_view class_name, HINSTANCE instance) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  auto& classes = TheClasses().classes;
  const auto found = std::find_if(classes.begin(), classes.end(), [&](const auto& window_class) {
    return CompareNoCase(window_class->name, class_name) == 0 && window_class->instance == instance;
  });
  if (found == classes.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return false;
  }
  classes.erase(found);
  return true;
}

}  // namespace platform
