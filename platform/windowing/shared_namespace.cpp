/*
 * Joins processes into one window namespace, one of them serving and the others linked to it.
 * Serve accepts peers, numbers them and announces its windows; Join takes the welcome, moves this
 * process's handle ids to its own range and waits for kReady. After that, frames arrive on each
 * link's reading thread, where OnFrame passes them on by kind. `links`, `remote`,
 * `remote_children` and `pending` are guarded by the scheduler's lock, and whoever takes a call
 * out of `pending` also wakes its waiters.
 */
#include "platform/windowing/shared_namespace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "platform/base/handle_ids.h"
#include "platform/base/last_error.h"
#include "platform/clock/tick_count.h"
#include "platform/windowing/namespace_socket.h"

namespace platform {
namespace {

// A process number is the top byte of that process's handle ids; they stay below 0x80000000, where the
// registry's predefined keys lie.
constexpr std::uint32_t kLastProcessNumber = 0x7F;
// How often Watch looks for overdue calls, so a call can outlast its deadline by about this much.
constexpr auto kWatchdogPeriod = std::chrono::milliseconds(50);
// How long a leaving process waits for a peer to take what it still had to send.
constexpr auto kLeavingDrainLimit = std::chrono::milliseconds(1000);
// The exit status of a joined process whose server died.
constexpr int kOrphanedExitStatus = 3;

// A peer's send, handed to the window's thread with its own copy of the data.
struct IncomingSend final : public SentMessage {
  // Keeps the link object alive until the reply is made; if the link has closed by then, Queue
  // refuses the frame and the reply is dropped.
  std::shared_ptr<ProcessLink> link;
  std::uint64_t call = 0;
  std::vector<std::byte> data;
  // For WM_COPYDATA `lparam` points here and this points into `data`, so both must last as long as
  // the message is handled.
  COPYDATASTRUCT copy;

  void OnReplied() override {
    Frame reply;
    reply.kind = FrameKind::kReply;
    reply.call = call;
    // The result travels in the tag field; the receiver's OnFrame casts it back to LRESULT.
    reply.data_tag = static_cast<std::uint64_t>(result);
    link->Queue(EncodeFrame(reply));
  }
};

}  // namespace

SharedNamespace& TheNamespace() {
  // Never destroyed: its threads may run while the process exits.
  static SharedNamespace& shared = *new SharedNamespace;
  return shared;
}

std::vector<std::byte> StateFrame(std::span<const std::byte> change) {
  Frame frame;
  frame.kind = FrameKind::kState;
  frame.data.assign(change.begin(), change.end());
  return EncodeFrame(frame);
}

void SharedNamespace::Announce(ProcessLink& link, const Window& window) const {
  Frame frame;
  frame.kind = FrameKind::kWindowAdded;
  frame.window = window.handle.Id();
  frame.parent = window.parent.Id();
  frame.class_name = window.window_class->name;
  frame.title = window.title;
  link.Queue(EncodeFrame(frame));
}

void SharedNamespace::AnnounceTree(ProcessLink& link, const Window& window) const {
  Announce(link, window);
  // Back to front: each window announced lies in front of those before it, as a new window would.
  const WindowTable& windows = TheWindows();
  // Children A, B, C from front to back are announced as C, B, A. OnWindowAdded puts each in front
  // of the last, which restores A, B, C.
  for (auto child = window.children.rbegin(); child != window.children.rend(); ++child) {
    if (const Window* found = windows.Find(*child)) {
      AnnounceTree(link, *found);
    }
  }
}

// Finds the owning pointer for a link by its address. Null once OnClosed or Leave has taken the
// link out of `links`; the caller holds the scheduler's lock.
std::shared_ptr<ProcessLink> SharedNamespace::Shared(const ProcessLink& link) const {
  for (const std::shared_ptr<ProcessLink>& candidate : links) {
    if (candidate.get() == &link) {
      return candidate;
    }
  }
  return nullptr;
}

void SharedNamespace::StartLink(const std::shared_ptr<ProcessLink>& link) {
  // The handlers capture a raw pointer on purpose: an owning one would live in the link's own
  // reading thread, and its release there could make that thread join itself.
  ProcessLink* const raw = link.get();
  link->Start([this, raw](std::span<const std::byte> body) { OnFrame(*raw, body); }, [this, raw] { OnClosed(*raw); });
}

bool SharedNamespace::Serve(const std::string& path) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  if (active_) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return false;
  }
  listener_ = ListenOnNamespaceSocket(path);
  if (listener_ < 0) {
    return false;
  }
  active_ = true;
  serving_ = true;
  stopping_ = false;
  // The driver in place is remembered and this object takes its seat, so that advancing the clock
  // also goes through the rounds with the peers. Leave puts the old one back.
  local_driver_ = TheClock().Driver();
  TheClock().SetDriver(this);
  acceptor_ = std::thread([this] { Accept(); });
  watchdog_ = std::thread([this] { Watch(); });
  return true;
}

void SharedNamespace::Accept() {
  for (;;) {
    const int descriptor = AcceptNamespacePeer(listener_);
    // A negative descriptor ends the thread; Leave shuts the listener down and then joins.
    if (descriptor < 0) {
      return;
    }
    // Declared before the lock and so destroyed after it: the `continue` below, too, drops the
    // closed links only when the lock is free.
    std::vector<std::shared_ptr<ProcessLink>> finished;
    SchedulerLock lock = Scheduler::Instance().Lock();
    finished.swap(closed_);
    const std::uint32_t number = FreeProcessNumber();
    if (number == 0) {
      close(descriptor);
      continue;
    }
    auto link = std::make_shared<ProcessLink>(descriptor, number);
    Frame welcome;
    welcome.kind = FrameKind::kWelcome;
    welcome.window = link->Number();
    welcome.clock = TheClock().State();
    // Queued before anything else, because Join reads the first frame itself and accepts nothing
    // but a welcome.
    link->Queue(EncodeFrame(welcome));
    const WindowTable& windows = TheWindows();
    // Back to front, so that the peer's Z order matches.
    for (auto top = windows.TopLevel().rbegin(); top != windows.TopLevel().rend(); ++top) {
      AnnounceTree(*link, *windows.Find(*top));
    }
    // Added under the same hold of the lock that announced the windows, so no change made under
    // that lock falls between the two.
    links.push_back(link);
    StartLink(link);
    lock.unlock();
    // The link is in `links` by now, so a state change relayed while the snapshot runs reaches the
    // new peer as well.
    if (const SharedStateSnapshot snapshot = state_snapshot.load()) {
      snapshot([&link](std::span<const std::byte> change) { link->Queue(StateFrame(change)); });
    }
    Frame ready;
    ready.kind = FrameKind::kReady;
    // Frames keep their order, so this arrives behind the windows and the snapshot queued above.
    link->Queue(EncodeFrame(ready));
    // The closed links' threads are joined here, outside the lock they may still wait for.
    finished.clear();
  }
}

// Goes round 1 to 0x7F, starting after the number given last, so a freed number is not reused
// until the ones after it have been tried. After 0x7F comes 1 again. The result 0 means that all
// 127 are taken; no peer can get it, as it stands for the server.
std::uint32_t SharedNamespace::FreeProcessNumber() {
  for (std::uint32_t tried = 0; tried < kLastProcessNumber; ++tried) {
    last_number_ = last_number_ == kLastProcessNumber ? 1 : last_number_ + 1;
    const std::uint32_t number = last_number_;
    if (std::none_of(links.begin(), links.end(), [number](const auto& link) { return link->Number() == number; })) {
      return number;
    }
  }
  return 0;
}

bool SharedNamespace::Join(const std::string& path) {
  const int descriptor = ConnectToNamespaceSocket(path);
  if (descriptor < 0) {
    return false;
  }
  timeval limit{std::chrono::duration_cast<std::chrono::seconds>(kHandshakeLimit).count(), 0};
  // Keeps a silent server from holding up Join for good.
  setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::uint32_t length = 0;
  std::vector<std::byte> body;
  bool read = recv(descriptor, &length, sizeof length, MSG_WAITALL) == sizeof length && length <= kMaxFrameBody;
  if (read) {
    body.resize(length);
    read = recv(descriptor, body.data(), length, MSG_WAITALL) == static_cast<ssize_t>(length);
  }
  const std::optional<Frame> welcome = read ? DecodeFrame(body) : std::nullopt;
  limit = timeval{};
  // A zero timeout lifts the limit again. ReadExactly takes a timed-out receive for the end of the
  // link, so a limit left in place would cut off a server that is merely quiet.
  setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  SchedulerLock lock = Scheduler::Instance().Lock();
  // MoveTo stands last so that the ids move only once the other checks have passed. The window
  // table must be empty, since existing handles would lie outside the new range. With the number
  // as the top byte, process 5 gets ids from 0x05000000.
  if (!welcome || welcome->kind != FrameKind::kWelcome || active_ || !TheWindows().Empty() ||
      !TheHandleIds().MoveTo(welcome->window << kHandleIdBits, std::uint32_t{1} << kHandleIdBits)) {
    close(descriptor);
    SetLastError(welcome ? ERROR_ALREADY_EXISTS : ERROR_GEN_FAILURE);
    return false;
  }
  active_ = true;
  stopping_ = false;
  TheClock().Follow(welcome->clock);
  TheClock().SetManualTime(welcome->clock.now);
  auto link = std::make_shared<ProcessLink>(descriptor, 0);
  links.push_back(link);
  {
    std::lock_guard handshake(welcome_mutex_);
    // Reset before the link starts, or a quick kReady could be wiped out and Join would time out.
    ready_ = false;
  }
  StartLink(link);
  watchdog_ = std::thread([this] { Watch(); });
  // The server's windows and state come on the link's thread, which needs the scheduler's lock.
  lock.unlock();
  if (!AwaitWelcome(*link)) {
    // Undoes the half-finished join: the link, the watchdog and the windows received so far all
    // go.
    Leave();
    SetLastError(ERROR_TIMEOUT);
    return false;
  }
  return true;
}

bool SharedNamespace::AwaitWelcome(ProcessLink& link) {
  std::unique_lock handshake(welcome_mutex_);
  // A closed link ends the wait early, through OnClosed's notification. Returning the flag rather
  // than the wait's result tells that case from success.
  welcomed_.wait_for(handshake, kHandshakeLimit, [&] { return ready_ || link.IsClosed(); });
  return ready_;
}

// Works in two steps: the shared state is emptied under the scheduler's lock, then the threads are
// stopped without it, because they take that lock themselves and a join under it could deadlock.
void SharedNamespace::Leave() {
  std::vector<std::shared_ptr<ProcessLink>> leaving;
  {
    SchedulerLock lock = Scheduler::Instance().Lock();
    if (!active_) {
      return;
    }
    // With this cleared a second caller returns above, and OnClosed does not mistake the links
    // ending below for a lost server.
    active_ = false;
    serving_ = false;
    leaving.swap(links);
    leaving.insert(leaving.end(), closed_.begin(), closed_.end());
    closed_.clear();
    remote.clear();
    remote_children.clear();
    // No reply can reach these calls any more, and the watchdog that would time them out is about
    // to stop.
    for (auto& [call, waiting] : pending) {
      waiting->replied = true;
      waiting->WakeWaiters();
    }
    pending.clear();
    if (local_driver_) {
      TheClock().SetDriver(local_driver_);
      local_driver_ = nullptr;
    }
  }
  if (listener_ >= 0) {
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    listener_ = -1;
  }
  {
    std::lock_guard stop(stop_mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  watchdog_.join();
  for (const std::shared_ptr<ProcessLink>& link : leaving) {
    // The links are drained one after another, so three peers that do not read can take three
    // seconds together.
    link->Finish(kLeavingDrainLimit);
  }
  // Destroying a link joins its reading thread, which may still be in OnClosed waiting for the
  // scheduler's lock.
  leaving.clear();
}

void SharedNamespace::Watch() {
  std::unique_lock stop(stop_mutex_);
  // A plain timeout makes the predicate's result false and runs another round; setting stopping_
  // ends the wait at once rather than after the period.
  while (!stop_.wait_for(stop, kWatchdogPeriod, [this] { return stopping_; })) {
    const HostClock::time_point now = HostClock::now();
    // Taken while stop_mutex_ is held, so code that holds the scheduler's lock must not lock
    // stop_mutex_; Leave releases the one before it takes the other.
    SchedulerLock lock = Scheduler::Instance().Lock();
    std::erase_if(pending, [now](const auto& entry) {
      PendingCall& call = *entry.second;
      if (now < call.deadline) {
        return false;
      }
      call.timed_out = true;
      call.replied = true;
      call.WakeWaiters();
      return true;
    });
  }
}

void SharedNamespace::OnFrame(ProcessLink& link, std::span<const std::byte> body) {
  std::optional<Frame> frame = DecodeFrame(body);
  if (!frame) {
    link.Close();
    return;
  }
  switch (frame->kind) {
    case FrameKind::kWindowAdded:
      OnWindowAdded(link, *frame);
      break;
    case FrameKind::kWindowRemoved:
      OnWindowRemoved(link, *frame);
      break;
    case FrameKind::kPost:
      OnPost(*frame);
      break;
    case FrameKind::kSend:
      OnSend(link, *frame);
      break;
    case FrameKind::kReply: {
      SchedulerLock lock = Scheduler::Instance().Lock();
      const auto found = pending.find(frame->call);
      // The link must match as well, so a peer cannot answer a call made to another. A reply that
      // comes after the watchdog removed the call finds nothing and is dropped.
      if (found != pending.end() && found->second->link == &link) {
        found->second->result = static_cast<LRESULT>(frame->data_tag);
        found->second->replied = true;
        found->second->WakeWaiters();
        pending.erase(found);
      }
      break;
    }
    case FrameKind::kClock:
    case FrameKind::kClockDone:
      // The server's clock is the shared one: only it asks to follow, and only peers report.
      if ((frame->kind == FrameKind::kClock) != serving_.load()) {
        OnClock(link, *frame);
      }
      break;
    case FrameKind::kState: {
      {
        // A peer's change goes on to the other peers first, so that all apply it in the same order.
        SchedulerLock lock = Scheduler::Instance().Lock();
        const std::vector<std::byte> relayed = EncodeFrame(*frame);
        // In a joined process the server's link is the only one, so nothing is passed on there.
        for (const std::shared_ptr<ProcessLink>& other : links) {
          if (other.get() != &link) {
            other->Queue(relayed);
          }
        }
      }
      if (const SharedStateApplier apply = state_applier.load()) {
        apply(frame->data);
      }
      break;
    }
    case FrameKind::kReady:
      // Only the server tells a peer that it has everything.
      if (!serving_) {
        {
          std::lock_guard handshake(welcome_mutex_);
          ready_ = true;
        }
        welcomed_.notify_all();
      }
      break;
    // Join reads the real welcome before the link's threads start; one that comes later has no
    // effect.
    case FrameKind::kWelcome:
      break;
  }
}

void SharedNamespace::OnWindowAdded(ProcessLink& link, Frame& frame) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const HWND handle(frame.window);
  // A process announces only handles of its own range, and each once: no peer takes over another's.
  if (frame.window >> kHandleIdBits != link.Number() || remote.contains(handle)) {
    return;
  }
  const HWND parent(frame.parent);
  remote[handle] = RemoteWindow{Shared(link), std::move(frame.class_name), std::move(frame.title), parent};
  // In front of its siblings: appended, then rotated to the front.
  std::vector<HWND>& siblings = remote_children[parent];
  // With siblings A, B a new C gives A, B, C and, after the rotation, C, A, B.
  siblings.push_back(handle);
  std::rotate(siblings.begin(), siblings.end() - 1, siblings.end());
}

void SharedNamespace::OnWindowRemoved(ProcessLink& link, const Frame& frame) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const auto found = remote.find(HWND(frame.window));
  // Only the link that announced a window can remove it.
  if (found != remote.end() && found->second.link.get() == &link) {
    ForgetRemoteWindow(found->first);
  }
}

// The caller holds the scheduler's lock and knows that the handle is in `remote`, as the lookup is
// not checked. The handle is passed by value because OnWindowRemoved hands in the key of the very
// entry erased here.
void SharedNamespace::ForgetRemoteWindow(HWND handle) {
  const auto found = remote.find(handle);
  const auto siblings = remote_children.find(found->second.parent);
  if (siblings != remote_children.end()) {
    std::erase(siblings->second, handle);
    if (siblings->second.empty()) {
      remote_children.erase(siblings);
    }
  }
  remote.erase(found);
}

void SharedNamespace::OnPost(const Frame& frame) {
  // The message carries the time of its arrival here; the frame brings none from the sender.
  const DWORD time = GetTickCount();
  SchedulerLock lock = Scheduler::Instance().Lock();
  const HWND handle(frame.window);
  const Window* window = TheWindows().Find(handle);
  if (window && IsSharedCommand(frame.message)) {
    window->queue->Post(MSG{handle, frame.message, static_cast<WPARAM>(frame.wparam), static_cast<LPARAM>(frame.lparam),
                            time, POINT{}});
  }
}

void SharedNamespace::OnSend(ProcessLink& link, Frame& frame) {
  auto sent = std::make_shared<IncomingSend>();
  SchedulerLock lock = Scheduler::Instance().Lock();
  sent->link = Shared(link);
  // The link has already been taken out, so there is nobody left to reply to.
  if (!sent->link) {
    return;
  }
  sent->call = frame.call;
  sent->window = HWND(frame.window);
  sent->message = frame.message;
  sent->wparam = static_cast<WPARAM>(frame.wparam);
  sent->lparam = static_cast<LPARAM>(frame.lparam);
  if (frame.message == WM_COPYDATA) {
    sent->data = std::move(frame.data);
    sent->copy = COPYDATASTRUCT{static_cast<ULONG_PTR>(frame.data_tag), static_cast<DWORD>(sent->data.size()),
                                sent->data.empty() ? nullptr : sent->data.data()};
    // An address from the sender means nothing in this process, so the value received is replaced
    // by that of the local copy.
    sent->lparam = reinterpret_cast<LPARAM>(&sent->copy);
  }
  const Window* window = TheWindows().Find(sent->window);
  if (!window || window->queue->IsAbandoned() || (frame.message != WM_COPYDATA && !IsSharedCommand(frame.message))) {
    // A refused send is answered at once, so the sender does not wait for its deadline.
    sent->replied = true;
    sent->OnReplied();
    return;
  }
  window->queue->Send(std::move(sent));
}

void SharedNamespace::OnClosed(ProcessLink& link) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  // Gathered first, because ForgetRemoteWindow erases from `remote` and would invalidate the
  // iterator of the loop above.
  std::vector<HWND> gone;
  for (const auto& [handle, window] : remote) {
    if (window.link.get() == &link) {
      gone.push_back(handle);
    }
  }
  for (const HWND handle : gone) {
    ForgetRemoteWindow(handle);
  }
  std::erase_if(pending, [&](const auto& entry) {
    PendingCall& call = *entry.second;
    if (call.link != &link) {
      return false;
    }
    call.replied = true;
    call.WakeWaiters();
    return true;
  });
  if (std::shared_ptr<ProcessLink> shared = Shared(link)) {
    std::erase(links, shared);
    // Parked instead of released: this runs on the link's own reading thread, which the destructor
    // would have to join. Accept or Leave drops it later from another thread.
    closed_.push_back(std::move(shared));
  }
  // A joined process that is not leaving has lost the process that served its windows, registry and
  // clock.
  const bool orphaned = active_ && !serving_ && links.empty();
  lock.unlock();
  bool welcomed = false;
  {
    std::lock_guard handshake(welcome_mutex_);
    welcomed = ready_;
  }
  welcomed_.notify_all();
  {
    // Taking the mutex first means that a waiter that has just found the link open is already
    // asleep when the notification comes, and cannot miss it.
    std::lock_guard clock(clock_mutex_);
    clock_reported_.notify_all();
  }
  // A link lost before kReady does not end the process; Join reports that failure to its caller.
  if (orphaned && welcomed) {
    // As a program whose window system died: nothing it has is worth keeping, and its clock would never
    // move again.
    std::fputs("the window namespace's server is gone: ending\n", stderr);
    // Ends the process without running static destructors or exit handlers, while its other
    // threads may still be busy.
    std::_Exit(kOrphanedExitStatus);
  }
}

}  // namespace platform
