#pragma once

// The device files that were asked for and not there, or there and not usable as asked, kept (normalised)
// for the control face (control.h). Any thread.

#include <string_view>

namespace platform {

void NoteMissingFile(std::u16string_view device_path);
// A file that exists but could not be used as asked: a module that is no library or no resource archive, a
// picture that does not decode.
void NoteUnreadableFile(std::u16string_view device_path);

}  // namespace platform
