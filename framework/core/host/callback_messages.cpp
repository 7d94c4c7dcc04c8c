/*
 * Holds the registered message numbers in one record behind a mutex, filled by
 * RegisterCallbackMessages and handed out as a copy by GetCallbackMessages, so that readers need
 * no lock afterwards.
 */
#include "framework/core/host/callback_messages.h"

#include <mutex>

#include "platform/windowing/registered_messages.h"

namespace framework {
namespace {

struct Registration {
  std::mutex lock;
  CallbackMessages numbers;
};

Registration& TheRegistration() {
  // A function-local static is built on first use, and C++ makes that safe when several threads
  // arrive at once.
  static Registration registration;
  return registration;
}

// The caller must hold the lock, since the number is tested and written here without one.
void RegisterIfAbsent(platform::UINT* number, std::u16string_view name) {
  if (*number == 0) {
    *number = platform::RegisterWindowMessage(name);
  }
}

}  // namespace

void RegisterCallbackMessages() {
  Registration& registration = TheRegistration();
  std::lock_guard hold(registration.lock);
  CallbackMessages& numbers = registration.numbers;
  RegisterIfAbsent(&numbers.wallpaper_change, kWallpaperChangeCallbackMessageName);
  RegisterIfAbsent(&numbers.create_image, kCreateImageCallbackMessageName);
  RegisterIfAbsent(&numbers.registry, kRegistryCallbackMessageName);
  RegisterIfAbsent(&numbers.delayed, kDelayedCallbackMessageName);
}

CallbackMessages GetCallbackMessages() {
  Registration& registration = TheRegistration();
  std::lock_guard hold(registration.lock);
  return registration.numbers;
}

}  // namespace framework
