#pragma once

// The window namespace's state in this process: the links to the other processes, their windows, the
// sends waiting for replies, and the shared clock's driver. Internal to the windowing service; what is
// not marked otherwise runs under the scheduler's lock. Each link's frames are handled on its reading
// thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/clock/clock_source.h"
#include "platform/threads/scheduler.h"
#include "platform/windowing/process_frames.h"
#include "platform/windowing/process_link.h"
#include "platform/windowing/shared_state.h"
#include "platform/windowing/window_namespace.h"
#include "platform/windowing/window_table.h"

namespace platform {

using HostClock = std::chrono::steady_clock;

// How long a joining process waits for the server's welcome and its windows and state, and the server
// for a peer's clock report.
constexpr auto kHandshakeLimit = std::chrono::seconds(3);

inline bool IsSharedCommand(UINT message) {
  return message >= kFirstSharedCommand && message <= kLastSharedCommand;
}

struct RemoteWindow {
  std::shared_ptr<ProcessLink> link;
  std::u16string class_name;
  std::u16string title;
  HWND parent;  // as the owning process created it; null for a top-level window
};

// A send of this process's waiting for the peer's reply.
struct PendingCall final : public Waitable {
  ProcessLink* link = nullptr;
  HostClock::time_point deadline;
  LRESULT result = 0;
  bool replied = false;
  bool timed_out = false;

  bool IsSignalled() const override { return replied; }
};

class SharedNamespace final : public ManualClockDriver {
 public:
  // Under the scheduler's lock.
  std::vector<std::shared_ptr<ProcessLink>> links;
  std::unordered_map<HWND, RemoteWindow> remote;
  // The remote windows by the parent they were created under (null: top-level), front first.
  std::unordered_map<HWND, std::vector<HWND>> remote_children;
  std::unordered_map<std::uint64_t, std::shared_ptr<PendingCall>> pending;
  std::uint64_t next_call = 1;
  // Set before serving or joining (shared_state.h).
  std::atomic<SharedStateApplier> state_applier{nullptr};
  std::atomic<SharedStateSnapshot> state_snapshot{nullptr};

  bool Serve(const std::string& path);
  bool Join(const std::string& path);
  void Leave();
  void Announce(ProcessLink& link, const Window& window) const;
  void AdvanceTo(ClockMillis target) override;

 private:
  void Accept();
  void Watch();
  void StartLink(const std::shared_ptr<ProcessLink>& link);
  void OnFrame(ProcessLink& link, std::span<const std::byte> body);
  void OnClosed(ProcessLink& link);
  void OnPost(const Frame& frame);
  void OnSend(ProcessLink& link, Frame& frame);
  void OnClock(ProcessLink& link, const Frame& frame);
  void OnWindowAdded(ProcessLink& link, Frame& frame);
  void OnWindowRemoved(ProcessLink& link, const Frame& frame);
  void AnnounceTree(ProcessLink& link, const Window& window) const;
  void ForgetRemoteWindow(HWND handle);
  // In a joining process: until the server's kReady arrives or the link ends, bounded.
  bool AwaitWelcome(ProcessLink& link);
  std::shared_ptr<ProcessLink> Shared(const ProcessLink& link) const;
  // The next process number after the last one given that no live peer holds, wrapping: a peer that left
  // gives its number back, and the handles of a process that just left do not name the next one's at
  // once. 0 when every number is taken. Under the scheduler's lock.
  std::uint32_t FreeProcessNumber();
  bool WaitForClockReports(const std::vector<std::shared_ptr<ProcessLink>>& peers, std::uint64_t round,
                           std::uint64_t& activity);

  // Under the scheduler's lock.
  std::vector<std::shared_ptr<ProcessLink>> closed_;
  bool active_ = false;
  std::uint32_t last_number_ = 0;
  // Read on the links' threads.
  std::atomic<bool> serving_{false};
  ManualClockDriver* local_driver_ = nullptr;
  int listener_ = -1;
  std::thread acceptor_;
  std::thread watchdog_;

  std::mutex stop_mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;

  std::mutex welcome_mutex_;
  std::condition_variable welcomed_;
  bool ready_ = false;

  std::mutex clock_mutex_;
  std::condition_variable clock_reported_;
  std::uint64_t round_ = 0;
  // Per peer number: the last round it reported and the frames it queued during it.
  std::unordered_map<std::uint32_t, std::pair<std::uint64_t, std::uint64_t>> reports_;
};

SharedNamespace& TheNamespace();

// A frame that carries a change of the shared state.
std::vector<std::byte> StateFrame(std::span<const std::byte> change);

}  // namespace platform
