#pragma once

// Runs documents through the reader and writes each node as one line of text, so that tests compare
// whole node sequences:
//   "<Form Left=5>"  an element, "<Image/>" one written as an empty tag, "</Form>" an end element,
//   "text:...", "cdata:...", "space", "comment:...", "pi:target=data", "doctype:name", "declaration".

#include <string>
#include <vector>

#include "platform/base/hresult.h"
#include "platform/base/stream.h"
#include "platform/base/types.h"

namespace platform {

struct ReadOutcome {
  std::vector<std::u16string> nodes;
  HRESULT result = S_OK;  // of the Read that ended the walk
};

ReadOutcome ReadAllNodes(IStream& stream);
ReadOutcome ReadAllNodes(std::vector<BYTE> bytes);
ReadOutcome ReadAllNodes(std::u16string_view utf16_text);  // encoded as UTF-8

std::vector<BYTE> Utf8Bytes(std::u16string_view text);

}  // namespace platform
