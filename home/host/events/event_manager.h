#pragma once

// CEventManager: the home screen's event router. It owns one hidden window, "PZSEVENTMGR", on the UI
// thread, and turns one-shot timers, registry-value watches, message-store notifications and the calendar
// store's item messages into calls on that thread: a client gets ITimerService, IRegistryNotifier,
// IMapiSource or IPimSource by QueryInterface and hands it a sink, whose callback the manager calls from
// its window. This file is the one place that lists the event window's message ids.
//
// The services may be called from any thread; the timer lock guards the timer list and its id counter,
// the watch lock the watch list and its cookie counter. Callbacks run on the UI thread while their list's
// lock is held; the locks are re-entrant, so a callback may set, kill or unregister, its own included.
// The manager holds a reference on each sink while its timer or watch is listed, and another for the
// duration of each callback.
//
// Shutdown runs when the window is destroyed (the host window's destruction takes it along) or when the
// creator calls it; it runs once, later calls do nothing.

#include <atomic>
#include <cstdint>
#include <vector>

#include "home/host/events/mapi_source.h"
#include "home/host/events/pim_source.h"
#include "home/host/events/player_source.h"
#include "include/home/event_services.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/registry/registry_notify.h"
#include "platform/threads/critical_section.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_types.h"

namespace home {

constexpr char16_t kEventWindowClass[] = u"PZSEVENTMGR";

// The test tools ask the event window for the state snapshot.
constexpr platform::UINT MSG_PUBLISH_QA_STATE = 2021;
// The PIM source releases the sinks it removed.
constexpr platform::UINT MSG_POOM_RELEASE = 2022;
// The MAPI source releases the advise sinks it withdrew.
constexpr platform::UINT MSG_MAPI_RELEASE = 2023;
// The MAPI source delivers the notification envelope in wParam.
constexpr platform::UINT MSG_MAPI_NOTIFY = 2024;

// Timer ids and watch cookies: each counter runs from its first value after the start, wraps at the
// end back to the start, and skips values in use.
constexpr TimerId kTimerIdStart = 1000;
constexpr TimerId kTimerIdEnd = 2000;
constexpr WatchCookie kCookieStart = 2025;
constexpr WatchCookie kCookieEnd = 32767;

// Whether a manager serves the media player's records: only the home screen proper's does.
enum class MediaPlayerUse : bool {
  kWithout,
  kWith,
};

class CEventManager final : public ITimerService, public IRegistryNotifier {
 public:
  static platform::RefPtr<CEventManager> New();

  // Creates the event window under `parent` (none: a top-level window). E_FAIL when no window can be made;
  // the manager is then shut down. It logs on the PIM and MAPI sources and, with the media player, makes
  // and connects the player source; their failures are returned likewise.
  platform::HRESULT Create(platform::HWND parent, MediaPlayerUse player = MediaPlayerUse::kWithout);
  void Shutdown();
  platform::HWND Window() const { return window_; }

  // ITimerService and IRegistryNotifier are the manager itself; IPimSource and IMapiSource are its
  // sources, IPlayerSource the player source where there is one; nothing else is handed out.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  platform::HRESULT SetTimer(ITimerSink* sink, std::uint32_t delay_ms, TimerArgument argument, TimerId* id) override;
  platform::HRESULT KillTimer(TimerId id) override;
  void ReleaseAll() override;

  platform::HRESULT Register(IRegistrySink* sink, platform::HKEY root, std::u16string_view sub_key,
                             std::u16string_view value_name, WatchCookie* cookie) override;
  platform::HRESULT RegisterBatched(IRegistrySink* sink, platform::HKEY root, std::u16string_view sub_key,
                                    std::u16string_view value_name, WatchCookie* cookie, std::uint32_t idle_ms,
                                    std::uint32_t maximum_ms) override;
  platform::HRESULT Unregister(IRegistrySink* sink, WatchCookie cookie) override;

  // Handles a message of the event window other than its creation, destruction and the snapshot request.
  platform::LRESULT Dispatch(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam);

  // Unregisters the window class; for the library's detach.
  static void UnregisterWindowClass();

 private:
  struct Timer {
    platform::RefPtr<ITimerSink> sink;
    TimerArgument argument = 0;
    TimerId id = 0;
    // Tells this arming from a later one that got the same id.
    std::uint64_t arming = 0;
  };
  struct Watch {
    WatchCookie cookie = 0;
    platform::RefPtr<IRegistrySink> sink;
    platform::HREGNOTIFY notify;
  };

  CEventManager() = default;
  ~CEventManager();

  static platform::LRESULT EventManagerWndProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                               platform::LPARAM lparam);
  void ShutdownFrom(bool window_destroying);
  TimerId AllocateTimerId();
  WatchCookie AllocateCookie();
  void DispatchTimer(TimerId id);
  void DispatchWatch(WatchCookie cookie);
  void ReleaseWatches();
  void ReleaseTimers();
  platform::HRESULT ConnectPlayerSource();
  platform::HRESULT LogonSources();
  bool DispatchSourceMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam);
  void DispatchPlayerRecord(const platform::COPYDATASTRUCT* copy);

  std::atomic<std::uint32_t> references_{1};
  platform::HWND window_;
  bool shut_down_ = false;
  platform::CriticalSection watch_lock_;
  platform::CriticalSection timer_lock_;
  TimerId next_timer_id_ = kTimerIdStart;
  std::uint64_t next_arming_ = 0;
  WatchCookie next_cookie_ = kCookieStart;
  std::vector<Watch> watches_;
  std::vector<Timer> timers_;
  platform::RefPtr<CPimSource> pim_source_;
  platform::RefPtr<CMapiSource> mapi_source_;
  platform::RefPtr<CPlayerSource> player_source_;
};

}  // namespace home
