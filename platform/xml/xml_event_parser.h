#pragma once

// The one place that drives the XML parser. It turns a whole document into a sequence of events for the
// reader and the DOM, enforcing the limits of xml_limits.h, refusing entity declarations and undeclared
// entity references, and never reading anything beyond the bytes it is given.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/xml/xml_reader.h"

namespace platform::xml_detail {

struct ParsedAttribute {
  std::u16string name;  // as written, with any prefix
  std::u16string value;
};

// Receives a document's events in order. A failing result stops the parse and becomes its result.
// Handlers may throw std::bad_alloc; the parser turns it into E_OUTOFMEMORY.
class XmlEventSink {
 public:
  virtual HRESULT OnStartElement(std::u16string_view name, std::vector<ParsedAttribute> attributes) = 0;
  // `empty_form`: the element was written as one tag closed by a slash.
  virtual HRESULT OnEndElement(bool empty_form) = 0;
  // A text of type kText, kCDATA or kWhitespace (adjacent pieces joined), a comment, a processing
  // instruction (`name` its target), the XML declaration or the document type (`name` the root's name).
  virtual HRESULT OnNode(XmlNodeType type, std::u16string_view name, std::u16string_view value) = 0;

 protected:
  ~XmlEventSink() = default;
};

enum class XmlInputEncoding {
  kDetect,             // from the byte-order mark or the declaration, else UTF-8
  kUtf16LittleEndian,  // whatever the declaration says
};

// Parses the whole of `document`. S_OK after the last event of a well-formed document; otherwise
// XML_E_MALFORMED, XML_E_ENTITY_PROHIBITED, XML_E_LIMIT_EXCEEDED, E_OUTOFMEMORY or the sink's failure,
// after the events that came before the fault. Sets no last error.
HRESULT ParseXmlEvents(std::span<const BYTE> document, XmlInputEncoding encoding, XmlEventSink& sink);

}  // namespace platform::xml_detail
