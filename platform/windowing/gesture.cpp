/*
 * Keeps gesture records in a process-wide table and passes only their handles through the message
 * queue. Delivery stores a copy and posts its handle; the receiver copies the record out and then
 * closes the handle, which removes the entry.
 */
#include "platform/windowing/gesture.h"

#include <memory>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/windowing/control.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/messages.h"

namespace platform {
namespace {

HandleTable<HGESTUREINFO, GESTUREINFO>& TheGestures() {
  // Allocated once and never destroyed, so calls made during static destruction still find the
  // table.
  static HandleTable<HGESTUREINFO, GESTUREINFO>& gestures = *new HandleTable<HGESTUREINFO, GESTUREINFO>;
  return gestures;
}

}  // namespace

bool GetGestureInfo(HGESTUREINFO gesture, GESTUREINFO* info) {
  if (!info || info->cbSize != sizeof(GESTUREINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // The shared pointer keeps the record alive for the copy even if another thread closes the
  // handle meanwhile.
  const std::shared_ptr<GESTUREINFO> record = TheGestures().Find(gesture);
  if (!record) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  *info = *record;
  return true;
}

bool CloseGestureInfoHandle(HGESTUREINFO gesture) {
  if (!TheGestures().Remove(gesture)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return true;
}

bool DeliverGesture(HWND target, const GESTUREINFO& record) {
  auto stored = std::make_shared<GESTUREINFO>(record);
  stored->cbSize = sizeof(GESTUREINFO);
  stored->hwndTarget = target;
  // Stored before posting, since the receiver may look the handle up as soon as the message is
  // queued.
  const HGESTUREINFO handle = TheGestures().Add(std::move(stored));
  if (!PostMessage(target, WM_GESTURE, record.dwID, static_cast<LPARAM>(handle.Id()))) {
    TheGestures().Remove(handle);
    return false;
  }
  return true;
}

}  // namespace platform
