#pragma once

// The debug output: lines for a developer watching the process, and a break into an attached debugger.
// Any thread.

#include <string_view>

namespace platform {

// Writes `text` and a line end to the process's standard error stream.
void OutputDebugString(std::u16string_view text);

// Whether a debugger traces this process.
bool IsDebuggerPresent();

// Stops in the attached debugger; ends the process as a trap would when none is attached.
void DebugBreak();

}  // namespace platform
