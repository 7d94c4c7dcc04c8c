#pragma once

// The home screen as the shell runs it: the Today item library named in the registry, loaded at run
// time and started through its initialiser; stopped by destroying the item window, then unloaded. UI
// thread only.

#include <string>

#include "platform/base/handle.h"

namespace simulator {

// Where the shell finds the item's library: HKLM kTodayItemKey, value kTodayItemLibraryValue.
constexpr char16_t kTodayItemKey[] = u"Software\\Zerizozed\\Today\\Items\\Atrium";
constexpr char16_t kTodayItemLibraryValue[] = u"DLL";
constexpr char16_t kDefaultTodayItemLibrary[] = u"atrium_wpc.dll";

class HomeScreen {
 public:
  HomeScreen() = default;
  ~HomeScreen();
  HomeScreen(const HomeScreen&) = delete;
  HomeScreen& operator=(const HomeScreen&) = delete;

  // Loads and starts the item under `parent` (the desktop window). False, with the reason in `failure`
  // (what the platform saw), when it does not start; nothing stays loaded then.
  bool Start(platform::HWND parent, std::string* failure);
  // Destroys the item window and unloads the library; nothing when it is not running.
  void Stop();
  bool IsRunning() const { return static_cast<bool>(module_); }

 private:
  platform::HMODULE module_;
  platform::HWND item_;
};

}  // namespace simulator
