/*
 * Provides windows that record the WM_COPYDATA messages sent to them. The constructor stores the
 * object's address in the window's user data, where the shared window procedure finds it and
 * appends each message to that object's records. Kinds then lists them in order of arrival.
 */
#include "tests/mediaplugin/receivers.h"

#include <cstring>

#include "platform/windowing/message_ids.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"

namespace mediaplugin::testing {

// Reads the header at the start of the copied bytes, so it has a meaning only for payloads that
// begin with one.
media::MediaRecordKind ReceivedRecord::Kind() const {
  return As<media::MediaRecordHeader>().kind;
}

Receiver::Receiver(std::u16string_view class_name, platform::HWND parent, platform::DWORD style) {
  platform::WNDCLASS window_class;
  window_class.lpfnWndProc = &Procedure;
  window_class.lpszClassName = class_name;
  // The result is ignored because a second receiver may use a class name that is already
  // registered.
  static_cast<void>(platform::RegisterClass(window_class));
  window_ = platform::CreateWindowEx(0, class_name, {}, style | (parent ? platform::WS_CHILD : 0), 0, 0, 1, 1, parent,
                                     platform::HINSTANCE(), nullptr);
  // Messages sent during creation arrive before this and find a null pointer, so they get the
  // default handling.
  platform::SetWindowLongPtr(window_, platform::GWL_USERDATA, reinterpret_cast<platform::LONG_PTR>(this));
}

Receiver::~Receiver() {
  // Destroying the window sends further messages; with the address cleared they no longer reach
  // this object.
  platform::SetWindowLongPtr(window_, platform::GWL_USERDATA, 0);
  platform::DestroyWindow(window_);
}

std::vector<media::MediaRecordKind> Receiver::Kinds() const {
  std::vector<media::MediaRecordKind> kinds;
  kinds.reserve(records.size());
  for (const ReceivedRecord& record : records) {
    kinds.push_back(record.Kind());
  }
  return kinds;
}

platform::LRESULT Receiver::Procedure(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                      platform::LPARAM lparam) {
  auto* self = reinterpret_cast<Receiver*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
  if (self && message == platform::WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const platform::COPYDATASTRUCT*>(lparam);
    const auto* data = static_cast<const std::byte*>(copy->lpData);
    // The sender's buffer is valid only while the message is being handled, so the bytes are
    // copied.
    self->records.push_back({copy->dwData, std::vector<std::byte>(data, data + copy->cbData)});
    return 0;
  }
  return platform::DefWindowProc(window, message, wparam, lparam);
}

}  // namespace mediaplugin::testing
