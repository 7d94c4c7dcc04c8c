/*
 * Keeps the registered window classes in one list, looked up by name without regard to case.
 * RegisterClass adds an entry under a free atom and UnregisterClass takes it out, both under the
 * scheduler's lock. FindWindowClass does not lock, so its caller must hold the lock.
 */
#include "platform/windowing/window_class.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/case_compare.h"
#include "platform/base/last_error.h"
#include "platform/threads/scheduler.h"

namespace platform {
namespace {

// Atoms of classes count up from here, as the platform's string atoms do, and wrap to it after the last;
// an atom that a registered class holds is passed over.
constexpr ATOM kFirstClassAtom = 0xC000;
constexpr ATOM kLastClassAtom = 0xFFFF;

struct ClassRegistry {
  std::vector<std::shared_ptr<const WindowClass>> classes;
  ATOM next_atom = kFirstClassAtom;

  // 0 when every atom is held.
  ATOM TakeAtom() {
    // Tries each of the 16384 atoms at most once. The wrap is explicit because 0xFFFF + 1 would
    // become 0 in an ATOM, the value that reports failure.
    for (unsigned tried = 0; tried <= kLastClassAtom - kFirstClassAtom; ++tried) {
      const ATOM atom = next_atom;
      next_atom = atom == kLastClassAtom ? kFirstClassAtom : static_cast<ATOM>(atom + 1);
      if (std::none_of(classes.begin(), classes.end(), [atom](const auto& held) { return held->atom == atom; })) {
        return atom;
      }
    }
    return 0;
  }
};

ClassRegistry& TheClasses() {
  // Never deleted, so the list stays usable while other static objects are destroyed at exit.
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
  // Looked up under the same lock as the insertion, so two threads cannot both register a name.
  if (FindWindowClass(window_class.lpszClassName)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  ClassRegistry& registry = TheClasses();
  const ATOM atom = registry.TakeAtom();
  if (atom == 0) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  auto added = std::make_shared<WindowClass>();
  added->name = window_class.lpszClassName;
  added->style = window_class.style;
  added->procedure = window_class.lpfnWndProc;
  added->instance = window_class.hInstance;
  added->atom = atom;
  registry.classes.push_back(added);
  return atom;
}

bool UnregisterClass(std::u16string_view class_name, HINSTANCE instance) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  auto& classes = TheClasses().classes;
  const auto found = std::find_if(classes.begin(), classes.end(), [&](const auto& window_class) {
    // Names are unique whatever the instance, so the right name with another instance fails as if
    // the class did not exist.
    return CompareNoCase(window_class->name, class_name) == 0 && window_class->instance == instance;
  });
  if (found == classes.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return false;
  }
  // Existing windows keep the procedure they were given at creation. The atom becomes free, but is
  // given out again only once `next_atom` comes round to it.
  classes.erase(found);
  return true;
}

}  // namespace platform
