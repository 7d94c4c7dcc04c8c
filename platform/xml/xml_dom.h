#pragma once

// The XML document object model: a document parsed from text into a tree of elements that is searched
// by name and read for attributes and text.
//
//   RefPtr<IXMLDOMDocument> document;
//   RETURN_IF_FAILED(CreateXmlDomDocument(IidOf<IXMLDOMDocument>(), document.PutVoid()));
//   bool loaded = false;
//   RETURN_IF_FAILED(document->loadXML(text, &loaded));
//
// Documents obey the rules and limits of the pull reader (xml_reader.h, xml_limits.h): no entity
// declarations, nothing read from outside the text. Only elements and their text are kept; comments,
// processing instructions and runs of text that are white space only are dropped. A node keeps its
// subtree alive, so an element stays usable after its document is released. One thread at a time per
// document.

#include <string>
#include <string_view>

#include "platform/base/guid.h"
#include "platform/base/types.h"
#include "platform/base/unknown.h"

namespace platform {

class IXMLDOMNodeList;

class IXMLDOMNode : public IUnknown {
 public:
  static constexpr IID kIid{0x1cf605c6, 0x5350, 0x4576, {0x94, 0x79, 0x78, 0x15, 0xff, 0xda, 0x96, 0x59}};

  // The text and CDATA of the node and its descendants, joined in document order.
  virtual HRESULT get_text(std::u16string* text) = 0;

  // A query is the name of an element, as written with any prefix, and selects the node's children of that
  // name (for the document, its document element). Any other query fails with E_INVALIDARG.
  //
  // The first selected child in `node`, or S_FALSE and null when there is none.
  virtual HRESULT selectSingleNode(std::u16string_view query, IXMLDOMNode** node) = 0;
  // Every selected child, in document order, in `list` (which may be empty).
  virtual HRESULT selectNodes(std::u16string_view query, IXMLDOMNodeList** list) = 0;

 protected:
  ~IXMLDOMNode() = default;
};

class IXMLDOMElement : public IXMLDOMNode {
 public:
  static constexpr IID kIid{0x2933BF86, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

  // The value of the attribute `name` (as written, with any prefix), or S_FALSE and an empty `value`
  // when the element has none.
  virtual HRESULT getAttribute(std::u16string_view name, std::u16string* value) = 0;

 protected:
  ~IXMLDOMElement() = default;
};

class IXMLDOMNodeList : public IUnknown {
 public:
  static constexpr IID kIid{0x1918c225, 0x7d49, 0x4720, {0xbb, 0xed, 0x06, 0x41, 0xfd, 0x31, 0xe3, 0x36}};

  virtual HRESULT get_length(LONG* length) = 0;
  // The node at `index`, from 0, or S_FALSE and null outside the list.
  virtual HRESULT get_item(LONG index, IXMLDOMNode** node) = 0;

 protected:
  ~IXMLDOMNodeList() = default;
};

class IXMLDOMDocument : public IXMLDOMNode {
 public:
  static constexpr IID kIid{0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

  // Replaces the document's content with the document in `xml`, read up to its first NUL if it has one; an
  // encoding named in its declaration is ignored. `loaded` tells whether it was parsed: a text that is not
  // a well-formed document, or that passes the limits, answers S_FALSE with `loaded` false and leaves the
  // document empty. E_INVALIDARG for a null `loaded`, E_OUTOFMEMORY.
  virtual HRESULT loadXML(std::u16string_view xml, bool* loaded) = 0;

 protected:
  ~IXMLDOMDocument() = default;
};

// The class of the document, under which it is registered for creation by class id.
constexpr CLSID kXmlDomDocumentClsid{0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// Creates an empty document and hands out its `iid` interface with one reference in `document`.
// E_INVALIDARG for a null `document`, E_NOINTERFACE for an interface the document lacks.
HRESULT CreateXmlDomDocument(const IID& iid, void** document);

}  // namespace platform
