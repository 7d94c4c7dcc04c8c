#pragma once

// The display styles the home screen can run in, each with the factory of its frame. Searched in order,
// ignoring case.

#include <optional>
#include <string_view>

#include "home/plugins/plugin_list.h"
#include "include/home/event_services.h"
#include "include/home/home_frame.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace home {

using FrameFactory = platform::HRESULT (*)(platform::HWND host_window, ITimerService* timers, CPluginList* plugins,
                                           platform::RefPtr<IHomeFrame>* frame);

// The factory of the style `name`, or nothing for a name the table lacks.
std::optional<FrameFactory> FindFrameFactory(std::u16string_view name);

}  // namespace home
