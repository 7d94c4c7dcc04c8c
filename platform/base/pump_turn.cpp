/*
 * Holds one process-wide list of callbacks, which EndPumpTurn runs in the order they were added.
 */
#include "platform/base/pump_turn.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct Observers {
  std::mutex mutex;
  std::vector<PumpTurnObserver> list;
};

Observers& TheObservers() {
  static Observers observers;
  return observers;
}

}  // namespace

void AddPumpTurnObserver(PumpTurnObserver observer) {
  auto& observers = TheObservers();
  std::lock_guard lock(observers.mutex);
  // Adding the same function again changes nothing, so it still runs once per turn.
  if (std::find(observers.list.begin(), observers.list.end(), observer) == observers.list.end()) {
    observers.list.push_back(observer);
  }
}

void EndPumpTurn() {
  auto& observers = TheObservers();
  std::vector<PumpTurnObserver> list;
  {
    std::lock_guard lock(observers.mutex);
    list = observers.list;
  }
  // Runs the copy with the mutex released, so an observer may add another without deadlock; the
  // new one first runs next turn.
  for (const PumpTurnObserver observer : list) {
    observer();
  }
}

}  // namespace platform
