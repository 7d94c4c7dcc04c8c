#include "home/host/power_thread.h"

#include <algorithm>
#include <array>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/power/power.h"
#include "platform/threads/event.h"
#include "platform/threads/message_queue.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"
#include "platform/windowing/messages.h"

namespace home {

platform::HRESULT CPowerThread::Start(IHomeFrame* frame) {
  if (thread_) {
    return platform::S_OK;
  }
  frame_ = frame;
  stop_.store(false);
  thread_ = platform::CreateThread(&CPowerThread::PowerNotifyThread, this);
  if (!thread_) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  return platform::S_OK;
}

void CPowerThread::Stop() {
  stop_.store(true);
  // The thread looks at the stop flag after publishing its queue and before every wait, and a queue
  // keeps a wake-up until it is waited for: one of the two always sees the other.
  if (const platform::HANDLE queue(queue_.load()); queue) {
    platform::SetEvent(queue);
  }
  if (thread_) {
    // Waited for whole: the frame goes only after the thread has let go of it.
    platform::WaitForSingleObject(thread_, platform::INFINITE);
    platform::CloseHandle(thread_);
    thread_ = platform::HANDLE();
  }
}

platform::DWORD CPowerThread::PowerNotifyThread(void* parameter) {
  auto* self = static_cast<CPowerThread*>(parameter);
  IHomeFrame* frame = self->frame_;
  platform::MSGQUEUEOPTIONS options;
  options.cbMaxMessage = static_cast<platform::DWORD>(platform::kMaxPowerBroadcastBytes);
  options.bReadAccess = 1;
  const platform::HANDLE queue = platform::CreateMsgQueue(&options);
  if (!queue) {
    return 0;
  }
  frame->SetPowerQueue(queue);
  const platform::HANDLE notifications = platform::RequestPowerNotifications(queue, platform::PBT_TRANSITION);
  while (notifications && !self->stop_.load()) {
    if (platform::WaitForSingleObject(queue, platform::INFINITE) != platform::WAIT_OBJECT_0) {
      break;
    }
    std::array<platform::BYTE, platform::kMaxPowerBroadcastBytes> bytes{};
    platform::DWORD read = 0;
    if (platform::ReadMsgQueue(queue, bytes, &read, 0, nullptr) && read >= platform::kPowerBroadcastHeaderBytes) {
      platform::POWER_BROADCAST record;
      std::copy_n(bytes.begin(), platform::kPowerBroadcastHeaderBytes, reinterpret_cast<platform::BYTE*>(&record));
      platform::PostMessage(frame->GetFormWindow(), WM_FRAME_POWER_CHANGED, record.Flags, 0);
    }
  }
  if (notifications) {
    platform::StopPowerNotifications(notifications);
  }
  if (platform::CloseMsgQueue(queue)) {
    frame->SetPowerQueue(platform::HANDLE());
  }
  return 0;
}

}  // namespace home
