#pragma once

// CEvent: an ordered list of handlers (CDelegate) that firing calls in turn. A value type: a copy holds
// the same handlers. UI thread only; nothing is locked.
//
// Firing answers EVENT_RESULT_DEFAULT, unless a handler answered EVENT_RESULT_HANDLED or a failure:
// then the later of the last of those. A handler answering EVENT_RESULT_UNSUBSCRIBE or
// EVENT_RESULT_UNSUBSCRIBE_ERROR is removed and the firing goes on with the next one; EVENT_RESULT_STOP
// ends the firing and keeps its handler. During a firing a handler may add or remove handlers, its own
// included; the firing then goes on with the handlers that follow it. The event itself must outlive the
// firing.

#include <cstddef>

#include "framework/core/base/delegate.h"
#include "framework/core/base/event_result.h"
#include "framework/core/base/vector.h"
#include "platform/base/hresult.h"

namespace framework {

template <typename... Args>
class CEvent {
 public:
  using Delegate = CDelegate<Args...>;

  CEvent() = default;
  CEvent(const CEvent& other) { CopyFrom(other); }
  CEvent& operator=(const CEvent& other) {
    CopyFrom(other);
    return *this;
  }
  CEvent(CEvent&&) noexcept = default;
  CEvent& operator=(CEvent&&) noexcept = default;
  ~CEvent() = default;

  // Appends a copy of `handler` unless the same handler is subscribed already. When memory runs out the
  // event stays as it was; nothing is reported.
  void Add(const Delegate& handler) {
    if (!Contains(handler)) {
      delegates_.PushBack(handler);
    }
  }
  // Removes the handler; nothing when it is not subscribed.
  void Remove(const Delegate& handler) {
    if (const std::size_t index = IndexBefore(delegates_.Size(), handler); index != kNone) {
      delegates_.Erase(index);
    }
  }
  void Clear() { delegates_.Clear(); }
  // Clear, then Add each of the other's handlers in order.
  void CopyFrom(const CEvent& other) {
    if (&other == this) {
      return;
    }
    Clear();
    for (const Delegate& handler : other.delegates_) {
      Add(handler);
    }
  }

  bool Contains(const Delegate& handler) const { return IndexBefore(delegates_.Size(), handler) != kNone; }
  std::size_t Count() const { return delegates_.Size(); }
  bool IsEmpty() const { return delegates_.IsEmpty(); }

  platform::HRESULT Fire(Args... args) {
    platform::HRESULT result = EVENT_RESULT_DEFAULT;
    std::size_t position = 0;
    while (position < delegates_.Size()) {
      // A copy, so that the handler may remove its own entry while it runs.
      const Delegate current = delegates_[position];
      const platform::HRESULT answer = current.Invoke(args...);
      if (platform::Failed(answer) || answer == EVENT_RESULT_HANDLED) {
        result = answer;
      }
      if (answer == EVENT_RESULT_STOP) {
        return result;
      }
      position = PositionAfter(position, current, IsUnsubscribe(answer));
    }
    return result;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  static bool IsUnsubscribe(platform::HRESULT answer) {
    return answer == EVENT_RESULT_UNSUBSCRIBE || answer == EVENT_RESULT_UNSUBSCRIBE_ERROR;
  }

  // The first index below `limit` that holds `handler`, or kNone.
  std::size_t IndexBefore(std::size_t limit, const Delegate& handler) const {
    for (std::size_t index = 0; index < limit && index < delegates_.Size(); ++index) {
      if (delegates_[index] == handler) {
        return index;
      }
    }
    return kNone;
  }

  // Where the firing goes on after the handler that was at `position`. The handler can only have moved
  // down, when earlier ones were removed; if it is gone, what followed it moved into its place.
  std::size_t PositionAfter(std::size_t position, const Delegate& handler, bool remove) {
    const std::size_t index = IndexBefore(position + 1, handler);
    if (index == kNone) {
      return position;
    }
    if (remove) {
      delegates_.Erase(index);
      return index;
    }
    return index + 1;
  }

  CPtrVector<Delegate> delegates_;
};

}  // namespace framework
