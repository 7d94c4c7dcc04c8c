#include "platform/files/host_monitor.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/base/last_error.h"
#include "platform/base/utf.h"
#include "platform/files/control.h"
#include "platform/files/host_error.h"
#include "platform/threads/scheduler.h"

namespace platform {
namespace {

constexpr std::uint32_t kFollowed = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_ONLYDIR;
constexpr std::size_t kEventBufferBytes = std::size_t{16} * 1024;

struct Target {
  std::weak_ptr<FolderWatch> watch;
  const FolderWatch* key = nullptr;
  std::u16string relative;  // below the watched folder; empty for the folder itself
};

struct FollowedFolder {
  std::filesystem::path host;
  std::vector<Target> targets;
};

struct Change {
  DWORD action = 0;
  DWORD needs = 0;  // the filter bit that asks for it
};

Change ChangeOf(const inotify_event& event) {
  const DWORD name_change = (event.mask & IN_ISDIR) ? FILE_NOTIFY_CHANGE_DIR_NAME : FILE_NOTIFY_CHANGE_FILE_NAME;
  if (event.mask & IN_CREATE) {
    return {FILE_ACTION_ADDED, name_change};
  }
  if (event.mask & IN_DELETE) {
    return {FILE_ACTION_REMOVED, name_change};
  }
  if (event.mask & IN_MOVED_FROM) {
    return {FILE_ACTION_RENAMED_OLD_NAME, name_change};
  }
  if (event.mask & IN_MOVED_TO) {
    return {FILE_ACTION_RENAMED_NEW_NAME, name_change};
  }
  return {FILE_ACTION_MODIFIED, (event.mask & IN_MODIFY) ? FILE_NOTIFY_CHANGE_SIZE : 0};
}

std::u16string Below(std::u16string_view relative, std::u16string_view name) {
  return relative.empty() ? std::u16string(name) : std::u16string(relative) + u'\\' + std::u16string(name);
}

// Everything runs under the scheduler's lock, the reading of the host's queue too: so a delivery that
// SettleFileChanges starts finds what the thread has taken already delivered.
class HostMonitor {
 public:
  static HostMonitor* Instance() {
    // Never destroyed: its thread reads the queue as long as the process lives.
    static HostMonitor* const monitor = Start();
    return monitor;
  }

  bool Follow(const std::filesystem::path& host, const std::shared_ptr<FolderWatch>& watch,
              const std::u16string& relative) {
    const int folder = inotify_add_watch(queue_, host.c_str(), kFollowed);
    if (folder < 0) {
      SetLastError(ErrorFromErrno(errno, ERROR_PATH_NOT_FOUND));
      return false;
    }
    FollowedFolder& followed = followed_[folder];
    followed.host = host;
    followed.targets.push_back({watch, watch.get(), relative});
    if (watch->Subtree()) {
      FollowBelow(host, watch, relative);
    }
    return true;
  }

  void Unfollow(const FolderWatch& watch) {
    for (auto folder = followed_.begin(); folder != followed_.end();) {
      std::erase_if(folder->second.targets, [&watch](const Target& target) { return target.key == &watch; });
      folder = folder->second.targets.empty() ? Forget(folder) : std::next(folder);
    }
  }

  void Deliver() {
    alignas(inotify_event) char buffer[kEventBufferBytes];
    // The queue was opened non-blocking: a read under the lock never waits.
    // NOLINTNEXTLINE(clang-analyzer-unix.BlockInCriticalSection)
    for (ssize_t bytes = 0; (bytes = read(queue_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t offset = 0; offset < bytes;) {
        inotify_event event;
        std::memcpy(&event, buffer + offset, sizeof event);
        Dispatch(event, event.len ? std::string_view(buffer + offset + sizeof event) : std::string_view());
        offset += static_cast<ssize_t>(sizeof event + event.len);
      }
    }
  }

 private:
  explicit HostMonitor(int queue) : queue_(queue) {}

  static HostMonitor* Start() {
    const int queue = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (queue < 0) {
      return nullptr;
    }
    auto* monitor = new HostMonitor(queue);
    std::thread([monitor] { monitor->Run(); }).detach();
    return monitor;
  }

  void Run() {
    pollfd ready{queue_, POLLIN, 0};
    for (;;) {
      if (poll(&ready, 1, -1) > 0) {
        SchedulerLock lock = Scheduler::Instance().Lock();
        Deliver();
      }
    }
  }

  void FollowBelow(const std::filesystem::path& host, const std::shared_ptr<FolderWatch>& watch,
                   const std::u16string& relative) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(host, error), end; !error && entry != end; entry.increment(error)) {
      if (entry->is_directory(error) && !entry->is_symlink(error)) {
        Follow(entry->path(), watch, Below(relative, Utf8ToUtf16(entry->path().filename().string())));
      }
    }
  }

  std::map<int, FollowedFolder>::iterator Forget(std::map<int, FollowedFolder>::iterator folder) {
    inotify_rm_watch(queue_, folder->first);
    return followed_.erase(folder);
  }

  void Dispatch(const inotify_event& event, std::string_view host_name) {
    const auto folder = followed_.find(event.wd);
    if (folder == followed_.end()) {
      return;
    }
    if (event.mask & IN_IGNORED) {
      followed_.erase(folder);
      return;
    }
    const Change change = ChangeOf(event);
    const std::u16string name = Utf8ToUtf16(host_name);
    const std::filesystem::path host = folder->second.host / host_name;
    // Following a new folder adds to the map, so walk a copy of the targets.
    const std::vector<Target> targets = folder->second.targets;
    for (const Target& target : targets) {
      const std::shared_ptr<FolderWatch> watch = target.watch.lock();
      if (!watch) {
        continue;
      }
      if (watch->Filter() & change.needs) {
        watch->Record(change.action, Below(target.relative, name));
      }
      if (watch->Subtree() && (event.mask & IN_ISDIR) && (event.mask & (IN_CREATE | IN_MOVED_TO))) {
        Follow(host, watch, Below(target.relative, name));
      }
    }
  }

  const int queue_;
  std::map<int, FollowedFolder> followed_;
};

}  // namespace

bool WatchHostFolders(const std::shared_ptr<FolderWatch>& watch, std::span<const std::filesystem::path> folders) {
  HostMonitor* const monitor = HostMonitor::Instance();
  if (!monitor) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  SchedulerLock lock = Scheduler::Instance().Lock();
  bool followed = false;
  for (const std::filesystem::path& folder : folders) {
    followed = monitor->Follow(folder, watch, {}) || followed;
  }
  return followed;
}

void UnwatchHostFolders(const FolderWatch& watch) {
  if (HostMonitor* const monitor = HostMonitor::Instance()) {
    SchedulerLock lock = Scheduler::Instance().Lock();
    monitor->Unfollow(watch);
  }
}

void SettleFileChanges() {
  if (HostMonitor* const monitor = HostMonitor::Instance()) {
    SchedulerLock lock = Scheduler::Instance().Lock();
    monitor->Deliver();
  }
}

}  // namespace platform
