#pragma once

// The last document that did not parse, kept for the control face (control.h): where the parser stopped
// and why. Any thread.

#include <string>

namespace platform::xml_detail {

void NoteParseFailure(unsigned long line, unsigned long column, std::string reason);

}  // namespace platform::xml_detail
