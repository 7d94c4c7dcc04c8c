#pragma once

// The Today screen's custom items: a code library that the shell loads and starts through the routine it
// exports by kInitializeTodayItemOrdinal. The routine runs on the shell's UI thread, creates its item
// window under `parent` and returns it (also in the record's hwndCustom), or null when it cannot start.
// The shell stops the item by destroying that window.

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

struct TODAYLISTITEM {
  HWND hwndCustom;  // the item window, filled by the item
};

using InitializeTodayItemRoutine = HWND (*)(TODAYLISTITEM* item, HWND parent);

constexpr WORD kInitializeTodayItemOrdinal = 240;

}  // namespace platform
