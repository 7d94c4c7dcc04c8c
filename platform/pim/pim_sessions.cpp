/*
 * Keeps a table of sessions behind one lock and turns an item change into window messages. A
 * session starts with no window and no folder flags; logging on supplies the window and the flags
 * are set folder by folder, in either order. Only a session that has both receives messages.
 * Posting first collects the matching windows under the lock and sends once it is released.
 */
#include "platform/pim/pim_sessions.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/windowing/messages.h"

namespace platform::pim {
namespace {

struct Session {
  HWND window;
  // Flags by folder id; a folder without an entry reads as kPimNotifyNone.
  std::map<DWORD, DWORD> notifications;
};

struct Sessions {
  std::mutex lock;
  std::map<SessionId, Session> open;
  SessionId next = 1;
};

Sessions& TheSessions() {
  static Sessions sessions;
  return sessions;
}

}  // namespace

SessionId OpenSession() {
  Sessions& sessions = TheSessions();
  const std::lock_guard hold(sessions.lock);
  // Ids count up from 1 and are not handed out again, so an id kept after CloseSession finds
  // nothing rather than somebody else's session.
  const SessionId session = sessions.next++;
  sessions.open.emplace(session, Session{});
  return session;
}

void CloseSession(SessionId session) {
  Sessions& sessions = TheSessions();
  const std::lock_guard hold(sessions.lock);
  sessions.open.erase(session);
}

HRESULT LogonSession(SessionId session, HWND window) {
  Sessions& sessions = TheSessions();
  const std::lock_guard hold(sessions.lock);
  const auto found = sessions.open.find(session);
  // An unknown session and a second logon fail alike; in the second case the first window stays in
  // place.
  if (found == sessions.open.end() || found->second.window) {
    return E_UNEXPECTED;
  }
  found->second.window = window;
  return S_OK;
}

HRESULT LogoffSession(SessionId session) {
  Sessions& sessions = TheSessions();
  const std::lock_guard hold(sessions.lock);
  const auto found = sessions.open.find(session);
  if (found == sessions.open.end() || !found->second.window) {
    return S_FALSE;
  }
  // Only the window is cleared. The folder flags outlast the logoff and apply again at the next
  // logon.
  found->second.window = HWND();
  return S_OK;
}

void SetFolderNotifications(SessionId session, DWORD folder, DWORD flags) {
  Sessions& sessions = TheSessions();
  const std::lock_guard hold(sessions.lock);
  if (const auto found = sessions.open.find(session); found != sessions.open.end()) {
    found->second.notifications[folder] = flags;
  }
}

DWORD GetFolderNotifications(SessionId session, DWORD folder) {
  Sessions& sessions = TheSessions();
  const std::lock_guard hold(sessions.lock);
  const auto found = sessions.open.find(session);
  if (found == sessions.open.end()) {
    return kPimNotifyNone;
  }
  const auto flags = found->second.notifications.find(folder);
  return flags == found->second.notifications.end() ? kPimNotifyNone : flags->second;
}

void PostItemMessage(UINT message, CEOID oid, DWORD folder) {
  std::vector<HWND> windows;
  {
    Sessions& sessions = TheSessions();
    const std::lock_guard hold(sessions.lock);
    for (const auto& [id, session] : sessions.open) {
      const auto flags = session.notifications.find(folder);
      // Flags of 0x2 (synchronisation changes alone) give 0x2 & 0x1 = 0 and are passed over; 0x3
      // qualifies.
      if (session.window && flags != session.notifications.end() && (flags->second & kPimNotifyDeviceChanges) != 0) {
        windows.push_back(session.window);
      }
    }
  }
  // A window that is gone refuses the post; the store has nobody else to tell.
  for (const HWND window : windows) {
    static_cast<void>(PostMessage(window, message, oid, static_cast<LPARAM>(folder)));
  }
}

}  // namespace platform::pim
