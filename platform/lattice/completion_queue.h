#pragma once

// Completion callbacks waiting to run. Bindings queue them while values are written; they run once the
// values of the frame (or of the stop) are in place, outside any walk over the library's own lists.
// UI thread only.

#include <vector>

#include "platform/base/ref_ptr.h"
#include "platform/lattice/lattice.h"

namespace platform::lattice {

struct PendingCompletion {
  RefPtr<ILatticeAnimation> animation;
  LatticeCompletionCallback callback = nullptr;
  void* context = nullptr;
  LatticeAnimationEnd end = LatticeAnimationEnd::kFinished;
};

class CompletionQueue {
 public:
  static CompletionQueue& Get();

  void Add(PendingCompletion completion) { waiting_.push_back(std::move(completion)); }
  bool Empty() const { return waiting_.empty(); }
  // Runs what waits, and what those callbacks queue in turn. A call from inside a callback returns at
  // once: the outer run takes the new ones.
  void Run();

 private:
  std::vector<PendingCompletion> waiting_;
  std::vector<PendingCompletion> running_;
  bool in_run_ = false;
};

}  // namespace platform::lattice
