#pragma once

// The script's checks of what the shell sees of the home screen: its windows, the soft-key labels, the
// launches and the home-state messages to the desktop window. Each returns false with both values in
// `error` when the check fails. UI thread only.

#include <cstddef>
#include <string>

#include "simulator/phone.h"
#include "simulator/script.h"

namespace simulator {

// expect-window CLASS WIDTH HEIGHT [PARENT-CLASS]
bool ExpectWindow(const Command& command, std::string* error);
// expect-no-window CLASS
bool ExpectNoWindow(const Command& command, std::string* error);
// expect-label soft1|soft2 TEXT
bool ExpectLabel(Phone& phone, const Command& command, std::string* error);
// expect-launches N: the launches since the last expect-launches (`seen` counts them).
bool ExpectLaunchCount(Phone& phone, const Command& command, std::size_t* seen, std::string* error);
// expect-home-state LIST: the home-state messages since the last expect-home-state, "wParam,lParam" each,
// separated by ';' ("" for none).
bool ExpectHomeStates(Phone& phone, const Command& command, std::size_t* seen, std::string* error);
// expect-shell-keys LIST: the keys that reached the shell's desktop procedure since the last
// expect-shell-keys, by their script names separated by ';' ("" for none).
bool ExpectShellKeys(Phone& phone, const Command& command, std::size_t* seen, std::string* error);
// expect-first-frame CLASS: the last start drew the whole window of that class before any message was
// pumped.
bool ExpectFirstFrame(Phone& phone, const Command& command, std::string* error);

}  // namespace simulator
