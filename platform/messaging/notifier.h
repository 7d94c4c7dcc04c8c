#pragma once

// The stores' notification thread and the advise sinks it calls. Changes are queued after they are stored
// and delivered in order, one call a change to each sink whose mask takes some of its notifications.
//
// Any thread. The thread starts with the first Advise and ends with the notifier; no lock is held while a
// sink runs, so a sink may advise or unadvise, and may even drop the last hold on the stores: the thread
// then finishes on state of its own.

#include <deque>
#include <memory>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/messaging/mapi.h"
#include "platform/threads/critical_section.h"

namespace platform::messaging {

class Notifier {
 public:
  Notifier();
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;
  // Delivers what is queued, then stops the thread.
  ~Notifier();

  HRESULT Advise(DWORD event_mask, IMAPIAdviseSink* sink, DWORD* connection);
  HRESULT Unadvise(DWORD connection);
  void Post(std::vector<MapiNotification> change);
  // While held, posted changes are joined; the release queues them as one change.
  void Hold();
  void Release();

 private:
  struct Registration {
    DWORD connection = 0;
    DWORD event_mask = 0;
    RefPtr<IMAPIAdviseSink> sink;
  };
  // What the thread shares with the notifier; the thread holds it too, so it outlives either.
  struct State {
    State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();
    CriticalSection lock;
    std::vector<Registration> registrations;
    std::deque<std::vector<MapiNotification>> queue;
    bool holding = false;
    std::vector<MapiNotification> held;
    DWORD next_connection = 1;
    bool stopping = false;
    HANDLE wake;
  };

  static DWORD Run(void* parameter);
  static void DeliverQueued(State& state);

  std::shared_ptr<State> state_;
  HANDLE thread_;
};

}  // namespace platform::messaging
