/*
 * Implements the DOM document: loadXML turns the text into bytes, runs the event parser over them
 * and lets TreeBuilder assemble the elements. The finished root becomes the document's single
 * child, and the text and selection calls then work on that child list through the functions
 * shared with DomElement. CreateXmlDomDocument is the way in and hands out an empty document.
 */
#include <new>
#include <vector>

#include "platform/xml/dom_element.h"
#include "platform/xml/xml_dom.h"
#include "platform/xml/xml_failure.h"
#include "platform/xml/xml_limits.h"

namespace platform {
namespace {

using xml_detail::DomChild;
using xml_detail::DomElement;
using xml_detail::FailXml;
using xml_detail::ParsedAttribute;

// Builds the element tree from the parser's events, keeping only elements and their text.
class TreeBuilder final : public xml_detail::XmlEventSink {
 public:
  // For <a><b>x</b></a>, a becomes root_, b is added to a, and x to b. The element is attached
  // before its raw pointer goes on the stack, so the tree already owns whatever open_ points to.
  HRESULT OnStartElement(std::u16string_view name, std::vector<ParsedAttribute> attributes) override {
    RefPtr<DomElement> element = MakeRef<DomElement>(name, std::move(attributes));
    if (open_.empty()) {
      root_ = element;
    } else {
      open_.back()->AddChild(element);
    }
    open_.push_back(element.Get());
    return S_OK;
  }

  // Relies on the parser to pair each end with an earlier start; popping an empty stack would be
  // undefined.
  HRESULT OnEndElement(bool /*empty_form*/) override {
    open_.pop_back();
    return S_OK;
  }

  HRESULT OnNode(XmlNodeType type, std::u16string_view /*name*/, std::u16string_view value) override {
    // Text outside the document element has no open element to go to and is dropped. Other node
    // kinds still answer S_OK, so the parse goes on.
    if ((type == XmlNodeType::kText || type == XmlNodeType::kCDATA) && !open_.empty()) {
      open_.back()->AddChild(std::u16string(value));
    }
    return S_OK;
  }

  RefPtr<DomElement> TakeRoot() { return std::move(root_); }

 private:
  RefPtr<DomElement> root_;
  std::vector<DomElement*> open_;  // borrowed: each is owned by its parent or by root_
};

// The text as little-endian UTF-16 bytes, the form the parser is told to expect.
std::vector<BYTE> LittleEndianBytes(std::u16string_view text) {
  std::vector<BYTE> bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    // Low byte first, by shifts, whatever the host's byte order: U+20AC becomes AC 20.
    bytes.push_back(static_cast<BYTE>(unit & 0xFF));
    bytes.push_back(static_cast<BYTE>(unit >> 8));
  }
  return bytes;
}

// Tells faults of the text, which loadXML answers with S_FALSE, from failures of the call itself,
// which it returns as errors.
bool IsDocumentFault(HRESULT hr) {
  return hr == XML_E_MALFORMED || hr == XML_E_ENTITY_PROHIBITED || hr == XML_E_LIMIT_EXCEEDED;
}

class DomDocument final : public ComObject<IXMLDOMDocument> {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object && iid == IXMLDOMNode::kIid) {
      *object = static_cast<IXMLDOMNode*>(this);
      // The pointer handed out carries its own reference, which the caller releases.
      AddRef();
      return S_OK;
    }
    return ComObject::QueryInterface(iid, object);
  }

  HRESULT get_text(std::u16string* text) override { return xml_detail::TextOf(children_, text); }

  HRESULT selectSingleNode(std::u16string_view query, IXMLDOMNode** node) override {
    return xml_detail::SelectFirst(children_, query, node);
  }

  HRESULT selectNodes(std::u16string_view query, IXMLDOMNodeList** list) override {
    return xml_detail::SelectAll(children_, query, list);
  }

  HRESULT loadXML(std::u16string_view xml, bool* loaded) override {
    if (!loaded) {
      return FailXml(E_INVALIDARG);
    }
    *loaded = false;
    // Cleared before parsing, so each failure from here on leaves the document empty. Elements
    // handed out earlier live on through their own references.
    children_.clear();
    // Without a NUL, find gives npos and substr keeps the whole text. Cutting first means that
    // characters after the NUL do not count towards the size limit.
    xml = xml.substr(0, xml.find(u'\0'));
    // Dividing the limit, rather than doubling the size, cannot overflow.
    if (xml.size() > kMaxXmlInputBytes / sizeof(char16_t)) {
      FailXml(XML_E_LIMIT_EXCEEDED);
      return S_FALSE;
    }
    try {
      TreeBuilder builder;
      const HRESULT hr =
          xml_detail::ParseXmlEvents(LittleEndianBytes(xml), xml_detail::XmlInputEncoding::kUtf16LittleEndian, builder);
      if (IsDocumentFault(hr)) {
        FailXml(hr);
        return S_FALSE;
      }
      if (Failed(hr)) {
        return FailXml(hr);
      }
      // `loaded` turns true only after the root is stored, so an allocation failure here still
      // reports false.
      children_.emplace_back(builder.TakeRoot());
      *loaded = true;
      return S_OK;
    } catch (const std::bad_alloc&) {
      return FailXml(E_OUTOFMEMORY);
    }
  }

 private:
  // Empty, or the document element alone.
  std::vector<DomChild> children_;
};

}  // namespace

HRESULT CreateXmlDomDocument(const IID& iid, void** document) {
  if (!document) {
    return FailXml(E_INVALIDARG);
  }
  *document = nullptr;
  RefPtr<DomDocument> created;
  try {
    created = MakeRef<DomDocument>();
  } catch (const std::bad_alloc&) {
    return FailXml(E_OUTOFMEMORY);
  }
  // QueryInterface adds the caller's reference and `created` drops its own on return. If the
  // interface is refused, that drop destroys the document.
  const HRESULT hr = created->QueryInterface(iid, document);
  return Failed(hr) ? FailXml(hr) : hr;
}

}  // namespace platform
