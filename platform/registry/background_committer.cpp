/*
 * Runs one thread that sleeps until Wake marks writes as pending, waits 100 ms and then calls the
 * commit function, so a burst of Wakes within that wait ends in one commit. A failure sets the
 * mark again after a second, until a commit succeeds or the destructor stops the thread.
 */
#include "platform/registry/background_committer.h"

#include <chrono>

#include "platform/base/hresult.h"

namespace platform::registry {
namespace {

// Long against a pump turn, short against what a user would notice lost.
constexpr std::chrono::milliseconds kGraceForPump{100};
constexpr std::chrono::milliseconds kRetryAfterFailure{1000};

}  // namespace

// The thread uses the other members at once, so thread_ must stay the last one declared.
BackgroundCommitter::BackgroundCommitter(std::function<DWORD()> commit)
    : commit_(std::move(commit)), thread_([this] { Run(); }) {}

BackgroundCommitter::~BackgroundCommitter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundCommitter::Wake() {
  {
    std::lock_guard lock(mutex_);
    pending_ = true;
  }
  wake_.notify_all();
}

void BackgroundCommitter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (stopping_) {
      return;
    }
    if (wake_.wait_for(lock, kGraceForPump, [this] { return stopping_; })) {
      return;
    }
    // Cleared before the unlocked commit, so that a Wake arriving during it sets the mark again
    // and gets a round of its own.
    pending_ = false;
    lock.unlock();
    const DWORD result = commit_();
    lock.lock();
    if (result != ERROR_SUCCESS) {
      if (wake_.wait_for(lock, kRetryAfterFailure, [this] { return stopping_; })) {
        return;
      }
      pending_ = true;
    }
  }
}

}  // namespace platform::registry
