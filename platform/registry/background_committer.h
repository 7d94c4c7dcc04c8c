#pragma once

// Commits the registry's pending writes for processes, or threads, that do not pump messages: after a
// write it waits a little for a message pump to commit at the end of its turn, and commits itself when
// none did. After a failed commit it tries again later.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/base/types.h"

namespace platform::registry {

class BackgroundCommitter {
 public:
  // Starts the thread; `commit` commits what is pending and returns the result.
  explicit BackgroundCommitter(std::function<DWORD()> commit);
  BackgroundCommitter(const BackgroundCommitter&) = delete;
  BackgroundCommitter& operator=(const BackgroundCommitter&) = delete;
  // Stops the thread and waits for it; what is pending then stays for the owner to commit.
  ~BackgroundCommitter();

  // There are writes to commit. Any thread.
  void Wake();

 private:
  void Run();

  std::function<DWORD()> commit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool pending_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform::registry
