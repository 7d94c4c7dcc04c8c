#pragma once

// The window messages that reach every canvas window on the framework's own business, registered by name
// once a process. Until RegisterCallbackMessages has run each number is 0, which no real message has.

#include "platform/base/types.h"

namespace framework {

// Runs an object handed over in lParam on the UI thread.
constexpr char16_t kDelayedCallbackMessageName[] = u"PRISMPLUS_DELAYED_CALLBACK_MESSAGE";
constexpr char16_t kRegistryCallbackMessageName[] = u"PRISMPLUS_REG_CALLBACK_MESSAGE";
// A decoded picture: wParam carries the finished image request.
constexpr char16_t kCreateImageCallbackMessageName[] = u"PRISMPLUS_CREATEIMAGE_CALLBACK_MESSAGE";
constexpr char16_t kWallpaperChangeCallbackMessageName[] = u"PRISMPLUS_WALLPAPER_CHANGE_CALLBACK_MESSAGE";

struct CallbackMessages {
  platform::UINT delayed = 0;
  platform::UINT registry = 0;
  platform::UINT create_image = 0;
  platform::UINT wallpaper_change = 0;
};

// Registers each name whose number is still 0; any thread, under a process lock. A name that cannot be
// registered stays 0 and is tried again on the next call.
void RegisterCallbackMessages();

// The numbers registered so far.
CallbackMessages GetCallbackMessages();

// An object whose address travels in lParam of the delayed and registry callback messages. The delayed
// message with wParam kDeleteAfterInvoke deletes it after Invoke; otherwise the sender keeps it.
class IPostedCallback {
 public:
  virtual ~IPostedCallback() = default;
  virtual void Invoke() = 0;
};
constexpr platform::WPARAM kDeleteAfterInvoke = 1;

}  // namespace framework
