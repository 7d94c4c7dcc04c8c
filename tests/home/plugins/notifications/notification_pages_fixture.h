#pragma once

// A notification model as its plug-in runs it: on the real event manager, message stores and call log,
// in a fresh device with the device's strings, on the manual clock. The owner does what a notification
// plug-in does with the model's timers; the phone and mail requests are recorded.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/events/event_manager.h"
#include "home/plugins/notifications/notification_model.h"
#include "platform/phone/control.h"
#include "platform/phone/phone_calls.h"
#include "tests/platform/files/device_fixture.h"

namespace home::testing {

class NotificationPagesTest : public platform::DeviceFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes and initialises the model ("Plaza", every kind of notification, as the Notification plug-in).
  void StartModel(NotificationTypeMask mask = NOTIFY_TYPE_ALL);
  static void SetDword(platform::HKEY root, std::u16string_view key, std::u16string_view value, platform::DWORD data);
  static void SetString(std::u16string_view key, std::u16string_view value, std::u16string_view data);
  static void UseStyle(std::u16string_view style);
  static void Pump(std::uint32_t milliseconds = 0);

  platform::RefPtr<CPage> PageAt(int index);
  int PageCount();
  // The general module's string `id` (with `count` for its insert when given).
  static std::u16string String(platform::UINT id);
  static std::u16string String(platform::UINT id, std::int32_t count);
  static std::u16string TelephonyString(platform::UINT id);
  // What the model's image class names for `key`, as the test set it.
  static std::u16string ImageOf(std::u16string_view key);
  std::vector<platform::PhoneRequest> TakeRequests();

  platform::RefPtr<CEventManager> events_;
  platform::RefPtr<CNotificationModel> model_;
  platform::RefPtr<ITimerSink> owner_;
  std::vector<platform::PhoneRequest> requests_;
};

}  // namespace home::testing
