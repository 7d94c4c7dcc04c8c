/*
 * Keeps the press feedback in a list under a lock until the control face takes it.
 */
#include "platform/feedback/press_feedback.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/feedback/control.h"

namespace platform {
namespace {

struct PressRecord {
  std::mutex lock;
  std::vector<PressFeedback> given;
};

PressRecord& Record() {
  // Built on the first call, which the language makes safe between threads.
  static PressRecord record;
  return record;
}

}  // namespace

void PlayPressFeedback(PressFeedback feedback) {
  PressRecord& record = Record();
  const std::scoped_lock hold(record.lock);
  record.given.push_back(feedback);
}

std::vector<PressFeedback> TakePressFeedback() {
  PressRecord& record = Record();
  const std::scoped_lock hold(record.lock);
  // Takes the list and leaves an empty one in a single locked step, so no press is lost or
  // reported twice.
  return std::exchange(record.given, {});
}

}  // namespace platform
