#pragma once

// CShellInstance: the running home screen. It owns the event manager, the frame of the configured display
// style and the ordered plug-in list, and publishes HKLM kSettingsKey "Enabled" (1 while it runs, 0 after).
// At most one exists per process. The Today item's start creates it, its teardown destroys it, the host
// window forwards taps to it and the event window the snapshot request. UI thread only.

#include "home/host/events/event_manager.h"
#include "home/plugins/plugin_list.h"
#include "include/home/home_frame.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace home {

class CShellInstance {
 public:
  // Starts the home screen in `host_window` and makes it the running instance. E_FAIL while one runs;
  // on any failure nothing stays running and `*instance` is null.
  static platform::HRESULT Create(platform::HWND host_window, CShellInstance** instance);
  // Stops and deletes the running instance, if any, and always writes "Enabled" = 0.
  static void Destroy();
  // The running instance, or null.
  static CShellInstance* Running();
  // The running instance's frame's snapshot; 0 and nothing without one.
  static platform::HRESULT PublishQaState(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam);

  // Forwarded to the frame; 0 and nothing without one.
  platform::HRESULT OnTap(platform::WPARAM keys, int x, int y);
  platform::HRESULT OnThemeChanged();

  // Borrowed; null once stopped.
  IHomeFrame* Frame() const { return frame_.Get(); }

  CShellInstance(const CShellInstance&) = delete;
  CShellInstance& operator=(const CShellInstance&) = delete;

 private:
  CShellInstance() = default;
  ~CShellInstance() = default;

  platform::HRESULT Start(platform::HWND host_window);
  platform::HRESULT SelectDisplayStyle(platform::HWND host_window);
  platform::HRESULT BuildFrame();
  // Gives the shell back what the frame took, unloads the plug-ins, shuts the frame down and lets it go.
  void Stop();
  // Stop, then shuts the event manager down (nothing when the host window's destruction already did),
  // lets it go and empties the plug-in list.
  void Release();

  platform::HWND host_window_;
  platform::RefPtr<IHomeFrame> frame_;
  platform::RefPtr<CEventManager> event_manager_;
  CPluginList plugins_;
};

}  // namespace home
