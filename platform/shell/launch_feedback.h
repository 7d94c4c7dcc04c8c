#pragma once

// The launch feedback on its own, for a program that is made to start another way (a running player
// told to play, say). It starts nothing: it shows the user that something is on its way until it is
// cancelled or another feedback replaces it. Any thread.

#include <string_view>

namespace platform {

// Shows the feedback for `target` with `arguments`. False (ERROR_INVALID_PARAMETER) for an empty target.
bool StartLaunchFeedback(std::u16string_view target, std::u16string_view arguments);
// Ends the feedback shown, if any.
void CancelLaunchFeedback();

}  // namespace platform
