#pragma once

// Texts the views show: a text made fit for one line, and the elapsed time of the media player. Any
// thread.

#include <cstddef>
#include <span>

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace home {

// Turns tabs, line feeds and carriage returns into blanks, up to the terminator or the first
// buffer.size() - 1 characters; a text with no terminator within them is terminated at the last
// character. Returns the text (null for a null text or an empty buffer).
char16_t* SanitizeText(std::span<char16_t> text);

// The elapsed time as the player's texts carry it, in characters with the terminator.
constexpr std::size_t kElapsedTextChars = 20;

// "h<sep>mm<sep>ss" when there are hours, else "m<sep>ss", with the user locale's time separator (':'
// when it gives none). The bounded formatting's result.
platform::HRESULT FormatElapsedTime(platform::DWORD seconds, std::span<char16_t> buffer);

// The player's elapsed time, HKCU "System\State\MediaPlayer" "Elapsed" (milliseconds), as
// FormatElapsedTime gives it; when it cannot be read the buffer is emptied and the read's failure
// returned.
platform::HRESULT GetPlayerElapsedText(std::span<char16_t> buffer);

}  // namespace home
