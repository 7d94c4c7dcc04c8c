#pragma once

// CPowerThread: the frames' power thread. It opens a message queue for the power manager's transition
// notifications and posts each notification's flags to the frame's form window as
// WM_FRAME_POWER_CHANGED, until it is asked to stop.
//
// Embedded in its frame, which it borrows: the thread calls IHomeFrame::SetPowerQueue when its queue
// opens and closes, and IHomeFrame::GetFormWindow for every post, so both must be callable from another
// thread. Start and Stop run on the UI thread; Stop (also the destructor) waits for the thread to end,
// so nothing the thread uses may go before it.

#include <atomic>
#include <cstdint>

#include "include/home/home_frame.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"

namespace home {

class CPowerThread {
 public:
  CPowerThread() = default;
  ~CPowerThread() { Stop(); }
  CPowerThread(const CPowerThread&) = delete;
  CPowerThread& operator=(const CPowerThread&) = delete;

  // The thread's creation failure as the HRESULT of the last error.
  platform::HRESULT Start(IHomeFrame* frame);
  // Wakes the thread and waits for it; nothing when it does not run.
  void Stop();
  bool IsRunning() const { return static_cast<bool>(thread_); }

  // The queue the thread waits on (null once closed); for the frame's SetPowerQueue.
  void SetQueue(platform::HANDLE queue) { queue_.store(queue.Id()); }

 private:
  static platform::DWORD PowerNotifyThread(void* parameter);

  IHomeFrame* frame_ = nullptr;
  platform::HANDLE thread_;
  // Shared with the thread.
  std::atomic<std::uint32_t> queue_{0};
  std::atomic<bool> stop_{false};
};

}  // namespace home
