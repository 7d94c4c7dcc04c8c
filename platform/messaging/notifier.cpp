#include "platform/messaging/notifier.h"

#include <algorithm>
#include <iterator>

#include "platform/base/kernel_object.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"

namespace platform::messaging {
namespace {

// The notifier thread of this thread, when it is one: its notifier must not wait for itself.
thread_local const void* running_state = nullptr;

std::vector<MapiNotification> Select(const std::vector<MapiNotification>& change, DWORD event_mask) {
  std::vector<MapiNotification> selected;
  for (const MapiNotification& notification : change) {
    if ((EventMask(notification.event) & event_mask) != 0) {
      selected.push_back(notification);
    }
  }
  return selected;
}

}  // namespace

Notifier::State::State() : wake(CreateEvent(false, false)) {}

Notifier::State::~State() {
  CloseHandle(wake);
}

Notifier::Notifier() : state_(std::make_shared<State>()) {}

Notifier::~Notifier() {
  if (!thread_) {
    return;
  }
  {
    const CriticalSectionLock hold(state_->lock);
    state_->stopping = true;
  }
  SetEvent(state_->wake);
  if (running_state != state_.get()) {
    WaitForSingleObject(thread_, INFINITE);
  }
  CloseHandle(thread_);
}

HRESULT Notifier::Advise(DWORD event_mask, IMAPIAdviseSink* sink, DWORD* connection) {
  if (!sink || !connection) {
    return E_INVALIDARG;
  }
  const CriticalSectionLock hold(state_->lock);
  if (!thread_) {
    auto* held = new std::shared_ptr<State>(state_);
    thread_ = CreateThread(&Notifier::Run, held);
    if (!thread_) {
      delete held;
      return E_OUTOFMEMORY;
    }
  }
  *connection = state_->next_connection++;
  state_->registrations.push_back({*connection, event_mask, RefPtr<IMAPIAdviseSink>(sink)});
  return S_OK;
}

HRESULT Notifier::Unadvise(DWORD connection) {
  RefPtr<IMAPIAdviseSink> released;  // Released after the lock, in case the sink's end calls back.
  const CriticalSectionLock hold(state_->lock);
  auto& registrations = state_->registrations;
  const auto found = std::ranges::find(registrations, connection, &Registration::connection);
  if (found == registrations.end()) {
    return MAPI_E_NOT_FOUND;
  }
  released = std::move(found->sink);
  registrations.erase(found);
  return S_OK;
}

void Notifier::Post(std::vector<MapiNotification> change) {
  {
    const CriticalSectionLock hold(state_->lock);
    if (!thread_) {
      return;  // Nobody has ever listened; nobody can hear it.
    }
    if (state_->holding) {
      state_->held.insert(state_->held.end(), std::make_move_iterator(change.begin()),
                          std::make_move_iterator(change.end()));
      return;
    }
    state_->queue.push_back(std::move(change));
  }
  SetEvent(state_->wake);
}

void Notifier::Hold() {
  const CriticalSectionLock hold(state_->lock);
  state_->holding = true;
}

void Notifier::Release() {
  std::vector<MapiNotification> held;
  {
    const CriticalSectionLock hold(state_->lock);
    state_->holding = false;
    held.swap(state_->held);
  }
  if (!held.empty()) {
    Post(std::move(held));
  }
}

DWORD Notifier::Run(void* parameter) {
  const std::unique_ptr<std::shared_ptr<State>> held(static_cast<std::shared_ptr<State>*>(parameter));
  State& state = **held;
  running_state = &state;
  for (;;) {
    WaitForSingleObject(state.wake, INFINITE);
    DeliverQueued(state);
    const CriticalSectionLock hold(state.lock);
    if (state.stopping && state.queue.empty()) {
      return 0;
    }
  }
}

void Notifier::DeliverQueued(State& state) {
  for (;;) {
    std::vector<MapiNotification> change;
    std::vector<Registration> listeners;
    {
      const CriticalSectionLock hold(state.lock);
      if (state.queue.empty()) {
        return;
      }
      change = std::move(state.queue.front());
      state.queue.pop_front();
      listeners = state.registrations;
    }
    for (const Registration& listener : listeners) {
      const std::vector<MapiNotification> selected = Select(change, listener.event_mask);
      if (!selected.empty()) {
        listener.sink->OnNotify(selected);
      }
    }
  }
}

}  // namespace platform::messaging
