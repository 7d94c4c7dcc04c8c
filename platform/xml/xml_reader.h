#pragma once

// The XML pull reader: reads a document from a stream and is moved through it one node at a time.
//
//   RefPtr<IXmlReader> reader;
//   RETURN_IF_FAILED(CreateXmlReader(IidOf<IXmlReader>(), reader.PutVoid()));
//   RETURN_IF_FAILED(reader->SetInput(stream.Get()));
//   XmlNodeType type;
//   while ((hr = reader->Read(&type)) == S_OK) { ... }
//
// The encoding comes from the byte-order mark or the XML declaration (UTF-8 when neither names one;
// UTF-16 in either byte order). Only character references and the five predefined entities are replaced:
// a document that declares entities, or needs an outside document type, is refused, and nothing outside
// the stream is ever read. Documents are bounded by xml_limits.h.
//
// A reader is used by one thread at a time. Views that it hands out stay valid until the next call of
// Read, MoveToFirstAttribute or MoveToNextAttribute, or until the reader dies.

#include <string_view>

#include "platform/base/stream.h"
#include "platform/base/types.h"
#include "platform/base/unknown.h"

namespace platform {

enum class XmlNodeType : int {
  kNone = 0,
  kElement = 1,
  kAttribute = 2,
  kText = 3,
  kCDATA = 4,
  kProcessingInstruction = 7,
  kComment = 8,
  kDocumentType = 10,
  kWhitespace = 13,  // text of spaces, tabs and line ends only, between two pieces of markup
  kEndElement = 15,  // not reported for an element written as one tag closed by a slash
  kXmlDeclaration = 17,
};

class IXmlReader : public IUnknown {
 public:
  static constexpr IID kIid{0xd05505b1, 0x2a70, 0x4783, {0xa7, 0x27, 0xcf, 0x7b, 0x9e, 0xf2, 0xec, 0x77}};

  // Takes a reference on `input` and reads the document from it from the next Read on; a second call
  // starts over with the new input. E_INVALIDARG for a null stream.
  virtual HRESULT SetInput(IStream* input) = 0;

  // Moves to the next node and gives its type. S_OK on a node; S_FALSE (type kNone) at the end of the
  // document. A fault in the document fails with its error (XML_E_MALFORMED, XML_E_ENTITY_PROHIBITED,
  // XML_E_LIMIT_EXCEEDED) once the nodes before it have been read, and every later Read fails the same
  // way; so does a failure of the stream. E_UNEXPECTED without an input. `node_type` may be null.
  virtual HRESULT Read(XmlNodeType* node_type) = 0;

  // The name after any prefix, of the current element, end element or attribute; the target of a
  // processing instruction; the root's name for a document type; empty for other nodes. The view is
  // terminated by a NUL.
  virtual HRESULT GetLocalName(std::u16string_view* name) = 0;
  // The text of the current text, CDATA, white space, comment or processing instruction, or the value of
  // the current attribute, with references replaced; empty for other nodes. Terminated by a NUL.
  virtual HRESULT GetValue(std::u16string_view* value) = 0;

  // Whether the current element (or the element of the current attribute) is written as one tag closed
  // by a slash; false on every other node.
  virtual bool IsEmptyElement() = 0;

  // The number of attributes of the current element (or of the element of the current attribute), 0 on
  // other nodes.
  virtual HRESULT GetAttributeCount(UINT* count) = 0;
  // Moves to the element's first attribute, or to the next one, in document order. S_FALSE, without
  // moving, when there is none; the reader stays on the node it was on.
  virtual HRESULT MoveToFirstAttribute() = 0;
  virtual HRESULT MoveToNextAttribute() = 0;

 protected:
  ~IXmlReader() = default;
};

// Creates a reader without input and hands out its `iid` interface with one reference in `reader`.
// E_INVALIDARG for a null `reader`, E_NOINTERFACE for an interface the reader lacks.
HRESULT CreateXmlReader(const IID& iid, void** reader);

}  // namespace platform
