#pragma once

// Reads a layout file with the platform's XML pull reader and pushes it to a sink as a stream of element
// starts, texts and element ends. Comments, processing instructions, CDATA sections, the declaration and
// white space between elements never reach the sink. An element written as one tag closed by a slash
// gives its start and its end at once. UI thread; the parser keeps nothing between calls.

#include <string_view>

#include "framework/core/layout/resource_node.h"
#include "platform/base/hresult.h"
#include "platform/xml/xml_reader.h"

namespace framework {

// The stream buffer for layout files.
constexpr platform::DWORD kLayoutStreamBufferBytes = 0x7800;

// Reads the file at the full device path `file_name` into `sink`. Answers S_OK once the document ended;
// else the first failure: the open error as an HRESULT (the sink saw nothing), the stream's or the XML
// reader's (a malformed document after the nodes before the fault were delivered, with no ends for the
// elements still open), or the sink's own, unchanged.
platform::HRESULT ParseLayoutFile(std::u16string_view file_name, IResourceNodeSink* sink);

// The same over a reader that already has its input.
platform::HRESULT ReadLayoutNodes(platform::IXmlReader* reader, IResourceNodeSink* sink);

}  // namespace framework
