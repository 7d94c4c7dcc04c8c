#include "platform/lattice/completion_queue.h"

namespace platform::lattice {

CompletionQueue& CompletionQueue::Get() {
  static CompletionQueue queue;
  return queue;
}

void CompletionQueue::Run() {
  if (in_run_) {
    return;
  }
  in_run_ = true;
  while (!waiting_.empty()) {
    // Swapping keeps both buffers' capacity, so a steady run allocates nothing.
    running_.swap(waiting_);
    for (PendingCompletion& completion : running_) {
      if (completion.callback) {
        completion.callback(completion.animation.Get(), completion.end, completion.context);
      }
    }
    running_.clear();
  }
  in_run_ = false;
}

}  // namespace platform::lattice
