/*
 * Tells the other processes about this one's windows and carries posts and sends to windows that
 * live elsewhere. Changes here are queued as frames on every link, while lookups read tables of
 * remote windows and return an empty result for a handle those tables lack, so a caller can go on
 * to treat it as local or dead. A post is finished once its frame is queued; a send also registers
 * a pending call and waits on it. Links, tables and pending calls sit in one shared object that
 * the scheduler's lock guards.
 */
#include "platform/windowing/window_namespace.h"

#include "platform/base/case_compare.h"
#include "platform/base/last_error.h"
#include "platform/windowing/control.h"
#include "platform/windowing/shared_namespace.h"

namespace platform {

void ShareWindowAdded(const Window& window) {
  for (const std::shared_ptr<ProcessLink>& link : TheNamespace().links) {
    TheNamespace().Announce(*link, window);
  }
}

// The frame is the same for every link, so it is encoded once, and not at all when no process is
// linked.
void ShareWindowRemoved(HWND window) {
  if (TheNamespace().links.empty()) {
    return;
  }
  Frame frame;
  frame.kind = FrameKind::kWindowRemoved;
  frame.window = window.Id();
  const std::vector<std::byte> encoded = EncodeFrame(frame);
  for (const std::shared_ptr<ProcessLink>& link : TheNamespace().links) {
    link->Queue(encoded);
  }
}

bool IsRemoteWindow(HWND window) {
  return TheNamespace().remote.contains(window);
}

std::optional<std::u16string> RemoteClassName(HWND window) {
  const auto found = TheNamespace().remote.find(window);
  return found == TheNamespace().remote.end() ? std::nullopt : std::optional(found->second.class_name);
}

std::span<const HWND> RemoteChildren(HWND parent) {
  const auto found = TheNamespace().remote_children.find(parent);
  return found == TheNamespace().remote_children.end() ? std::span<const HWND>() : std::span(found->second);
}

std::optional<HWND> RemoteParent(HWND window) {
  const auto found = TheNamespace().remote.find(window);
  return found == TheNamespace().remote.end() ? std::nullopt : std::optional(found->second.parent);
}

// An empty class or window name matches anything: an empty class with the title "Clock" finds the
// first window titled "clock" in any case. The list is front first, so the first match is the
// frontmost. Each handle in the child list must also have an entry in `remote`, or `at` throws.
HWND FindRemoteWindow(std::u16string_view class_name, std::u16string_view window_name) {
  const SharedNamespace& shared = TheNamespace();
  for (const HWND handle : RemoteChildren(HWND{})) {
    const RemoteWindow& window = shared.remote.at(handle);
    if ((class_name.empty() || CompareNoCase(window.class_name, class_name) == 0) &&
        (window_name.empty() || CompareNoCase(window.title, window_name) == 0)) {
      return handle;
    }
  }
  return HWND{};
}

std::optional<bool> PostAcrossProcesses(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto found = TheNamespace().remote.find(window);
  if (found == TheNamespace().remote.end()) {
    return std::nullopt;
  }
  if (!IsSharedCommand(message)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  Frame frame;
  frame.kind = FrameKind::kPost;
  frame.window = window.Id();
  frame.message = message;
  frame.wparam = wparam;
  frame.lparam = static_cast<std::uint64_t>(lparam);
  // True means only that the frame was queued; the receiver may not have seen the message yet.
  if (!found->second.link->Queue(EncodeFrame(frame))) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  return true;
}

namespace {

// The frame of a send, or nothing (last error set) for one that must not travel.
std::optional<Frame> SendFrame(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Frame frame;
  frame.kind = FrameKind::kSend;
  frame.window = window.Id();
  frame.message = message;
  frame.wparam = wparam;
  // For WM_COPYDATA `lparam` is a pointer that means nothing in another process, so the bytes and
  // the tag travel in the frame and its `lparam` field is left unset.
  if (message == WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    // A null `lpData` passes only with a `cbData` of 0, which sends an empty payload. The size is
    // checked before anything is copied.
    if (!copy || (copy->cbData != 0 && !copy->lpData) || copy->cbData > kMaxFrameBody / 2) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return std::nullopt;
    }
    const auto* bytes = static_cast<const std::byte*>(copy->lpData);
    frame.data.assign(bytes, bytes + copy->cbData);
    frame.data_tag = copy->dwData;
    return frame;
  }
  if (!IsSharedCommand(message)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return std::nullopt;
  }
  frame.lparam = static_cast<std::uint64_t>(lparam);
  return frame;
}

}  // namespace

std::optional<LRESULT> SendAcrossProcesses(SchedulerLock& lock, ThreadQueue& own, HWND window, UINT message,
                                           WPARAM wparam, LPARAM lparam, DWORD reply_limit, bool* timed_out) {
  SharedNamespace& shared = TheNamespace();
  const auto found = shared.remote.find(window);
  if (found == shared.remote.end()) {
    return std::nullopt;
  }
  std::optional<Frame> frame = SendFrame(window, message, wparam, lparam);
  if (!frame) {
    // An engaged optional holding 0: the window is remote and the send was refused, unlike the
    // empty result above.
    return 0;
  }
  auto call = std::make_shared<PendingCall>();
  call->link = found->second.link.get();
  call->deadline = HostClock::now() + std::chrono::milliseconds(reply_limit);
  frame->call = shared.next_call++;
  if (!found->second.link->Queue(EncodeFrame(*frame))) {
    return 0;
  }
  // Registered before the wait below, so that the reply can be matched to this call by its number.
  shared.pending.emplace(frame->call, call);
  Waitable* const objects[] = {call.get(), &own.SentSignal()};
  // Only `replied` ends the loop, and the wait has no limit of its own, so a timeout or a lost
  // link must set it too. Index 1 is the thread's own sent signal: those sends are answered and
  // the wait starts again, which keeps two threads that send to each other from blocking for good.
  while (!call->replied) {
    // Sends made to this thread meanwhile, from here or from the peer, are answered while it waits.
    if (Scheduler::Instance().Wait(lock, objects, INFINITE) == 1) {
      AnswerSentMessages(lock, own);
    }
  }
  // Erased by number, not by an iterator, since other calls may have changed the table during the
  // wait.
  shared.pending.erase(frame->call);
  if (timed_out) {
    *timed_out = call->timed_out;
  }
  if (call->timed_out) {
    SetLastError(ERROR_TIMEOUT);
  }
  return call->result;
}

void SetSharedState(SharedStateApplier apply, SharedStateSnapshot snapshot) noexcept {
  TheNamespace().state_applier.store(apply);
  TheNamespace().state_snapshot.store(snapshot);
}

// Takes the lock itself, whereas the window functions above rely on the caller to hold it.
void ShareState(std::span<const std::byte> change) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  if (TheNamespace().links.empty()) {
    return;
  }
  const std::vector<std::byte> frame = StateFrame(change);
  for (const std::shared_ptr<ProcessLink>& link : TheNamespace().links) {
    link->Queue(frame);
  }
}

bool ServeWindowNamespace(const std::string& socket_path) {
  return TheNamespace().Serve(socket_path);
}

bool JoinWindowNamespace(const std::string& socket_path) {
  return TheNamespace().Join(socket_path);
}

void LeaveWindowNamespace() {
  TheNamespace().Leave();
}

}  // namespace platform
